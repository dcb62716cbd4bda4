/*
 * Cuts a text into tokens with a table of step functions, one for each running state. Scan sets
 * the start, scanFromPos calls the current state's step for the character at pos, and a step that
 * sees a token's end passes it through emitToken to the virtual Token or Literal. A step returns
 * how far pos moves: 1 when it used the character, 0 when the state it leaves behind must read it
 * again. CompDec borrows the scan by copying it in its constructor and copies it back in its
 * destructor.
 */
#include "engine/language/Decoder.h"

#include <algorithm>
#include <cstring>

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// Indexed by State; a stopped scanner makes no step. Plain function pointers rather than
// pointers to members, which g++'s bounds sanitizer misreads.
const Decoder::Step Decoder::steps[] = {
    [](Decoder& d, char c) { return d.stepBetweenTokens(c); },
    [](Decoder& d, char c) { return d.stepLineComment(c); },
    [](Decoder& d, char c) { return d.stepAfterSlash(c); },
    [](Decoder& d, char c) { return d.stepBlockComment(c); },
    [](Decoder& d, char c) { return d.stepBlockCommentStar(c); },
    [](Decoder& d, char c) { return d.stepLiteral(c); },
    [](Decoder& d, char c) { return d.stepLiteral(c); },
    [](Decoder& d, char c) { return d.stepAfterBackslash(c); },
    [](Decoder& d, char c) { return d.stepNumber(c); },
    [](Decoder& d, char c) { return d.stepNumber(c); },
    [](Decoder& d, char c) { return d.stepAfterMinus(c); },
    [](Decoder& d, char c) { return d.stepWord(c); },
};

bool Decoder::Token(int, const String&) {
    return true;
}

bool Decoder::Literal(const char* chars, int length) {
    return Token(literalToken, String(chars, length));
}

bool Decoder::Option(char feature) const {
    return feature == '9';
}

void Decoder::Scan(const char* text) {
    if (!text)
        return;
    // An unfinished word or literal and a refused token of the previous text are forgotten here.
    if (state != blockComment && state != blockCommentStar)
        state = betweenTokens;
    start = pos = text;
    scanFromPos();
}

void Decoder::scanFromPos() {
    cut = nullptr;
    // Steps are counted, not characters: "ab " takes five, since its a and its space are each read
    // twice.
    for (int steps_made = 0; state != stoppedState && *pos != '\0'; ++steps_made) {
        if (steps_made == maxSteps) {
            cut = pos;
            return;
        }
        if (const int run = literalRun(maxSteps - steps_made)) {
            pos += run;
            // The loop header adds the last step of the run. With 99990 steps made, a run of 50 is
            // held to 9, which brings the count to exactly maxSteps, as the equality test above
            // needs.
            steps_made += run - 1;
            continue;
        }
        // A component decoder may move pos during the call; a step that returns 0 leaves it where
        // the hand-back put it.
        pos += steps[state](*this, *pos);
    }
    if (state == lineComment)
        state = betweenTokens;
}

void Decoder::emitToken(int tokenKind, const char* chars, int length) {
    kind = tokenKind;
    tokenAt = chars;
    tokenLength = length;
    state = betweenTokens;
    // Token may let a component decoder take over the scan; its hand-back sets the token and
    // the state to go on from.
    const bool taken = tokenKind == literalToken ? Literal(chars, length)
                                                 : Token(tokenKind, String(chars, length));
    // A cut handed back by a component decoder ends this scan too.
    if (!taken || cut)
        state = stoppedState;
}

void Decoder::emitUpTo(int tokenKind, const char* end) {
    emitToken(tokenKind, start, static_cast<int>(end - start));
}

bool Decoder::tokenIs(const char* text) const {
    // The token is followed by the rest of the text, not by a null, so the lengths must agree
    // before the characters are compared.
    return std::strlen(text) == static_cast<std::size_t>(tokenLength) &&
           std::memcmp(tokenAt, text, static_cast<std::size_t>(tokenLength)) == 0;
}

int Decoder::stepBetweenTokens(char c) {
    start = pos; // every token, signs included, so a scan can be rewound to it
    if (isLetter(c)) {
        state = inWord;
        // The word step reads this letter itself, while a digit, tested next, counts as read here.
        return 0;
    }
    if (isDigit(c))
        state = integerPart;
    else if (c == '"')
        state = quoteLiteral;
    else if (c == '\'' && !Option('\''))
        state = apostropheLiteral;
    else if (c == '#')
        state = lineComment;
    else if (c == '-')
        state = afterMinus;
    else if (c == '/')
        state = afterSlash;
    else if (!isWhite(c))
        emitUpTo(signToken, pos + 1);
    return 1;
}

int Decoder::stepLineComment(char c) {
    if (c == '\n')
        state = betweenTokens;
    return 1;
}

int Decoder::stepAfterSlash(char c) {
    if (c == '*')
        state = blockComment;
    else if (c == '/')
        state = lineComment;
    else {
        // pos is already on the character after the lone "/", which is then read again as the
        // start of the next token.
        emitUpTo(signToken, pos);
        return 0;
    }
    return 1;
}

int Decoder::stepBlockComment(char c) {
    if (c == '*')
        state = blockCommentStar;
    return 1;
}

int Decoder::stepBlockCommentStar(char c) {
    if (c == '/')
        state = betweenTokens;
    return 1;
}

// The token lies between the quotes: for "ab" with start at 0 and pos at 3 it has 3 - 0 - 1 = 2
// characters. Backslashes stay in it as written.
int Decoder::stepLiteral(char c) {
    const char quote = state == quoteLiteral ? '"' : '\'';
    if (c == '\\')
        state = afterBackslash;
    else if (c == quote)
        emitToken(literalToken, start + 1, static_cast<int>(pos - start - 1));
    return 1;
}

// The characters from pos on that a literal's steps would pass over one by one, at most limit:
// all but its quote, a backslash and the text's end. Passed at once, they count a step each.
int Decoder::literalRun(int limit) const {
    if (state != quoteLiteral && state != apostropheLiteral)
        return 0;
    const std::size_t run = std::strcspn(pos, state == quoteLiteral ? "\"\\" : "'\\");
    return static_cast<int>(std::min(run, static_cast<std::size_t>(limit)));
}

int Decoder::stepAfterBackslash(char) {
    // start is still on the opening quote, which tells the kind of literal to go on with.
    state = *start == '"' ? quoteLiteral : apostropheLiteral;
    return 1;
}

int Decoder::stepNumber(char c) {
    if (isDigit(c))
        return 1;
    // A second point ends the number: with the option on, 1.2.3 gives 1.2, the sign "." and 3.
    if (c == '.' && state == integerPart && Option('.')) {
        state = fractionPart;
        return 1;
    }
    emitUpTo(numberToken, pos);
    return 0;
}

int Decoder::stepAfterMinus(char c) {
    if (isDigit(c) && Option('-')) {
        // start stays on the minus, so the number's text includes it.
        state = integerPart;
        return 1;
    }
    emitUpTo(signToken, pos);
    return 0;
}

int Decoder::stepWord(char c) {
    // An underscore can continue a word but not begin one; at the start it comes out as a sign.
    if (isLetter(c) || c == '_' || (isDigit(c) && Option('9')))
        return 1;
    emitUpTo(wordToken, pos);
    return 0;
}

void Decoder::copyScan(const Decoder& from) {
    state = from.state;
    kind = from.kind;
    tokenAt = from.tokenAt;
    tokenLength = from.tokenLength;
    pos = from.pos;
    start = from.start;
    cut = from.cut;
}

CompDec::CompDec(Decoder& parentDecoder) : parent(parentDecoder) {
    copyScan(parent);
}

CompDec::~CompDec() {
    // Until this runs the parent still holds its old position, so its scan must not be examined or
    // continued while the component decoder lives.
    parent.copyScan(*this);
}

void CompDec::Resume(bool skip) {
    state = betweenTokens;
    // After a word or number pos is already behind the token; after a literal it is still on the
    // closing quote, which skip passes over.
    if (skip && *pos != '\0')
        ++pos;
    scanFromPos();
}
