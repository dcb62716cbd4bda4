/*
 * Checks how help files are read: tests write a scrambled help file, name it to HelpMgr::mainHelp
 * and load it, then read back its topics, search results and cross-references. Refused files are
 * judged by the recorded messages and by the topic count falling to 0. The manager is one object
 * shared by the tests, so the fixture closes its file after each of them. Topic numbers and text
 * positions count from 0, and a 0 from Search cannot be told from a failed search, which shapes
 * several expected values.
 */
#include "TomeoFixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace std::string_literals;

// A line "#mark head" opens a topic, whose text runs to the next such line. "See " is four
// characters long, so the reference to Introduction stands at position 4 of the second text, a
// number several tests expect.
const char* const twoTopics =
    "#intro Introduction\r\nWelcome\r\n#usage Usage\r\nSee Introduction.\r\n";
const char* const cannotRead =
    "There was a problem opening the help file. The session will continue without help.";

using Refs = std::vector<std::pair<int, int>>;

// A plain help text of n small topics.
std::string topics(int n) {
    std::string plain;
    for (int i = 0; i < n; ++i)
        plain += "#t" + std::to_string(i) + " Topic " + std::to_string(i) + "\r\ntext\r\n";
    return plain;
}

class HelpMgrTest : public TomeoFixture {
protected:
    // mainHelp outlives the test, so a file left loaded would still show its topics to the next
    // one.
    void TearDown() override {
        HelpMgr::SetFile(""); // closes what the test loaded
        TomeoFixture::TearDown();
    }

    // Stores plain as a help file and names it to mainHelp; answers its path.
    std::string name(const std::string& plain) {
        // Each call takes a new number because SetFile keeps what is loaded when the name stays
        // the same; a reused name could leave an earlier case's topics in place. Counting up first
        // makes the first file help1.hlp, which one test names by hand.
        const std::string file = write("help" + std::to_string(++files) + ".hlp", scrambled(plain));
        HelpMgr::SetFile(file.c_str());
        return file;
    }

    bool load(const std::string& plain) {
        name(plain);
        return help.Load();
    }

    // Pairs of topic number and text position in the order the iterator gives them, so comparing
    // with an expected list checks the order too.
    Refs refsOf(int topic) const {
        Refs refs;
        for (HelpMgr::RefIter ref = help.GetTopics(topic); !ref.AtEnd(); ref.Step())
            refs.emplace_back(ref.Current().topic, ref.Current().position);
        return refs;
    }

    HelpMgr& help = HelpMgr::mainHelp;
    RecordingMessenger messages;
    int files = 0;
};

TEST_F(HelpMgrTest, TwoTopicsWithTheirMarksHeadsTextsAndCrossReference) {
    const std::string file = name(twoTopics);
    ASSERT_TRUE(help.Load());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(help.Topics(), 2);
    const struct {
        const char* mark;
        const char* head;
        const char* text;
    } topics[] = {{"intro", "Introduction", "Welcome\r\n"},
                  {"usage", "Usage", "See Introduction.\r\n"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(help.GetMark(i), topics[i].mark);
        EXPECT_EQ(help.GetHead(i), topics[i].head);
        EXPECT_EQ(help.HeadLength(i), int(std::strlen(topics[i].head)));
        EXPECT_EQ(help.GetText(i), topics[i].text);
    }
    EXPECT_EQ(refsOf(0), Refs());
    EXPECT_EQ(refsOf(1), Refs({{0, 4}}));
    EXPECT_NE(logged().find("Help file '" + file + "' opened with 2 topics\n"), std::string::npos);
}

TEST_F(HelpMgrTest, TopicIxComparesMarksExactlyAndLogsAMissingOne) {
    ASSERT_TRUE(load(twoTopics));
    EXPECT_EQ(help.TopicIx("usage"), 1);
    EXPECT_EQ(logged().find("was not found"), std::string::npos);
    // A missing mark answers 0, the same number as the first topic; only the log tells the two
    // apart.
    EXPECT_EQ(help.TopicIx("Usage"), 0);
    EXPECT_NE(logged().find("Topic 'Usage' was not found in help\n"), std::string::npos);
}

TEST_F(HelpMgrTest, GetMarkOutsideTheTopicsOrWithoutAFileIsEmpty) {
    EXPECT_EQ(help.GetMark(0), "");
    ASSERT_TRUE(load(twoTopics));
    for (int i : {-1, 2})
        EXPECT_EQ(help.GetMark(i), "") << i;
}

TEST_F(HelpMgrTest, SearchFindsWordStartsOnlyAndLowersTheTextOnly) {
    ASSERT_TRUE(load(std::string(twoTopics) +
                     "#words Words\r\nintro introduction (alpha) beta-gamma/delta \"eps\" 'zeta' "
                     "a,bc tab\tx\r\n"));
    const struct {
        int topic;
        const char* pattern;
        bool caseSensitive;
        // The offset into the topic's text, or 0 for no find. In the third text "intro
        // introduction (" takes 20 characters, so alpha stands at 20; its five letters, the
        // bracket and a space put beta at 27.
        int position;
    } cases[] = {
        {1, "introduction", false, 4},
        {1, "Introduction", false, 0}, // the pattern is not lowered
        {1, "Introduction", true, 4},
        {1, "troduction", true, 0}, // not at a word start
        {0, "Welcome", true, 0},    // found at 0, which reads as not found
        {1, "", true, 0},
        {0, "Usage", true, 0},        // the text ends at the next topic
        {2, "introduction", true, 6}, // a failed candidate does not hide the next word
        {2, "alpha", true, 20},
        {2, "gamma", true, 32},
        {2, "delta", true, 38},
        {2, "eps", true, 45},
        {2, "zeta", true, 51},
        {2, "beta-gamma", true, 27}, // delimiters in the pattern match themselves
        {2, "bc", true, 0},          // a comma is no delimiter
        {2, "x", true, 0},           // nor is a tab
    };
    for (const auto& c : cases)
        EXPECT_EQ(help.Search(c.topic, c.pattern, c.caseSensitive), c.position)
            << c.topic << " " << c.pattern;
}

TEST_F(HelpMgrTest, CrossReferencesListEveryHeadOnceHighestTopicFirst) {
    // Text before the first # belongs to no topic, so One is topic 0. Its text has Three at 27 and
    // One at 42: a topic may refer to itself.
    ASSERT_TRUE(load("preamble is ignored\r\n"
                     "#one One\r\nTwo begins this text, then Three, Two and One.\r\n"
                     "#two Two\r\nNothing here.\r\n"
                     "#three Three\r\nOne\r\n"));
    // Two is found first at 0, which reads as not found, so its later place counts neither.
    EXPECT_EQ(refsOf(0), Refs({{2, 27}, {0, 42}}));
    EXPECT_EQ(refsOf(1), Refs());
    EXPECT_EQ(refsOf(2), Refs()) << "a head at the start of a text makes no reference";
}

TEST_F(HelpMgrTest, FindTellsAFindAtTheStartFromNoFind) {
    ASSERT_TRUE(load(twoTopics));
    // Find answers -1 for no find, so 0 is free to mean the start of the text; an empty pattern
    // counts as not found.
    EXPECT_EQ(help.Find(0, "Welcome", true), 0);
    EXPECT_EQ(help.Find(1, "introduction", false), 4);
    EXPECT_EQ(help.Find(1, "Usage", true), -1);
    EXPECT_EQ(help.Find(1, "", true), -1);
}

// A candidate that failed after a delimiter used to hide the word starts it had passed.
TEST_F(HelpMgrTest, AHeadOfSeveralWordsIsFoundAfterAWordThatBeginsItToo) {
    // The help at 4 is followed by another help, so "help window" fails there and the search must
    // go on to the second one at 9. For "help windows" the place at 9 fails as well, on the comma,
    // and 22 is the answer.
    ASSERT_TRUE(load("#win help window\r\nx\r\n#use Using\r\nthe help help window, help "
                     "windows\r\n"));
    EXPECT_EQ(help.Search(1, "help window", true), 9);
    EXPECT_EQ(help.Search(1, "help windows", true), 22);
    EXPECT_EQ(refsOf(1), Refs({{0, 9}}));
}

// The references must be what searching every topic for every head gives, however the heads
// nest, repeat or end a text.
TEST_F(HelpMgrTest, CrossReferencesAreWhereSearchFindsEachHead) {
    ASSERT_TRUE(load("#a Game\r\nGame Manager, game files, the Game Manager\r\n"
                     "#b Game Manager\r\nopen the (Game) Manager or the Game Man\r\n"
                     "#c game files\r\nGame-Manager/game files 'Game'\r\n"
                     "#d Game\r\nsee game Game\r\n"
                     "#e Manager\r\nGame Manager\r\n"));
    for (int i = 0; i < help.Topics(); ++i) {
        // Built by asking Search for each head in turn. A find goes to the front of the list,
        // which puts the highest topic first as GetTopics does, and a result of 0 is left out
        // because it makes no reference.
        Refs expected;
        for (int j = 0; j < help.Topics(); ++j)
            if (const int at = help.Search(i, help.GetHead(j).c_str(), true))
                expected.insert(expected.begin(), {j, at});
        EXPECT_EQ(refsOf(i), expected) << "topic " << i;
    }
    // Topics 0 and 3 share the head Game, so both are listed at 10. Game Manager is missing
    // because the bracket after Game breaks the match, while Manager alone is found at 16.
    EXPECT_EQ(refsOf(1), Refs({{4, 16}, {3, 10}, {0, 10}})) << "a head found at its start counts";
}

TEST_F(HelpMgrTest, AFileMayHoldUpToItsBoundOfTopics) {
    ASSERT_TRUE(load(topics(HelpMgr::maxTopics)));
    EXPECT_EQ(help.Topics(), HelpMgr::maxTopics);
    EXPECT_EQ(help.GetMark(HelpMgr::maxTopics - 1),
              ("t" + std::to_string(HelpMgr::maxTopics - 1)).c_str());
}

TEST_F(HelpMgrTest, RefusedFilesTellTheUserEveryTime) {
    // Some of these texts begin with a good topic, so they also show that topics read before the
    // fault are dropped.
    const struct {
        const char* what;
        std::string plain;
    } cases[] = {
        {"empty file", ""},
        {"only a preamble", "No topics here.\r\n"},
        {"a topic without a text", "#a A\r\n#b B\r\ntext\r\n"},
        {"a # inside a head", "#a A#b\r\ntext\r\n"},
        {"a # inside a mark", "#a#b A\r\ntext\r\n"},
        {"a topic cut off before its line end", "#a A\r\ntext\r\n#b B"},
        {"a last topic with an empty text", "#a A\r\ntext\r\n#b B\r\n"},
        {"more topics than a help file may hold", topics(HelpMgr::maxTopics + 1)},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        name(c.plain);
        EXPECT_FALSE(help.Load()) << c.what;
        // A second try must tell the user again rather than fail in silence, hence the two
        // messages below.
        EXPECT_FALSE(help.Load()) << c.what;
        ASSERT_EQ(messages.shown.size(), 2u) << c.what;
        for (const auto& shown : messages.shown) {
            EXPECT_EQ(shown.kind, MsgKind::Error) << c.what;
            EXPECT_EQ(shown.text, cannotRead) << c.what;
        }
        EXPECT_EQ(help.Topics(), 0) << c.what;
        EXPECT_EQ(help.GetMark(0), "") << c.what;
    }
}

// A zero byte ended the text silently: the topics after it were missing without a word.
TEST_F(HelpMgrTest, AZeroByteIsToldWithItsLine) {
    // The s suffix builds each text with its full length; a plain literal would end at the zero
    // byte.
    const struct {
        const char* what;
        std::string plain;
        int line;
    } cases[] = {
        {"in a topic's text", "#a A\r\ntext\r\nmore\0text\r\n#b B\r\nb\r\n"s, 3},
        {"at the start", "\0#a A\r\ntext\r\n"s, 1},
        {"after the last line end", "#a A\r\ntext\r\n\0"s, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        const std::string file = name(c.plain);
        EXPECT_FALSE(help.Load());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(messages.shown[0].text,
                  "The help file '" + file + "' holds a zero byte on line " +
                      std::to_string(c.line) + ". The session will continue without help.");
        EXPECT_EQ(help.Topics(), 0);
    }
}

TEST_F(HelpMgrTest, AFileLargerThanAHelpFileMayBeIsRefusedUnread) {
    const std::string file = name(twoTopics);
    std::filesystem::resize_file(file, memFile::maxLength + 1);
    EXPECT_FALSE(help.Load());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The help file '" + file +
                                          "' is larger than 4 MB, the most a help file may "
                                          "hold. The session will continue without help.");
}

// A pipe given as the help file blocked the Help button for ever.
TEST_F(HelpMgrTest, AMissingFileOrNoRegularFileIsAnInformationAndHelpGoesOn) {
    const std::string fifo = path("pipe.hlp");
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {path("Life.hlp"), fifo, dir.path().toStdString()}) {
        messages.shown.clear();
        HelpMgr::SetFile(name.c_str());
        HelpMgr::Help("");
        HelpMgr::Help("intro");
        ASSERT_EQ(messages.shown.size(), 2u) << name;
        EXPECT_EQ(messages.shown[0].kind, MsgKind::Information) << name;
        EXPECT_EQ(messages.shown[0].text, "The help file '" + name +
                                              "' cannot be opened. The session will continue "
                                              "without help.");
        EXPECT_EQ(help.Topics(), 0) << name;
    }
}

TEST_F(HelpMgrTest, HelpLoadsTheNamedFileOnceAndANewNameClosesIt) {
    name(twoTopics);
    HelpMgr::Help("usage");
    EXPECT_EQ(help.Topics(), 2);
    write("help1.hlp", ""); // the loaded file is not read again for the same name
    HelpMgr::SetFile(path("help1.hlp").c_str());
    HelpMgr::Help("");
    EXPECT_EQ(help.Topics(), 2);
    EXPECT_TRUE(messages.shown.empty());
    name("#other Other\r\ntext\r\n");
    EXPECT_EQ(help.Topics(), 0) << "the new name closed the old file";
    EXPECT_TRUE(help.Load());
    EXPECT_EQ(help.GetMark(0), "other");
}

// Texts made by Tomeo are freed by whoever receives them, here the test program: its String
// destructor releases an array that Tomeo allocated.
TEST_F(HelpMgrTest, AHeadMadeInTomeoIsDestroyedByTheCaller) {
    ASSERT_TRUE(load(twoTopics));
    {
        // The block ends the life of head before the topic is read again, so the last check can
        // notice if the two shared one array.
        const String head = help.GetHead(0);
        EXPECT_EQ(head, "Introduction");
    }
    EXPECT_EQ(help.GetHead(0), "Introduction") << "the topic keeps its own text";
}

} // namespace
