#pragma once

#include "core/List.h"
#include "core/String.h"
#include "korvi/Messenger.h"
#include "korvi/tomeo_export.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

// Where every message of the help module goes: the stream handed over with SetLog. Until
// then it points to a stream that is never opened, so messages are dropped.
struct TOMEO_EXPORT Logfile {
    std::ofstream* stream;
};

TOMEO_EXPORT extern Logfile logg;

// The caller keeps owning the stream and keeps it alive while the module is in use.
TOMEO_EXPORT void SetLog(std::ofstream& stream);

// Help files hold each byte of their text negated; scrambling them again gives the text back.
// Tomeo's reading and tomeo-pack's packing both scramble with this, so they cannot disagree.
TOMEO_EXPORT void Scramble(char* bytes, size_t length);

// A whole file read into one buffer and handed out line by line. Construct it on a path, call
// readFile once, then take lines with getLine or use Buffer and Length (Cipher first for a
// scrambled file). Every step logs to logg. The buffer holds the file and one zero byte.
// Only regular files are opened: anything else (a pipe, a device, a folder) fails as a file
// that cannot be opened, so that reading it can neither block nor run without end.
class TOMEO_EXPORT memFile : public std::ifstream {
public:
    // A file of more bytes is not read: help texts and scripts are written by hand (the
    // engine's help is 36 kB), and the help loads 4 MB in about 0.1 s.
    static constexpr int maxLength = 4 << 20;

    explicit memFile(const String& path);
    ~memFile() override;

    void readFile();
    // The next line without its line feed, inside the buffer; null after the last line feed.
    char* getLine();
    // The next line of the stream itself, with one blank in place of its line end, in this
    // instance's line area; null at the end or for a line of 180 bytes or more.
    char* readLine();
    // Negates every byte up to the first zero byte; applying it twice restores the text.
    void Cipher();
    // The line, from 1, of the buffer's first zero byte; 0 when there is none. getLine and
    // Cipher stop there, so readers refuse such a file rather than lose the rest of it. Ask
    // before getLine, which puts zero bytes in place of line ends.
    int64_t ZeroByteLine() const;
    int Length() const { return length; }
    char* Buffer() const { return buffer.get(); }
    // Whether readFile left the file unread because it holds more than maxLength bytes.
    bool TooLarge() const { return tooLarge; }
    // "4 MB", maxLength as messages name it.
    static String MaxSize();

private:
    static constexpr int lineArea = 180;

    // Answers whether a fresh buffer of length + 1 bytes was allocated.
    bool allo();

    std::unique_ptr<char[]> buffer;
    char* cur = nullptr;
    int length = 0;
    bool tooLarge = false;
    std::array<char, lineArea> line{};
};

class helpDlg1;
class helpDlg2;

// One help file split into numbered topics, each with a mark, a head and a text, and the
// cross-references between them, shown in a topic window and an index window that it owns.
// The process uses the one instance mainHelp. The file is read at the first Load (or Open)
// after SetFile named it; the windows are destroyed with it and before the QApplication.
class TOMEO_EXPORT HelpMgr {
public:
    // A place in one topic's text where another topic's head occurs.
    class TOMEO_EXPORT xrefData : public ListData {
    public:
        xrefData(int topic, int position) : topic(topic), position(position) {}
        char Kind() const override { return 'X'; }
        bool Owned() const override { return true; }
        ListData* Copy() const override { return new xrefData(topic, position); }

        int topic;
        int position;
    };

    // Walks the cross-references of one topic in list order.
    class TOMEO_EXPORT RefIter {
    public:
        explicit RefIter(List::Node* first) : node(first) {}
        bool AtEnd() const { return node == nullptr; }
        void Step() { node = node ? node->next : nullptr; }
        const xrefData& Current() const {
            assert(node != nullptr);
            return *static_cast<const xrefData*>(node->element);
        }

    private:
        List::Node* node;
    };

    // A file of more topics is refused: every topic may refer to every other, so the
    // cross-references grow with the square of the topics.
    static constexpr int maxTopics = 500;

    HelpMgr();
    ~HelpMgr();
    HelpMgr(const HelpMgr&) = delete;
    HelpMgr& operator=(const HelpMgr&) = delete;

    static HelpMgr mainHelp;
    // The topic shown last, or the one given to Open with a number; it outlives the windows.
    static int currentTopic;

    // Names mainHelp's file; a new name closes the file loaded before. Always true.
    static bool SetFile(const String& name);
    // Opens mainHelp on the topic with that mark.
    static void Help(const String& topic);

    // Loads the file unless it is loaded; on failure the user has been told why. Answers
    // whether topics are available.
    bool Load();
    // Loads the file if needed and shows the topic with that mark (the current topic for the
    // empty mark, the index window for "Index"); false when there is no help to show.
    bool Open(const String& mark);
    // Shows that topic, which becomes the current one.
    bool Open(int topic);
    // Destroys the index window (true) or the topic window (false), if it is shown.
    void CloseDlg(bool index);
    // Selects the current topic in the index window, if it is shown.
    void Signal();

    int Topics() const { return topics; }
    // The empty text when nothing is loaded or i is no topic number; so are the others.
    String GetMark(int i) const;
    String GetHead(int i) const;
    int HeadLength(int i) const;
    String GetText(int i) const;
    // The first topic with exactly that mark; 0, logged, when there is none.
    int TopicIx(const String& mark) const;
    // Where pattern first begins a word of topic i's text; 0 when it does not, or first at 0.
    // Without caseSensitive the text's capitals A to Z are lowered, the pattern is not.
    int Search(int i, const char* pattern, bool caseSensitive) const;
    // As Search, but -1 when pattern begins no word, so that a find at 0 can be told apart.
    int Find(int i, const char* pattern, bool caseSensitive) const;
    RefIter GetTopics(int i) const;

private:
    struct Topic {
        int mark = 0;
        int head = 0;
        int text = 0;
        List refs;
    };

    bool Init();
    // Tells the user why the file cannot be used and forgets it; answers false.
    bool refuse(MsgKind kind, const String& message);
    bool parse();
    void findCrossReferences();
    void Close();
    void showTopicWindow();
    void showIndexWindow();
    bool isTopic(int i) const { return i >= 0 && i < topics; }
    // The characters from position from up to, not including, position to.
    String slice(int from, int to) const;

    String name;
    std::unique_ptr<memFile> file;
    char* data = nullptr;
    int topics = 0;
    std::vector<Topic> table;
    std::unique_ptr<helpDlg1> topicWindow;
    std::unique_ptr<helpDlg2> indexWindow;
};
