#include "Reading.h"

#include "korvi/Tomeo.h"

#include <algorithm>

namespace {

// What a reader types into the index to find a topic: its head's first word, in lower case
// as the index searches.
std::string subjectOf(const std::string& head) {
    std::string word = head.substr(0, head.find(' '));
    for (char& c : word)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return word;
}

// Where each topic's text begins in a help text whose topics are all well formed.
std::vector<size_t> textStarts(const std::string& help) {
    std::vector<size_t> starts;
    for (size_t at = help.find('#'); at != std::string::npos; at = help.find('#', at + 1))
        starts.push_back(help.find('\n', at) + 1);
    return starts;
}

class ReadingCheck {
public:
    ReadingCheck(const HelpText& text, const HelpMgr& help)
        : topics(text.topics()), help(help), references(referencesOf(help)) {}

    void unreachedTopics();
    void unfoundSubjects();
    void splitHeads(const JoinedText& joined, const References& joinedReferences);

    Problems problems;

private:
    int lineOf(int topic, int position) const;
    // The line of topic i's first reference to topic j; 0 when there is none.
    int referenceLine(int i, int j) const;
    void warn(int line, const std::string& what) {
        problems.push_back({Problem::Warning, line, what});
    }

    const std::vector<TopicSource>& topics;
    const HelpMgr& help;
    const References references;
};

int ReadingCheck::lineOf(int topic, int position) const {
    const String text = help.GetText(topic);
    return topics[topic].line + 1 + int(std::count(text.c_str(), text.c_str() + position, '\n'));
}

int ReadingCheck::referenceLine(int i, int j) const {
    for (const auto& [topic, position] : references[i])
        if (topic == j)
            return lineOf(i, position);
    return 0;
}

// The first topic is where the help opens; every other one needs a way in.
void ReadingCheck::unreachedTopics() {
    std::vector<bool> reached(topics.size());
    reached[0] = true;
    for (size_t i = 0; i < references.size(); ++i)
        for (const auto& [topic, position] : references[i])
            reached[topic] = reached[topic] || topic != int(i);
    for (size_t j = 0; j < topics.size(); ++j)
        if (!reached[j])
            warn(topics[j].line, "no other topic refers to '" + topics[j].head + "'");
}

void ReadingCheck::unfoundSubjects() {
    for (size_t j = 0; j < topics.size(); ++j) {
        const std::string subject = subjectOf(topics[j].head);
        if (help.Search(int(j), subject.c_str(), false) == 0)
            warn(topics[j].line, "the index search for '" + subject +
                                     "' does not find the topic: write the word in its text, "
                                     "after its first character");
    }
}

// A head that the joined text refers to earlier than the text as written is split there.
void ReadingCheck::splitHeads(const JoinedText& joined, const References& joinedReferences) {
    const std::vector<size_t> starts = textStarts(joined.text);
    for (size_t i = 0; i < joinedReferences.size(); ++i)
        for (const auto& [j, position] : joinedReferences[i]) {
            const int line = joined.lineOf[starts[i] + position];
            const int written = referenceLine(int(i), j);
            if (j != int(i) && (written == 0 || written > line))
                warn(line, "'" + topics[j].head +
                               "' is split by a line end, so it is no reference to its topic");
        }
}

} // namespace

References referencesOf(const HelpMgr& help) {
    References references(help.Topics());
    for (int i = 0; i < help.Topics(); ++i)
        for (HelpMgr::RefIter ref = help.GetTopics(i); !ref.AtEnd(); ref.Step())
            references[i].emplace_back(ref.Current().topic, ref.Current().position);
    return references;
}

Problems readingProblems(const HelpText& text, const HelpMgr& help, const JoinedText& joined,
                         const References& joinedReferences) {
    ReadingCheck check(text, help);
    check.unreachedTopics();
    check.unfoundSubjects();
    check.splitHeads(joined, joinedReferences);
    return check.problems;
}
