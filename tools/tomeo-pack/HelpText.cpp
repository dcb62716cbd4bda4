/*
 * Turns a plain help text into topics with their examples, notes what is wrong with its layout,
 * and gives the text back in packed form. The constructor reads in three passes, lines, topics,
 * then topic texts, each relying on the one before; their problems gather in layout, which is
 * sorted by line last. Both packed and joined build on the stored lines through packedLine, so
 * they start from the same characters.
 */
#include "HelpText.h"

#include "core/Bytes.h"
#include "korvi/Tomeo.h"

#include <algorithm>

namespace {

// A mark counts only alone on its line or before a blank: '> a;' is an example line, '=>' and '!x'
// are ordinary text.
bool isExampleMark(const std::string& line) {
    return !line.empty() && std::string_view(">!?=").find(line[0]) != std::string_view::npos &&
           (line.size() == 1 || line[1] == ' ');
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// A request runs up to its last semicolon; what follows on the line explains it.
std::string requestOf(const std::string& line) {
    // The mark and its blank go first; a mark alone gives an empty request. '> a; b; note' gives
    // 'a; b;', and '> a b', without a semicolon, is kept whole as 'a b'.
    const std::string content = line.size() > 2 ? line.substr(2) : "";
    const size_t end = content.rfind(';');
    return end == std::string::npos ? trimmed(content) : trimmed(content.substr(0, end + 1));
}

bool isSpace(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

// Each run of blanks and line ends inside a topic's text that holds a line end becomes one
// blank, on the line where the run began.
JoinedText joinedRuns(const JoinedText& packed, const std::vector<bool>& inTopicText) {
    JoinedText joined;
    for (size_t i = 0, end; i < packed.text.size(); i = end) {
        // When 'ab' is followed by a blank, CR LF, a blank and 'cd', those four characters become
        // one blank that carries the line number of 'ab'. Two blanks between words hold no line
        // feed and are copied as they are.
        end = i;
        while (end < packed.text.size() && inTopicText[end] && isSpace(packed.text[end]))
            ++end;
        const bool breaks = packed.text.substr(i, end - i).find('\n') != std::string::npos;
        // Outside a run end still equals i; one character is taken then, or the loop would never
        // advance.
        end = std::max(end, i + 1);
        const size_t kept = breaks ? 1 : end - i;
        joined.text += breaks ? std::string(" ") : packed.text.substr(i, kept);
        joined.lineOf.insert(joined.lineOf.end(), kept, packed.lineOf[i]);
    }
    return joined;
}

} // namespace

const char* const zeroByteProblem = "a zero byte: Tomeo refuses the file";

bool hasErrors(const Problems& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& p) { return p.kind == Problem::Error; });
}

HelpText::HelpText(const std::string& plain) {
    readLines(plain);
    readTopics();
    checkTexts();
    std::stable_sort(layout.begin(), layout.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

void HelpText::add(Problem::Kind kind, int k, const std::string& what) {
    layout.push_back({kind, k + 1, what});
}

void HelpText::readLines(const std::string& plain) {
    size_t start = 0;
    for (size_t end; (end = plain.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back({plain.substr(start, end - start), true});
    // A text that ends in a line feed gets no empty line after it; a last line without one is kept
    // with ended false.
    if (start < plain.size())
        lines.push_back({plain.substr(start), false});
    for (Line& line : lines)
        if (!line.text.empty() && line.text.back() == '\r')
            line.text.pop_back();
    if (const int64_t line = zeroByteLine(plain))
        add(Problem::Error, int(line) - 1, zeroByteProblem);
}

void HelpText::readTopics() {
    for (int k = 0; k < int(lines.size()); ++k) {
        const std::string& text = lines[k].text;
        if (text.find('#', 1) != std::string::npos)
            add(Problem::Error, k,
                "'#' in mid-line: it would begin a topic; '#' may only "
                "begin a topic line");
        if (text.rfind('#', 0) == 0)
            readTopicLine(k);
        else if (!topicList.empty())
            readTextLine(k);
    }
    if (topicList.empty())
        layout.push_back({Problem::Error, 0,
                          "no topic: a topic begins with a line of '#', its mark, one blank "
                          "and its head"});
}

void HelpText::readTopicLine(int k) {
    const std::string& text = lines[k].text;
    const size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return add(Problem::Error, k, "a topic line is '#', its mark, one blank and its head");
    const TopicSource topic{k + 1, text.substr(1, blank - 1), text.substr(blank + 1), {}};
    // Checked before it joins the list, or the topic would be reported as repeating its own mark.
    checkTopicLine(k, topic);
    topicList.push_back(topic);
}

void HelpText::checkTopicLine(int k, const TopicSource& topic) {
    if (topic.mark.empty())
        add(Problem::Error, k, "the topic has no mark, so it is never shown");
    if (topic.head.empty())
        add(Problem::Error, k, "the topic has no head");
    if (!lines[k].ended)
        add(Problem::Error, k, "the topic line has no line end");
    for (const TopicSource& other : topicList)
        if (other.mark == topic.mark)
            add(Problem::Error, k,
                "the mark '" + topic.mark + "' is the topic's at line " +
                    std::to_string(other.line));
    // A list already full means this topic is one too many. The sizes are equal only once, so
    // topics after it bring no further message.
    if (int(topicList.size()) == HelpMgr::maxTopics)
        add(Problem::Error, k,
            "a help file holds at most " + std::to_string(HelpMgr::maxTopics) + " topics");
}

// Lines of one mark run together; a query is one line; results follow what they answer.
void HelpText::readTextLine(int k) {
    const std::string& text = lines[k].text;
    if (!isExampleMark(text))
        return;
    std::vector<Example>& examples = topicList.back().examples;
    // Examples can be empty after a marked line when that line was a stray '=', which adds none.
    // '> a;', '> b;', '= 1' make one example with two requests and one result; a '>' after that
    // starts a new one, as the line before it has another mark.
    const bool follows = k > 0 && isExampleMark(lines[k - 1].text) && !examples.empty();
    if (text[0] == '=' && !follows)
        add(Problem::Error, k, "a result line ('=') follows no example");
    else if (text[0] == '=')
        examples.back().results.push_back(trimmed(text.substr(1)));
    else if (follows && text[0] != '?' && lines[k - 1].text[0] == text[0])
        examples.back().requests.push_back(requestOf(text));
    else
        examples.push_back({text[0], k + 1, {requestOf(text)}, {}});
}

void HelpText::checkTexts() {
    for (size_t t = 0; t < topicList.size(); ++t) {
        const int first = topicList[t].line;
        const int end = t + 1 < topicList.size() ? topicList[t + 1].line - 1 : int(lines.size());
        if (!lines[first - 1].ended)
            continue;
        if (first == end)
            add(Problem::Error, first - 1, "the topic has no text, so Tomeo refuses the file");
        else if (std::all_of(lines.begin() + first, lines.begin() + end,
                             [](const Line& line) { return isBlank(line.text); }))
            add(Problem::Warning, first - 1, "the topic's text is empty");
    }
}

std::string HelpText::packedLine(const Line& line) const {
    std::string text = line.text;
    if (isExampleMark(text))
        text[0] = ' ';
    return line.ended ? text + "\r\n" : text;
}

std::string HelpText::packed() const {
    std::string text;
    for (const Line& line : lines)
        text += packedLine(line);
    return text;
}

JoinedText HelpText::joined() const {
    JoinedText packedText;
    std::vector<bool> inTopicText;
    bool topicsBegun = false;
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string line = packedLine(lines[k]);
        const bool topicLine = lines[k].text.rfind('#', 0) == 0;
        topicsBegun = topicsBegun || topicLine;
        packedText.text += line;
        packedText.lineOf.insert(packedText.lineOf.end(), line.size(), int(k) + 1);
        // Topic lines and the preamble are left out, so their line ends survive the joining;
        // textStarts relies on the one after each head to find where the text begins.
        inTopicText.insert(inTopicText.end(), line.size(), topicsBegun && !topicLine);
    }
    return joinedRuns(packedText, inTopicText);
}
