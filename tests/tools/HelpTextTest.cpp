/*
 * Checks how HelpText reads the plain text of a help file: the layout problems it finds, the
 * packed and joined forms it makes, and the examples it gathers for the topics. The inputs are
 * string literals in which expected line numbers count from 1. The layout test reduces problems to
 * Expected values through problemsOf, and the operators next to it let GoogleTest compare and
 * print them.
 */
#include "HelpText.h"

#include "korvi/Tomeo.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    Problem::Kind kind;
    int line;
    std::string what;
};

// Keeps the order in which layoutProblems reports. The vectors are compared element by element, so
// a case with two problems must list them in that order.
std::vector<Expected> problemsOf(const std::string& plain) {
    std::vector<Expected> found;
    for (const Problem& p : HelpText(plain).layoutProblems())
        found.push_back({p.kind, p.line, p.what});
    return found;
}

// Comparing two vectors of Expected finds this by argument-dependent lookup, so it has to stay in
// the namespace of Expected.
bool operator==(const Expected& a, const Expected& b) {
    return a.kind == b.kind && a.line == b.line && a.what == b.what;
}

std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << (e.kind == Problem::Error ? "error" : "warning") << " at " << e.line << ": "
               << e.what;
}

std::string topics(int n) {
    std::string plain;
    for (int i = 0; i < n; ++i)
        plain += "#t" + std::to_string(i) + " Topic\ntext\n";
    return plain;
}

TEST(HelpText, EachLayoutProblemIsFoundOnItsLine) {
    const auto error = Problem::Error;
    const struct {
        const char* what;
        std::string plain;
        std::vector<Expected> problems;
    } cases[] = {
        {"a well made text", "preamble\n#a A\ntext\n#b B\nmore", {}},
        {"line ends CR LF", "#a A\r\ntext\r\n#b B\r\nmore\r\n", {}},
        {"no topic",
         "only words\n",
         {{error, 0,
           "no topic: a topic begins with a line of '#', "
           "its mark, one blank and its head"}}},
        {"a zero byte, and what follows it is checked too",
         std::string("#a A\ntext\0#b\n", 13),
         {{error, 2, "a zero byte: Tomeo refuses the file"},
          {error, 2,
           "'#' in mid-line: it would begin a topic; '#' may only begin a topic "
           "line"}}},
        {"a zero byte starting a line",
         std::string("#a A\ntext\n\0", 11),
         {{error, 3, "a zero byte: Tomeo refuses the file"}}},
        {"a '#' in mid-text",
         "#a A\nsee #b\n",
         {{error, 2,
           "'#' in mid-line: it would begin a topic; '#' may only begin a topic "
           "line"}}},
        {"no blank after the mark",
         "#a A\ntext\n#b\ntext\n",
         {{error, 3, "a topic line is '#', its mark, one blank and its head"}}},
        {"an empty mark",
         "# A\ntext\n",
         {{error, 1, "the topic has no mark, so it is never shown"}}},
        {"an empty head", "#a \ntext\n", {{error, 1, "the topic has no head"}}},
        {"a topic line without line end",
         "#a A\ntext\n#b B",
         {{error, 3, "the topic line has no line end"}}},
        {"a mark twice",
         "#a A\ntext\n#a B\ntext\n",
         {{error, 3, "the mark 'a' is the topic's at line 1"}}},
        {"a topic without text",
         "#a A\n#b B\ntext\n",
         {{error, 1, "the topic has no text, so Tomeo refuses the file"}}},
        {"a last topic without text",
         "#a A\ntext\n#b B\n",
         {{error, 3, "the topic has no text, so Tomeo refuses the file"}}},
        {"a text of blank lines",
         "#a A\n\n  \n#b B\ntext\n",
         {{Problem::Warning, 1, "the topic's text is empty"}}},
        {"a result line after no example",
         "#a A\ntext\n= 1\n",
         {{error, 3, "a result line ('=') follows no example"}}},
        {"one topic too many",
         topics(HelpMgr::maxTopics + 1),
         {{error, 2 * HelpMgr::maxTopics + 1, "a help file holds at most 500 topics"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemsOf(c.plain), c.problems) << c.what;
}

TEST(HelpText, PackingTurnsExampleMarksIntoBlanksAndLineEndsIntoCrLf) {
    // A mark becomes a blank if a blank or the line end follows it: a lone '!' turns into one
    // blank, while '>no mark' stays. A line that already ends in CR LF gets no second CR, and the
    // last line, which has no line end, gains none.
    const HelpText text("pre\n#a A\r\n> X pos 1;\n!\n>no mark\n= 1\nend");
    EXPECT_EQ(text.packed(), "pre\r\n#a A\r\n  X pos 1;\r\n \r\n>no mark\r\n  1\r\nend");
}

TEST(HelpText, JoiningMakesEachLineEndInATopicsTextOneBlank) {
    const HelpText text("pre\namble\n#a A\nthe\n  head\n\nnext  word\n#b B\nend");
    // The line end after 'the' and the two blanks before 'head' become one blank, as do the two
    // line ends before 'next'; the two blanks inside 'next  word' stay. The preamble and the topic
    // lines keep their line ends, as CR LF.
    const JoinedText joined = text.joined();
    EXPECT_EQ(joined.text, "pre\r\namble\r\n#a A\r\nthe head next  word #b B\r\nend");
    ASSERT_EQ(joined.lineOf.size(), joined.text.size());
    EXPECT_EQ(joined.lineOf[joined.text.find("the")], 4);
    EXPECT_EQ(joined.lineOf[joined.text.find(" head")], 4) << "a run is on the line it begins";
    EXPECT_EQ(joined.lineOf[joined.text.find("head")], 5);
    EXPECT_EQ(joined.lineOf[joined.text.find("next")], 7);
}

TEST(HelpText, ExamplesAreGroupedByTheirMarks) {
    const HelpText text("#a A\n"
                        "> root colour\n"
                        "> white;   explained; here\n"
                        "text\n"
                        "> X pos 1;\n"
                        "! X pos 1j2 4j5;\n"
                        "!  Y pos;\n"
                        "=   Unrecognised token:\n"
                        "=      '4'\n"
                        "? X pos;\n"
                        "? Y pos;\n"
                        "= nil\n"
                        "> Z;\n"
                        "#b B\n"
                        "> W;\n");
    const std::vector<TopicSource>& topics = text.topics();
    ASSERT_EQ(topics.size(), 2u);
    const std::vector<Example>& a = topics[0].examples;
    ASSERT_EQ(a.size(), 6u);
    const struct {
        char mark;
        int line;
        std::vector<std::string> requests;
        std::vector<std::string> results;
    } expected[] = {
        {'>', 2, {"root colour", "white;   explained;"}, {}},
        {'>', 5, {"X pos 1;"}, {}},
        {'!', 6, {"X pos 1j2 4j5;", "Y pos;"}, {"Unrecognised token:", "'4'"}},
        {'?', 10, {"X pos;"}, {}},
        {'?', 11, {"Y pos;"}, {"nil"}},
        {'>', 13, {"Z;"}, {}},
    };
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mark, expected[i].mark) << i;
        EXPECT_EQ(a[i].line, expected[i].line) << i;
        EXPECT_EQ(a[i].requests, expected[i].requests) << i;
        EXPECT_EQ(a[i].results, expected[i].results) << i;
    }
    ASSERT_EQ(topics[1].examples.size(), 1u);
    EXPECT_EQ(topics[1].examples[0].requests, std::vector<std::string>{"W;"});
}

} // namespace
