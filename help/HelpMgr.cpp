#include "korvi/Tomeo.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const cannotOpen =
    "The help file '/' cannot be opened. The session will continue without help.";
const char* const cannotRead =
    "There was a problem opening the help file. The session will continue without help.";

bool isDelimiter(char c) {
    return c != '\0' && std::strchr("'\"(-/\n\r ", c) != nullptr;
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

int countOf(const char* text, char c) {
    int count = 0;
    for (const char* p = text; *p; ++p)
        count += *p == c;
    return count;
}

// Walks text from p to the first c; null when the text ends first.
const char* skipTo(const char* p, char c) {
    while (*p && *p != c)
        ++p;
    return *p ? p : nullptr;
}

// Reads a text character by character and tells when the pattern has been read from the
// start of a word on. Only the first character of a word can start a match.
class WordMatch {
public:
    explicit WordMatch(const char* pattern) : pattern(pattern), next(pattern) {}
    // Takes the character at position p; true when it completes the pattern.
    bool take(char c, int p);

    int start = 0;

private:
    enum { WordStart, Matching, Skipping } state = WordStart;
    const char* pattern;
    const char* next;
};

bool WordMatch::take(char c, int p) {
    if (state == Skipping) {
        state = isDelimiter(c) ? WordStart : Skipping;
        return false;
    }
    if (state == WordStart) {
        if (isDelimiter(c))
            return false;
        start = p;
        next = pattern;
    }
    if (c != *next) {
        state = isDelimiter(c) ? WordStart : Skipping;
        return false;
    }
    state = Matching;
    return *++next == '\0';
}

} // namespace

HelpMgr HelpMgr::mainHelp;

bool HelpMgr::SetFile(const String& name) {
    if (name == mainHelp.name)
        return true;
    if (mainHelp.file)
        mainHelp.Close();
    mainHelp.name = name;
    return true;
}

void HelpMgr::Help(const String& topic) {
    mainHelp.Open(topic);
}

bool HelpMgr::Load() {
    return file || Init();
}

String HelpMgr::slice(int from, int to) const {
    return String(data + from, std::max(to - from, 0));
}

String HelpMgr::GetMark(int i) const {
    return isTopic(i) ? slice(table[i].mark, table[i].head - 1) : String();
}

String HelpMgr::GetHead(int i) const {
    return isTopic(i) ? slice(table[i].head, table[i].head + HeadLength(i)) : String();
}

int HelpMgr::HeadLength(int i) const {
    return isTopic(i) ? std::max(table[i].text - table[i].head - 2, 0) : 0;
}

String HelpMgr::GetText(int i) const {
    return isTopic(i) ? slice(table[i].text, table[i + 1].mark - 1) : String();
}

int HelpMgr::TopicIx(const String& mark) const {
    for (int i = 0; i < topics; ++i)
        if (GetMark(i) == mark)
            return i;
    *logg.stream << "Topic '" << mark << "' was not found in help\n";
    return 0;
}

HelpMgr::RefIter HelpMgr::GetTopics(int i) const {
    return RefIter(isTopic(i) ? table[i].refs.First() : nullptr);
}

int HelpMgr::Search(int i, const char* pattern, bool caseSensitive) const {
    if (!isTopic(i) || !*pattern)
        return 0;
    WordMatch match(pattern);
    const char* text = data + table[i].text;
    for (int p = 0; text[p] && text[p] != '#'; ++p)
        if (match.take(caseSensitive ? text[p] : lowered(text[p]), p))
            return match.start;
    return 0;
}

bool HelpMgr::Init() {
    file = std::make_unique<memFile>(name);
    if (file->fail())
        return refuse(MsgKind::Information, String(cannotOpen).ReplaceFirst('/', name));
    file->readFile();
    data = file->Buffer();
    if (data) {
        file->Cipher();
        topics = countOf(data, '#');
    }
    // Malformed topics, and more than maxTopics, get the same message as an empty file: the
    // user pressed Help and must learn why nothing opens.
    if (!data || topics == 0 || topics > maxTopics || !parse())
        return refuse(MsgKind::Error, cannotRead);
    *logg.stream << "Help file '" << name << "' opened with " << topics << " topics\n";
    findCrossReferences();
    return true;
}

bool HelpMgr::refuse(MsgKind kind, const String& message) {
    ShowMessage(kind, message);
    Close();
    return false;
}

// Fills the table from the text; false when the topics found differ from the "#" counted.
bool HelpMgr::parse() {
    table.resize(topics + 1);
    int k = 0;
    const char* p = skipTo(data, '#');
    while (p && k < topics) {
        const char* blank = skipTo(p, ' ');
        const char* lineEnd = blank ? skipTo(blank, '\n') : nullptr;
        // A topic cut off by the end of the text, its text empty included, is no topic.
        if (!lineEnd || lineEnd[1] == '\0')
            break;
        table[k++] =
            Topic{int(p + 1 - data), int(blank + 1 - data), int(lineEnd + 1 - data), List()};
        p = skipTo(lineEnd + 2, '#');
    }
    table[topics].mark = int(std::strlen(data)) + 1;
    return k == topics;
}

// Every topic's text is searched for every head, so the work grows with the topics times
// the text; maxTopics bounds it.
void HelpMgr::findCrossReferences() {
    std::vector<String> heads;
    for (int j = 0; j < topics; ++j)
        heads.push_back(GetHead(j));
    for (int i = 0; i < topics; ++i)
        for (int j = 0; j < topics; ++j)
            if (const int position = Search(i, heads[j].c_str(), true))
                table[i].refs.Prepend(new xrefData(j, position));
}

void HelpMgr::Close() {
    table.clear();
    file.reset();
    data = nullptr;
    topics = 0;
    CloseDlg(false);
    CloseDlg(true);
}
