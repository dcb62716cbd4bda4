#include "engine/language/ColDec.h"

namespace {
constexpr int componentLimit = 256;
}

ColDec::ColDec(Decoder& parent, int maxMarks) : CompDec(parent), max(maxMarks) {}

bool ColDec::Token(int kind, const String& text) {
    if (substate == inTriple)
        return inTripleToken(kind, text);
    if (substate == afterString) {
        if (kind == literalToken) {
            newRow();
            return markString(text);
        }
        substate = ready;
    }
    return whenReady(kind, text);
}

bool ColDec::whenReady(int kind, const String& text) {
    switch (kind) {
    case wordToken:
        return namedColour(text);
    case numberToken:
        return firstComponent(text);
    case literalToken:
        return max > 1 && markString(text);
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
    if (component++ == 1) {
        green = n;
        return true;
    }
    registerMark(rgb(red, green, n));
    component = 0;
    substate = belowMax() ? ready : completeState;
    return belowMax();
}

bool ColDec::markString(const String& letters) {
    for (const char* c = letters.c_str(); *c && belowMax(); ++c)
        registerMark(markColour(*c));
    substate = afterString;
    return belowMax();
}

void ColDec::newRow() {
    at.x = 0;
    ++at.y;
    ++rows;
}

void ColDec::registerMark(ColourValue colour) {
    nextColour = colour;
    registered.Add(COLmark{colour, at.x, at.y});
    ++at.x;
    if (at.x > columns)
        columns = at.x;
}
