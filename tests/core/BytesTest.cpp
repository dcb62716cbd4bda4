/*
 * Checks two helpers for bytes from outside: shownBytes, which makes them fit for a message, and
 * zeroByteLine, which finds the line of the first zero byte or gives 0 when there is none. Both
 * run over tables of inputs.
 */
#include "core/Bytes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ShownBytes, KeepsTextAndEscapesEverythingElse) {
    const struct {
        const char* what;
        // Texts with a zero byte are built with an explicit length, as they would otherwise end
        // there.
        std::string bytes;
        // A broken UTF-8 sequence is escaped byte by byte, but good text after it stays: "\xC3x"
        // gives "\\xC3x".
        std::string shown;
    } cases[] = {
        {"plain text", "x = 3, y = 3", "x = 3, y = 3"},
        {"a zero byte does not end the text", std::string("ab\0cd", 5), "ab\\x00cd"},
        {"line ends and tabs", "a\tb\r\n", "a\\tb\\r\\n"},
        {"other control bytes", "\x01\x1B[2J\x7F", "\\x01\\x1B[2J\\x7F"},
        {"a backslash, so that an escape cannot be forged", "\\x41", "\\\\x41"},
        {"whole UTF-8 characters", "\xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80",
         "\xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80"},
        {"a binary header", std::string("\x7F\x45LF\x02\x01\x00\xFF", 8),
         "\\x7FELF\\x02\\x01\\x00\\xFF"},
        {"a character cut off at the end", "a\xE2\x80", "a\\xE2\\x80"},
        {"a lead byte without its continuation", "\xC3x", "\\xC3x"},
        {"a lone continuation byte", "\x80", "\\x80"},
        {"an overlong form", "\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
        {"a UTF-16 surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a C1 control character", "\xC2\x85", "\\xC2\\x85"},
        {"the first character after the C1 controls", "\xC2\xA0", "\xC2\xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownBytes(c.bytes), c.shown) << c.what;
}

TEST(ZeroByteLine, CountsTheLinesBeforeTheFirstZeroByte) {
    const struct {
        std::string bytes;
        // Three line feeds precede the first zero byte in the fifth case, so the line is 4;
        // carriage returns and later zero bytes change nothing.
        int64_t line;
    } cases[] = {
        {"", 0},
        {"no zero\nanywhere\n", 0},
        {std::string("\0", 1), 1},
        {std::string("Game 5:ab\0cd\n", 13), 1},
        {std::string("a\r\nb\n\nc\0d\0", 11), 4},
        {std::string("a\n\0", 3), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zeroByteLine(c.bytes), c.line) << shownBytes(c.bytes);
}

} // namespace
