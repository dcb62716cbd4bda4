#pragma once

#include <string>
#include <vector>

// Something an author got wrong in a help text, and the line where it is (0: the whole text).
// Errors make Tomeo refuse the file or lose part of it; warnings cost the reader a way in.
struct Problem {
    enum Kind { Error, Warning };

    Kind kind;
    int line;
    std::string what;
};
using Problems = std::vector<Problem>;

bool hasErrors(const Problems& problems);

// What a zero byte in a help text is: Tomeo refuses a help file that holds one.
extern const char* const zeroByteProblem;

// A statement example, marked in the first column of its lines: '>' lines run and are
// accepted, '!' lines run and are refused, a '?' line is a query; the '=' lines after them
// are the results the text states. Every line is one request.
struct Example {
    char mark;
    int line;
    std::vector<std::string> requests;
    std::vector<std::string> results;
};

// One topic as its author wrote it.
struct TopicSource {
    int line;
    std::string mark;
    std::string head;
    std::vector<Example> examples;
};

// A packed text with its line ends inside topic texts joined, and the line in the plain text
// of each of its characters.
struct JoinedText {
    std::string text;
    std::vector<int> lineOf;
};

// A plain help text as its author writes it, before packing: a preamble, then topics, each a
// line of '#', its mark, one blank and its head, then its text.
class HelpText {
public:
    explicit HelpText(const std::string& plain);

    const std::vector<TopicSource>& topics() const { return topicList; }
    // What keeps the text from being read as it is written.
    Problems layoutProblems() const { return layout; }
    // The text a help file holds: example marks turned into blanks, line ends CR LF.
    std::string packed() const;
    // The packed text with every line end inside a topic's text, and the blanks around it,
    // made one blank: where a head split by a line end would be found.
    JoinedText joined() const;

private:
    struct Line {
        std::string text; // without its line end
        bool ended;       // a line feed followed it
    };

    void readLines(const std::string& plain);
    void readTopics();
    void readTopicLine(int k);
    void checkTopicLine(int k, const TopicSource& topic);
    void readTextLine(int k);
    void checkTexts();
    void add(Problem::Kind kind, int k, const std::string& what);
    std::string packedLine(const Line& line) const;

    std::vector<Line> lines;
    std::vector<TopicSource> topicList;
    Problems layout;
};
