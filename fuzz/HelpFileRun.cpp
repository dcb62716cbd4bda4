/*
 * Drives the one shared help object through a load of the input and a reading of its topics. The
 * results are dropped, as the calls themselves are the test. Guard objects set up the scratch
 * file, the silent messenger and the help's file name, and undo this at the end of each run, so
 * that no state passes to the next input.
 */
#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFile.h"
#include "korvi/Tomeo.h"

#include <string>

namespace {

// Counts the messages instead of showing them, while it lives.
class SilentMessenger : public Messenger {
public:
    SilentMessenger() : before(SetMessenger(this)) {}
    ~SilentMessenger() override { SetMessenger(before); }
    MsgAnswer Show(MsgKind, const String&) override {
        ++shown;
        return MsgAnswer::Ok;
    }

    int shown = 0;

private:
    Messenger* before;
};

// Names the file to the one help and closes it again, so the next input is read afresh.
class NamedHelp {
public:
    explicit NamedHelp(const std::string& path) { HelpMgr::SetFile(path.c_str()); }
    ~NamedHelp() { HelpMgr::SetFile(""); }
    NamedHelp(const NamedHelp&) = delete;
    NamedHelp& operator=(const NamedHelp&) = delete;
};

std::string lowered(const String& text) {
    std::string low = text.c_str();
    // Changes ASCII letters alone, independent of the locale; bytes above 127 stay as they are,
    // where tolower would need a cast from a negative char.
    for (char& c : low)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return low;
}

void readTopic(const HelpMgr& help, int i) {
    help.GetMark(i);
    help.HeadLength(i);
    help.GetText(i);
    for (HelpMgr::RefIter ref = help.GetTopics(i); !ref.AtEnd(); ref.Step())
        help.GetHead(ref.Current().topic);
    help.Search(i, lowered(help.GetHead(i)).c_str(), false);
}

} // namespace

void runHelpFile(FuzzInput input) {
    // Destroyed in reverse order: the help lets go of its file while messages are still silenced,
    // then the former messenger returns, and the scratch file goes last.
    const ScratchFile file(input, ".hlp");
    const SilentMessenger messages;
    const NamedHelp named(file.path());
    HelpMgr& help = HelpMgr::mainHelp;
    if (!help.Load())
        return;
    for (int i = 0; i < help.Topics(); ++i)
        readTopic(help, i);
    help.TopicIx(help.GetMark(help.Topics() - 1));
}
