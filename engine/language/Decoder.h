#pragma once

#include "core/String.h"

// Token kinds, as handed to Decoder::Token.
enum TokenKind { wordToken = 0, numberToken = 1, literalToken = 2, signToken = 3 };

// The scanner of the picture language: a character state machine that cuts a text into
// words, numbers, literals and signs, skips white space and comments, and hands each token to
// its own Token. A refused token stops the scan. A token is emitted only when the character
// after it is seen, so a token still being read when the text ends is dropped.
class Decoder {
public:
    // Steps one Scan may make; a longer text is cut there.
    static constexpr int maxSteps = 99999;

    virtual ~Decoder() = default;

    // Scans text until it ends, a token is refused, or the step bound is reached. The text
    // must stay unchanged while the decoder holds pointers into it. Only an open block comment
    // carries over from one scanned text to the next.
    void Scan(const char* text);

    // Handles one token; false refuses it and stops the scan. The decoder itself accepts all.
    virtual bool Token(int kind, const String& text);
    // Handles a literal token, given as its characters between the quotes: Token of it unless
    // a decoder reads them without a String.
    virtual bool Literal(const char* chars, int length);
    // Whether a feature of the token syntax is on: '9' digits continue a word, '.' a number
    // may hold one decimal point, '-' a minus before a digit starts a number, '\'' an
    // apostrophe is a sign instead of opening a literal. The decoder itself answers '9' only.
    virtual bool Option(char feature) const;

    // Where the step bound cut the last scanned text, or null when it was read to its end.
    const char* cutAt() const { return cut; }
    bool stopped() const { return state == stoppedState; }

protected:
    friend class CompDec;

    enum State {
        betweenTokens,
        lineComment,
        afterSlash,
        blockComment,
        blockCommentStar,
        apostropheLiteral,
        quoteLiteral,
        afterBackslash,
        integerPart,
        fractionPart,
        afterMinus,
        inWord,
        stoppedState,
    };

    // Scanning state, copied between a statement decoder and the component decoders that
    // take over its scan.
    int state = betweenTokens;
    int kind = wordToken;
    // The last token's characters, within the scanned text.
    const char* tokenAt = nullptr;
    int tokenLength = 0;
    const char* pos = nullptr;
    const char* start = nullptr;
    const char* cut = nullptr;

    bool tokenIs(const char* text) const;
    String tokenText() const { return String(tokenAt, tokenLength); }
    // Scans on from pos in the current state.
    void scanFromPos();
    // Takes over the scanning state of another decoder.
    void copyScan(const Decoder& from);

private:
    using Step = int (*)(Decoder& decoder, char c);
    static const Step steps[];

    int stepBetweenTokens(char c);
    int stepLineComment(char c);
    int stepAfterSlash(char c);
    int stepBlockComment(char c);
    int stepBlockCommentStar(char c);
    int stepLiteral(char c);
    int stepAfterBackslash(char c);
    int literalRun(int limit) const;
    int stepNumber(char c);
    int stepAfterMinus(char c);
    int stepWord(char c);

    // Hands the token of length characters at chars to Token (a literal to Literal) and stops
    // the scan when it is refused.
    void emitToken(int tokenKind, const char* chars, int length);
    // The token from start up to end.
    void emitUpTo(int tokenKind, const char* end);
};

// A component decoder: for the arguments of one keyword it takes over the scan of its parent
// at the parent's position, reads the tokens that fit its component with its own Token and
// options, and on destruction hands the scan back: the position after the token it refused,
// that token and the stopped state.
class CompDec : public Decoder {
public:
    explicit CompDec(Decoder& parent);
    ~CompDec() override;
    CompDec(const CompDec&) = delete;
    CompDec& operator=(const CompDec&) = delete;

    // Scans on from the position, one character further with skip.
    void Resume(bool skip);
    // The scan stopped at a token this decoder refused (not at the text's end or a cut).
    bool refused() const { return stopped() && !cut; }

protected:
    int substate = 0;

private:
    Decoder& parent;
};
