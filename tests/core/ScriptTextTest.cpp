/*
 * Checks how readScript cuts the bytes of a script into numbered lines, a header flag, an
 * unfinished last line and the line of a zero byte. One table runs whole inputs through it and
 * compares all four results; a second test covers the list that joins finished and unfinished
 * lines. The helpers turn the results into a plain type that GoogleTest can compare and print.
 */
#include "core/ScriptText.h"

#include "core/Bytes.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct Line {
    std::string text;
    int64_t number;
    bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(const std::vector<ScriptLine>& lines) {
    std::vector<Line> plain;
    for (const ScriptLine& line : lines)
        plain.push_back({line.text, line.number});
    return plain;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Line.
// A failed comparison then prints "2:A;" instead of the object's raw bytes.
void PrintTo(const Line& line, std::ostream* out) {
    *out << line.number << ":" << shownBytes(line.text);
}

TEST(ReadScript, HeaderLinesLineEndsZeroBytesAndAnUnfinishedLastLine) {
    const struct {
        const char* name;
        // Inputs with a zero byte need the s suffix: as a plain literal the text would end at that
        // byte.
        std::string bytes;
        bool header;
        std::vector<Line> lines;
        std::optional<Line> unfinished;
        // 0 where the input has no zero byte. Otherwise the other results are all empty: in
        // "A;\nB\0;" after a header, even the finished "A;" is dropped and only the 3 remains.
        int64_t zeroByteLine;
    } cases[] = {
        {"nothing", "", false, {}, std::nullopt, 0},
        {"the header alone", "Korvi script file\n", true, {}, std::nullopt, 0},
        {"a header that goes on",
         "Korvi script file, version 2\nA;\n",
         true,
         {{"A;", 2}},
         std::nullopt,
         0},
        {"carriage returns stay",
         "Korvi script file\r\nA;\r\n",
         true,
         {{"A;\r", 2}},
         std::nullopt,
         0},
        {"a header in lower case is a request",
         "korvi script file\nA;\n",
         false,
         {{"korvi script file", 1}, {"A;", 2}},
         std::nullopt,
         0},
        {"a shorter header is a request",
         "Korvi script fil\n",
         false,
         {{"Korvi script fil", 1}},
         std::nullopt,
         0},
        {"the header only counts first",
         "A;\nKorvi script file\n",
         false,
         {{"A;", 1}, {"Korvi script file", 2}},
         std::nullopt,
         0},
        {"empty lines are requests",
         "\n\nx\n",
         false,
         {{"", 1}, {"", 2}, {"x", 3}},
         std::nullopt,
         0},
        {"an unfinished last line", "Korvi script file\nA;\nB", true, {{"A;", 2}}, Line{"B", 3}, 0},
        {"an unfinished header is a line",
         "Korvi script file",
         false,
         {},
         Line{"Korvi script file", 1},
         0},
        {"a zero byte stops all", "Korvi script file\nA;\nB\0;\nC;\n"s, false, {}, std::nullopt, 3},
        {"a zero byte after the last line end", "A;\n\0"s, false, {}, std::nullopt, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptText script = readScript(c.bytes);
        EXPECT_EQ(script.header, c.header);
        EXPECT_EQ(linesOf(script.lines), c.lines);
        EXPECT_EQ(script.unfinished
                      ? std::optional(Line{script.unfinished->text, script.unfinished->number})
                      : std::nullopt,
                  c.unfinished);
        EXPECT_EQ(script.zeroByteLine, c.zeroByteLine);
    }
}

TEST(ReadScript, EveryLineEndsWithTheUnfinishedOne) {
    EXPECT_EQ(linesOf(readScript("Korvi script file\nA;\nB").everyLine()),
              (std::vector<Line>{{"A;", 2}, {"B", 3}}));
    // Input that ends in a line end has no unfinished line, so nothing is appended, not even an
    // empty one.
    EXPECT_EQ(linesOf(readScript("A;\n").everyLine()), (std::vector<Line>{{"A;", 1}}));
}

} // namespace
