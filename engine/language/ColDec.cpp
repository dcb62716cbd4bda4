/*
 * Turns the tokens of a colour or a mark list into marks placed in rows and columns. Token and
 * Literal choose by substate, so a triple once begun takes only numbers up to its third. Each mark
 * read moves the place of the next and may widen the dimensions; false goes back to the scanner
 * when max is reached or a token does not fit.
 */
#include "engine/language/ColDec.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int componentLimit = 256;
}

ColDec::ColDec(Decoder& parent, int maxMarks) : CompDec(parent), max(maxMarks) {}

bool ColDec::Token(int kind, const String& text) {
    if (substate == inTriple)
        return inTripleToken(kind, text);
    // Only a string directly after another starts a new row, so a token in between clears the
    // memory of it.
    if (substate == afterString)
        substate = ready;
    return whenReady(kind, text);
}

// A string of mark letters right after another starts a new row.
bool ColDec::Literal(const char* letters, int length) {
    if (substate == inTriple)
        return false;
    if (substate == afterString) {
        newRow();
        return markString(letters, length);
    }
    // A decoder for a single mark refuses strings altogether.
    return max > 1 && markString(letters, length);
}

bool ColDec::whenReady(int kind, const String& text) {
    switch (kind) {
    case wordToken:
        return namedColour(text);
    case numberToken:
        return firstComponent(text);
    }
    if (text == "/") {
        newRow();
        return true;
    }
    substate = completeState;
    return false;
}

bool ColDec::namedColour(const String& word) {
    const ColourValue colour = colourByName(word);
    // An unknown word also gives colourNone, so the word itself decides whether a mark without
    // colour is meant.
    if (colour == colourNone && !(word == "none"))
        return false;
    registerMark(colour);
    if (!belowMax())
        substate = completeState;
    return belowMax();
}

bool ColDec::firstComponent(const String& number) {
    const int n = number.ToInt();
    if (n >= componentLimit)
        return false;
    red = green = n;
    component = 1;
    substate = inTriple;
    return true;
}

bool ColDec::inTripleToken(int kind, const String& text) {
    if (kind != numberToken)
        return false;
    const int n = text.ToInt();
    if (n >= componentLimit)
        return false;
    // component is 1 at the second number and 2 at the third, so 255 128 0 becomes rgb(255, 128,
    // 0).
    if (component++ == 1) {
        green = n;
        return true;
    }
    registerMark(rgb(red, green, n));
    component = 0;
    substate = belowMax() ? ready : completeState;
    return belowMax();
}

bool ColDec::markString(const char* letters, int length) {
    const int taken = std::min(length, max - count());
    const std::size_t first = registered.size();
    const std::size_t needed = first + static_cast<std::size_t>(taken);
    // Every mark takes a character at least: what is left of the text bounds them.
    if (needed > registered.capacity())
        registered.reserve(std::min(needed + std::strlen(pos), static_cast<std::size_t>(max)));
    for (int i = 0; i < taken; ++i)
        registered.push_back(COLmark{markColour(letters[i]), at.x + i, at.y});
    // An empty string registers nothing, and back() needs a mark to read.
    if (taken > 0)
        advance(taken, registered.back().colour);
    substate = afterString;
    return belowMax();
}

void ColDec::newRow() {
    at.x = 0;
    ++at.y;
    ++rows;
}

void ColDec::registerMark(ColourValue colour) {
    registered.push_back(COLmark{colour, at.x, at.y});
    advance(1, colour);
}

void ColDec::advance(int marks, ColourValue last) {
    nextColour = last;
    at.x += marks;
    // The widest row counts: rows of 3 and 2 marks give 3 columns.
    columns = std::max(columns, at.x);
}
