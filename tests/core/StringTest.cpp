/*
 * Checks the String text class and WordIter, the walker over separated words, against literal
 * expected values. Larger tests run a table of cases and stream the input or a label into each
 * check, so that a failure names its row. Results pass through str before most comparisons, so
 * texts are compared by content as std::string. Each test builds its own objects, so the tests can
 * run in any order.
 */
#include "core/String.h"

#include <climits>
#include <gtest/gtest.h>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Copies up to the first zero byte, so characters behind one would go unnoticed. It needs c_str()
// to be non-null even for an empty text, as std::string cannot be built from a null pointer.
std::string str(const String& s) {
    return s.c_str();
}

TEST(String, ConstructorsBuildExactTexts) {
    struct Case {
        const char* what;
        String made;
        const char* expected;
    };
    // A width gives the exact length: 2 cuts "abc" to "ab", 5 adds two blanks, and zero or less
    // gives the empty text. INT_MIN is listed because its magnitude does not fit an int, so a
    // conversion that negates first would overflow.
    const Case cases[] = {
        {"default", String(), ""},
        {"from text", String("abc"), "abc"},
        {"fixed width cuts", String("abc", 2), "ab"},
        {"fixed width pads with blanks", String("abc", 5), "abc  "},
        {"fixed width zero", String("abc", 0), ""},
        {"fixed width negative", String("abc", -3), ""},
        {"repeat", String(3, 'x'), "xxx"},
        {"repeat zero count", String(0, 'x'), ""},
        {"repeat zero byte", String(4, '\0'), ""},
        {"number zero", String(0), "0"},
        {"number negative", String(-42), "-42"},
        {"number largest", String(INT_MAX), "2147483647"},
        {"number smallest", String(INT_MIN), "-2147483648"},
        {"concatenation", String("ab", "cd"), "abcd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(c.made), c.expected) << c.what;
}

TEST(String, BlanknessCountsOnlyTheBlank) {
    EXPECT_TRUE(String().IsBlank());
    EXPECT_TRUE(String("   ").IsBlank());
    // Only the space character counts as blank; tabs and line ends make a text non-blank, while
    // the empty text is blank.
    EXPECT_FALSE(String("\t").IsBlank());
    EXPECT_FALSE(String(" \r\n").IsBlank());
    EXPECT_FALSE(String(" x ").IsBlank());
}

TEST(String, EqualityIsByteExact) {
    const String abc("abc");
    EXPECT_TRUE(abc == "abc");
    EXPECT_FALSE(abc == "ABC");
    EXPECT_FALSE(abc == "abc ");
    EXPECT_FALSE(abc == "ab");
    EXPECT_TRUE(abc == abc.c_str());
    EXPECT_TRUE(String() == "");
}

TEST(String, ConversionsFollowTheCLibrary) {
    struct Case {
        const char* text;
        int asInt;
        double asReal;
    };
    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "1.5" is 1 as an integer. Numbers beyond int are clamped to its limits, while the double
    // still holds all eleven digits.
    const Case cases[] = {
        {"42", 42, 42.0},
        {"  -17xyz", -17, -17.0},
        {"+5", 5, 5.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"1.5", 1, 1.5},
        {"99999999999", INT_MAX, 99999999999.0},
        {"-99999999999", INT_MIN, -99999999999.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(String(c.text).ToInt(), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(String(c.text).ToReal(), c.asReal) << c.text;
    }
}

// The extension starts after the last dot; without a dot it is empty and the name is the whole
// text. The directory keeps its separator, which may be a backslash or a colon: "C:cells" splits
// into "C:" and "cells". A forward slash does not separate, so "a/b.c" comes back whole as the
// file name.
TEST(String, SplittingAtTheLastSeparator) {
    struct Case {
        const char* text;
        bool flag;
        const char* splitExt;
        const char* splitPath;
    };
    // flag true asks for the extension / the directory.
    const Case cases[] = {
        {"game.old.txt", true, "txt", ""},
        {"game.old.txt", false, "game.old", "game.old.txt"},
        {"noext", true, "", ""},
        {"noext", false, "noext", "noext"},
        {".hidden", true, "hidden", ""},
        {".hidden", false, "", ".hidden"},
        {"C:\\boards\\cells.pax", true, "pax", "C:\\boards\\"},
        {"C:\\boards\\cells.pax", false, "C:\\boards\\cells", "cells.pax"},
        {"C:cells", true, "", "C:"},
        {"C:cells", false, "C:cells", "cells"},
        {"dir\\", true, "", "dir\\"},
        {"dir\\", false, "dir\\", ""},
        {"a/b.c", false, "a/b", "a/b.c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str(String(c.text).SplitExt(c.flag)), c.splitExt) << c.text << " " << c.flag;
        EXPECT_EQ(str(String(c.text).SplitPath(c.flag)), c.splitPath) << c.text << " " << c.flag;
    }
}

TEST(String, ReplaceFirstAndEnclose) {
    EXPECT_EQ(str(String("a%b%c").ReplaceFirst('%', "XY")), "aXYb%c");
    EXPECT_EQ(str(String("abc").ReplaceFirst('%', "XY")), "abc");
    EXPECT_EQ(str(String("%").ReplaceFirst('%', "")), "");
    const String quoted = String("Life").Enclose('"', '"');
    EXPECT_EQ(str(quoted), "\"Life\"");
    EXPECT_EQ(quoted.Length(), 6);
}

TEST(String, ConcatenationOperators) {
    const String a("ab");
    EXPECT_EQ(str(a + String("cd")), "abcd");
    EXPECT_EQ(str(a + "cd"), "abcd");
    EXPECT_EQ(str("cd" + a), "cdab");
    String s("x");
    // The value of += is used to build a second text, which must hold the joined result just as s
    // does.
    const String answered = (s += String("yz"));
    EXPECT_EQ(str(s), "xyz");
    EXPECT_EQ(str(answered), "xyz");
}

TEST(String, AssignmentFromItselfOrAPartOfItself) {
    String s("hello");
    const String& same = s;
    // The reference names the same object, so an assignment that gave up the old characters before
    // copying would lose its own source.
    s = same;
    EXPECT_EQ(str(s), "hello");
    // The source lies inside the array being replaced and must be copied before that array goes:
    // "hello" from index 2 is "llo".
    s = s.c_str() + 2; // a part of its own array
    EXPECT_EQ(str(s), "llo");
    s = nullptr;
    EXPECT_EQ(str(s), "");
}

// A text assigned from a value about to go, as a result handed back, takes that value's
// characters; what it leaves there is a text of its own, which may go in turn.
TEST(String, AssignmentFromAPassingValueTakesItsText) {
    String kept = "old";
    kept = String("passing");
    EXPECT_STREQ(kept.c_str(), "passing");
    String moved = "abc";
    kept = std::move(moved);
    EXPECT_STREQ(kept.c_str(), "abc");
    // Were the two to share one array, the next assignment to moved could disturb kept.
    EXPECT_NE(moved.c_str(), kept.c_str());
    moved = "again";
    EXPECT_STREQ(moved.c_str(), "again");
}

// The written form is the length, a colon and the characters. As the length says where the text
// ends, blanks and even colons inside it need no escaping.
TEST(String, WriteAndReadRoundTrip) {
    for (const char* text : {"", "hello", "with blank", "semi;colon:"}) {
        std::stringstream stream;
        String(text).Write(stream);
        EXPECT_EQ(str(String::Read(stream)), text);
    }
    std::ostringstream written;
    String().Write(written);
    EXPECT_EQ(written.str(), "0:");
    std::ostringstream hello;
    String("hello").Write(hello);
    EXPECT_EQ(hello.str(), "5:hello");
}

TEST(String, ReadHonoursTheLengthLimit) {
    struct Case {
        const char* input;
        const char* text;
        const char* leftUnread;
    };
    const Case cases[] = {
        {"3:abcdef", "abc", "def"},
        {"  3 :abc!", "abc", "!"}, // blanks before length and separator are skipped
        {"3Xabc", "abc", ""},      // the separator's value is not checked
        {"1000:abc", "", ":abc"},  // above 999: nothing more is read
        {"-1:abc", "", ":abc"},    // below 0: nothing more is read
        {"x:abc", "", "x:abc"},    // no length: the stream fails
        {"5:ab", "ab", ""},        // a short stream gives what it holds
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.input);
        EXPECT_EQ(str(String::Read(stream)), c.text) << c.input;
        stream.clear();
        // The iterator takes raw characters from the stream's buffer without skipping blanks, so
        // the rest shows exactly where Read stopped.
        const std::string rest{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_EQ(rest, c.leftUnread) << c.input;
    }
    // Together with the refused 1000 above, this fixes the limit: 999 characters are still read in
    // full.
    std::string longest = "999:" + std::string(999, 'z');
    std::istringstream stream(longest);
    EXPECT_EQ(String::Read(stream).Length(), 999);
}

// Collects six words whatever the text holds, so short texts also show that stepping past the end
// keeps giving empty words. Next comes before each Word, because the iterator starts ahead of the
// first word.
std::vector<std::string> words(const char* text) {
    WordIter iter(text, ' ');
    std::vector<std::string> found;
    for (int i = 0; i < 6; ++i) {
        iter.Next();
        found.push_back(str(iter.Word()));
    }
    return found;
}

TEST(WordIter, WalksWordsBetweenSingleSeparators) {
    using W = std::vector<std::string>;
    EXPECT_EQ(words("Step the board"), (W{"Step", "the", "board", "", "", ""}));
    // Each separator ends a word, so two leading blanks give two empty words before "x". An empty
    // word therefore does not prove that the end is reached.
    EXPECT_EQ(words("  x"), (W{"", "", "x", "", "", ""}));
    EXPECT_EQ(words("a  b "), (W{"a", "", "b", "", "", ""}));
    EXPECT_EQ(words(""), (W{"", "", "", "", "", ""}));
}

TEST(WordIter, WordBeforeTheFirstNextIsEmpty) {
    WordIter iter("abc", ' ');
    EXPECT_EQ(str(iter.Word()), "");
}

} // namespace
