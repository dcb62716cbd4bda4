#include "korvi/Tomeo.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

const char* const cannotOpen =
    "The help file '/' cannot be opened. The session will continue without help.";
const char* const cannotRead =
    "There was a problem opening the help file. The session will continue without help.";

String withoutHelp(const String& problem) {
    return problem + " The session will continue without help.";
}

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

bool endsTopic(char c) {
    return c == '\0' || c == '#';
}

// Calls visit with the position of every word start of a topic's text until it answers true.
template <typename Visit>
void forEachWordStart(const char* text, Visit visit) {
    bool afterDelimiter = true;
    for (int p = 0; !endsTopic(text[p]); ++p) {
        const bool delimiter = isDelimiter(text[p]);
        if (afterDelimiter && !delimiter && visit(p))
            return;
        afterDelimiter = delimiter;
    }
}

bool beginsWith(const char* text, const char* pattern, bool caseSensitive) {
    for (; *pattern; ++text, ++pattern)
        if (endsTopic(*text) || (caseSensitive ? *text : lowered(*text)) != *pattern)
            return false;
    return true;
}

// The heads of all topics as one tree of characters, so that a single walk from a word start
// finds every head that begins there.
class HeadTree {
public:
    void add(const String& head, int topic);
    // Calls found with every topic whose head begins at text, shortest head first.
    template <typename Found>
    void match(const char* text, Found found) const;

private:
    struct Node {
        std::map<char, int> next;
        std::vector<int> topics;
    };

    int child(int node, char c);

    std::vector<Node> nodes{1};
};

int HeadTree::child(int node, char c) {
    const auto found = nodes[node].next.find(c);
    if (found != nodes[node].next.end())
        return found->second;
    const int added = int(nodes.size());
    nodes[node].next.emplace(c, added);
    nodes.emplace_back();
    return added;
}

void HeadTree::add(const String& head, int topic) {
    int node = 0;
    for (const char* c = head.c_str(); *c; ++c)
        node = child(node, *c);
    if (node != 0)
        nodes[node].topics.push_back(topic);
}

template <typename Found>
void HeadTree::match(const char* text, Found found) const {
    int node = 0;
    for (const char* c = text; !endsTopic(*c); ++c) {
        const auto next = nodes[node].next.find(*c);
        if (next == nodes[node].next.end())
            return;
        node = next->second;
        for (int topic : nodes[node].topics)
            found(topic);
    }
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
    return std::max(Find(i, pattern, caseSensitive), 0);
}

// Every word start is tried, also one inside a candidate that failed after a delimiter, so
// that a head of several words is found after a word that begins it too ("help help window").
int HelpMgr::Find(int i, const char* pattern, bool caseSensitive) const {
    if (!isTopic(i) || !*pattern)
        return -1;
    const char* text = data + table[i].text;
    int found = -1;
    forEachWordStart(text, [&](int p) {
        if (!beginsWith(text + p, pattern, caseSensitive))
            return false;
        found = p;
        return true;
    });
    return found;
}

bool HelpMgr::Init() {
    file = std::make_unique<memFile>(name);
    if (file->fail())
        return refuse(MsgKind::Information, String(cannotOpen).ReplaceFirst('/', name));
    file->readFile();
    if (file->TooLarge())
        return refuse(MsgKind::Error,
                      withoutHelp("The help file '" + name + "' is larger than " +
                                  memFile::MaxSize() + ", the most a help file may hold."));
    data = file->Buffer();
    if (data) {
        file->Cipher();
        topics = countOf(data, '#');
    }
    if (const int64_t line = file->ZeroByteLine())
        return refuse(MsgKind::Error,
                      withoutHelp("The help file '" + name + "' holds a zero byte on line " +
                                  String(int(line)) + "."));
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

// One walk over each topic's text finds, for every head, its first place there: the place
// Search would give.
void HelpMgr::findCrossReferences() {
    HeadTree heads;
    for (int j = 0; j < topics; ++j)
        heads.add(GetHead(j), j);
    std::vector<int> firstPlace(topics);
    for (int i = 0; i < topics; ++i) {
        std::fill(firstPlace.begin(), firstPlace.end(), -1);
        const char* text = data + table[i].text;
        forEachWordStart(text, [&](int p) {
            heads.match(text + p, [&](int j) {
                if (firstPlace[j] < 0)
                    firstPlace[j] = p;
            });
            return false;
        });
        // A head found first at the text's start makes no reference, as Search answers 0.
        for (int j = 0; j < topics; ++j)
            if (firstPlace[j] > 0)
                table[i].refs.Prepend(new xrefData(j, firstPlace[j]));
    }
}

void HelpMgr::Close() {
    table.clear();
    file.reset();
    data = nullptr;
    topics = 0;
    CloseDlg(false);
    CloseDlg(true);
}
