/*
 * Scans short texts and compares the tokens that reach the Token callback, as strings made of a
 * kind and a text. scan() makes a new recording decoder for each text; the tests of refusal, of
 * carried-over comments and of the step bound keep a decoder themselves to read its state
 * afterwards. The last tests nest a component decoder in a running scan: both write to one list,
 * so the order of its entries shows who read what.
 */
#include "engine/language/Decoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records every token; refuses the one text it is told to refuse. With vertexOptions it
// answers the features the way the vertex decoder does.
class RecordingDecoder : public Decoder {
public:
    explicit RecordingDecoder(bool vertexOptions = false, std::string refuse = "")
        : vertex(vertexOptions), refused(std::move(refuse)) {}

    bool Token(int kind, const String& text) override {
        // kind is the index itself: the order must follow the decoder's numbering of token kinds,
        // and a kind past the fourth would read outside the array.
        static const char* const kinds[] = {"word", "number", "literal", "sign"};
        tokens.push_back(std::string(kinds[kind]) + " " + text.c_str());
        return refused != text.c_str();
    }
    bool Option(char feature) const override {
        return vertex ? feature != '9' : Decoder::Option(feature);
    }

    std::vector<std::string> tokens;

private:
    bool vertex;
    std::string refused;
};

using Tokens = std::vector<std::string>;

Tokens scan(const char* text, bool vertexOptions = false) {
    RecordingDecoder decoder(vertexOptions);
    decoder.Scan(text);
    return decoder.tokens;
}

TEST(Decoder, CutsStatementTextsIntoTokens) {
    struct Case {
        const char* text;
        Tokens tokens;
    };
    // A token is delivered once something ends it, hence the closing blanks: "a - " gives the
    // sign, "a -" does not. A final semicolon needs nothing after it. An underscore may continue a
    // word but not begin one, and a backslash stays in the literal's text.
    const Case cases[] = {
        {"root colour 200 200 255;",
         {"word root", "word colour", "number 200", "number 200", "number 255", "sign ;"}},
        {"box1 ", {"word box1"}},
        {"a_b1 _a ", {"word a_b1", "sign _", "word a"}},
        {"-5 ", {"sign -", "number 5"}},
        {"1.5 ", {"number 1", "sign .", "number 5"}},
        {"\t\r\nx\n", {"word x"}},
        {"\xC4;", {"sign \xC4", "sign ;"}},
        {"'a b' \"c\";", {"literal a b", "literal c", "sign ;"}},
        {"'it\\'s' ", {"literal it\\'s"}},
        {"\"say \\\"hi\\\"\" ", {"literal say \\\"hi\\\""}},
        {"'' ", {"literal "}},
        {"x 12", {"word x"}},    // a number still being read at the end is dropped
        {"x 'open", {"word x"}}, // so is an unclosed literal
        {"a - ", {"word a", "sign -"}},
        {"a -", {"word a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(c.text), c.tokens) << c.text;
}

TEST(Decoder, VertexOptionsReadSignedDecimalsAndApostropheSigns) {
    struct Case {
        const char* text;
        Tokens tokens;
    };
    // A digit ends a word here, and a number takes one leading minus and one point: in 1.2.3 the
    // second point is a sign of its own, and in --5 only the second minus belongs to the number.
    const Case cases[] = {
        {"box1 ", {"word box", "number 1"}},
        {"-5 ", {"number -5"}},
        {"1.5 ", {"number 1.5"}},
        {"50j-1.5;", {"number 50", "word j", "number -1.5", "sign ;"}},
        {"5. ", {"number 5."}},
        {"1.2.3 ", {"number 1.2", "sign .", "number 3"}},
        {"--5 ", {"sign -", "number -5"}},
        {"'a' ", {"sign '", "word a", "sign '"}},
        {"\"a\" ", {"literal a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(c.text, true), c.tokens) << c.text;
}

TEST(Decoder, CommentsAndSlashes) {
    struct Case {
        const char* text;
        Tokens tokens;
    };
    const Case cases[] = {
        {"a # b c\nd;", {"word a", "word d", "sign ;"}},
        {"a // b c\nd;", {"word a", "word d", "sign ;"}},
        {"a / b;", {"word a", "sign /", "word b", "sign ;"}},
        {"a /* b */ c;", {"word a", "word c", "sign ;"}},
        // after a star the comment ends at the next slash, wherever it stands
        {"/* x * y / z */ ;", {"word z", "sign *", "sign /", "sign ;"}},
        {"/**/x;", {"word x", "sign ;"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(c.text), c.tokens) << c.text;
}

TEST(Decoder, ARefusedTokenStopsTheScan) {
    RecordingDecoder decoder(false, "b");
    decoder.Scan("a b c;");
    EXPECT_EQ(decoder.tokens, (Tokens{"word a", "word b"}));
    EXPECT_TRUE(decoder.stopped());
}

TEST(Decoder, OnlyABlockCommentCarriesOverToTheNextText) {
    // One decoder reads all five texts, so its state is carried along: c falls to the open
    // comment, while the line comment after e ends with its text. 12 is dropped at the end of its
    // text, so the next one gives 3, not 123.
    RecordingDecoder decoder;
    decoder.Scan("a /* b");
    decoder.Scan("c */ d;");
    decoder.Scan("e # f");
    decoder.Scan("g 12");
    decoder.Scan("3;");
    EXPECT_EQ(decoder.tokens,
              (Tokens{"word a", "word d", "sign ;", "word e", "word g", "number 3", "sign ;"}));
}

TEST(Decoder, TheStepBoundCutsALongText) {
    std::string text(Decoder::maxSteps + 10, ' ');
    text += "x;";
    RecordingDecoder decoder;
    decoder.Scan(text.c_str());
    EXPECT_TRUE(decoder.tokens.empty());
    ASSERT_NE(decoder.cutAt(), nullptr);
    // cutAt() points at the first character not read; ten more blanks and x; are left behind it.
    EXPECT_EQ(decoder.cutAt() - text.c_str(), Decoder::maxSteps);

    RecordingDecoder fits;
    const std::string shorter = std::string(Decoder::maxSteps - 2, ' ') + ";";
    fits.Scan(shorter.c_str());
    EXPECT_EQ(fits.cutAt(), nullptr);
    EXPECT_EQ(fits.tokens, (Tokens{"sign ;"}));
}

// Literals are passed over in runs; every character still counts one step.
TEST(Decoder, TheStepBoundCountsEveryCharacterOfALiteral) {
    for (const char* quote : {"'", "\""}) {
        // With the opening quote in front, the character at offset maxSteps is the last x: the
        // scan is cut before the closing quote, so no literal is delivered.
        const std::string body(Decoder::maxSteps, 'x');
        const std::string text = std::string(quote) + body + quote + ";";
        RecordingDecoder decoder;
        decoder.Scan(text.c_str());
        EXPECT_TRUE(decoder.tokens.empty()) << quote;
        ASSERT_NE(decoder.cutAt(), nullptr) << quote;
        EXPECT_EQ(decoder.cutAt() - text.c_str(), Decoder::maxSteps) << quote;

        // Exactly maxSteps characters, an escaped quote among them.
        const std::string fitting = std::string(quote) + "a\\" + quote + "b" +
                                    std::string(Decoder::maxSteps - 7, 'x') + quote + ";";
        // Five characters up to b, maxSteps - 7 times x and the last two make maxSteps, and the
        // closing semicolon is still read.
        RecordingDecoder fits;
        fits.Scan(fitting.c_str());
        EXPECT_EQ(fits.cutAt(), nullptr) << quote;
        ASSERT_EQ(fits.tokens.size(), 2u) << quote;
        EXPECT_EQ(fits.tokens[0].substr(0, 13), std::string("literal a\\") + quote + "bx") << quote;
    }
}

TEST(Decoder, NullTextDoesNothing) {
    RecordingDecoder decoder;
    decoder.Scan(nullptr);
    EXPECT_TRUE(decoder.tokens.empty());
    EXPECT_FALSE(decoder.stopped());
}

// A parent that hands the scan to a component decoder at the word "take"; the component
// reads numbers and refuses anything else.
class NumberReader : public CompDec {
public:
    // The constructor reads the component's whole share of the text: Resume runs in its body, when
    // log is already bound and virtual calls reach this class's Token and Option.
    NumberReader(Decoder& parent, Tokens& log) : CompDec(parent), log(log) { Resume(false); }
    bool Token(int kind, const String& text) override {
        if (kind != numberToken)
            return false;
        log.push_back(std::string("component ") + text.c_str());
        return true;
    }
    bool Option(char feature) const override { return feature != '9'; }

private:
    Tokens& log;
};

class TakingDecoder : public RecordingDecoder {
public:
    bool Token(int kind, const String& text) override {
        if (!(text == "take"))
            return RecordingDecoder::Token(kind, text);
        {
            // Reading is over when this declaration is. The component appends to the parent's own
            // list, and its verdict is copied out before the block destroys it.
            NumberReader reader(*this, tokens);
            refused = reader.refused();
        }
        if (!refused)
            return true;
        // The component stopped this scan after the token it refused; take that token as
        // the component read it and scan on.
        state = betweenTokens;
        // The parameters still describe "take", so the refused token is read from the members kind
        // and tokenText().
        return RecordingDecoder::Token(this->kind, tokenText());
    }
    // Hides the base's private text of the same name; true only when the component met a token it
    // does not read.
    bool refused = false;
};

TEST(CompDec, TakesOverTheScanAndHandsBackTheRefusedToken) {
    TakingDecoder decoder;
    decoder.Scan("take 1 -2.5 x;");
    EXPECT_EQ(decoder.tokens, (Tokens{"component 1", "component -2.5", "word x", "sign ;"}));
    EXPECT_TRUE(decoder.refused);
}

TEST(CompDec, RunningOutOfTextIsNoRefusal) {
    TakingDecoder decoder;
    decoder.Scan("take 1 2");
    EXPECT_EQ(decoder.tokens, (Tokens{"component 1"}));
    EXPECT_FALSE(decoder.refused);
    EXPECT_FALSE(decoder.stopped());
}

} // namespace
