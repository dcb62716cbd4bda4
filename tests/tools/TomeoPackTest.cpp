/*
 * Runs the tomeo-pack program in a test directory and compares its exit status, output and error
 * text, and the files it leaves, with what is expected. A test writes plain text or ready
 * scrambled bytes there, starts a command and looks at the Outcome or reads the result back from
 * disk. Expected help files come from the fixture's scrambled, so packing is not judged by unpack
 * alone. Status 0 also covers warnings and a search that finds nothing, 1 a file that is refused,
 * 2 a wrong call or a missing display.
 */
#include "tests/help/TomeoFixture.h"
#include "tests/support/ProgramRun.h"

#include <filesystem>
#include <sys/stat.h>

#include <QDir>

namespace {

using Outcome = ProgramRun;

class TomeoPackTest : public TomeoFixture {
protected:
    Outcome run(const QStringList& arguments) {
        return runProgram(TOMEO_PACK_PATH, arguments, dir.path());
    }

    // Binary mode keeps carriage returns and scrambled bytes as they are on disk. A file that
    // cannot be opened reads as an empty string, so it shows up as a failed comparison.
    std::string read(const std::string& name) {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Leaves the plain help.txt beside help.hlp. Tests use both afterwards, for example to show
    // that dump refuses a text that is not scrambled.
    Outcome packed(const std::string& plain) {
        write("help.txt", plain);
        return run({"pack", "help.txt", "help.hlp"});
    }
};

// intro is topic 0 and usage is topic 1. The text of topic 1 holds the subject of topic 0 at
// offset 4, after the four characters of "See ", and the dump and search tests expect that number.
const char* const twoTopics = "#intro Introduction\nWelcome\n#usage Usage\nSee Introduction.\n";
const char* const twoTopicsCrLf =
    "#intro Introduction\r\nWelcome\r\n#usage Usage\r\nSee Introduction.\r\n";

TEST_F(TomeoPackTest, PackScramblesWithCrLfLineEndsAndUnpackGivesThemBack) {
    // Both kinds of line end must give the same help file: LF is widened to CR LF, and CR LF must
    // not gain a second CR.
    for (const char* plain : {twoTopics, twoTopicsCrLf}) {
        const Outcome pack = packed(plain);
        EXPECT_EQ(pack.status, 0) << pack.err;
        EXPECT_EQ(read("help.hlp"), scrambled(twoTopicsCrLf));
        const Outcome unpack = run({"unpack", "help.hlp"});
        EXPECT_EQ(unpack.status, 0) << unpack.err;
        EXPECT_EQ(unpack.out, twoTopicsCrLf);
    }
}

// Malformed help files for tests are made without any check.
TEST_F(TomeoPackTest, ScrambleNegatesAnyBytesUnchecked) {
    // The array holds nine bytes and a terminator. The length has to be passed on, since a string
    // built from the pointer alone would stop at the zero byte and lose the 0xF6 after it.
    const char bytes[] = "#a A\n#b\0\xF6";
    const std::string malformed(bytes, sizeof bytes - 1);
    write("bad.txt", malformed);
    const Outcome scramble = run({"scramble", "bad.txt"});
    EXPECT_EQ(scramble.status, 0) << scramble.err;
    EXPECT_EQ(scramble.out, scrambled(malformed));
}

TEST_F(TomeoPackTest, DumpListsTopicsAndCrossReferences) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    const Outcome dump = run({"dump", "help.hlp"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, "topics 2\n0 intro Introduction\n1 usage Usage\n  xref 0 at 4\n");
}

TEST_F(TomeoPackTest, SearchPrintsThePosition) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    // Without --case the word has to be given in lower case: introduction is found at 4,
    // Introduction is not. With --case the capitals must match the text, and troduction fails
    // because it begins inside a word.
    const struct {
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"1", "introduction"}, "4\n"},
        {{"1", "Introduction"}, "not found\n"},
        {{"1", "Introduction", "--case"}, "4\n"},
        {{"1", "troduction", "--case"}, "not found\n"},
        {{"0", "welcome"}, "0 (the start of the text, where Tomeo's search finds nothing)\n"},
    };
    for (const auto& c : cases) {
        const Outcome search = run(QStringList{"search", "help.hlp"} + c.arguments);
        EXPECT_EQ(search.status, 0) << search.err;
        EXPECT_EQ(search.out, c.out) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(TomeoPackTest, RefusedFilesAndUsageErrorsHaveTheirOwnExitStatus) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    // Status 1 goes with a file that cannot be used, 2 with a call that is wrong or names a topic
    // the file lacks. The packed file has topics 0 and 1, so 2 is out of range, and so is -1,
    // which is taken as a number and not as an option.
    const struct {
        QStringList arguments;
        int status;
        const char* err;
    } cases[] = {
        {{"dump", "missing.hlp"}, 1, "cannot read 'missing.hlp': no such file"},
        {{"unpack", "missing.hlp"}, 1, "cannot read 'missing.hlp': no such file"},
        {{"search", "missing.hlp", "0", "x"}, 1, "cannot read 'missing.hlp': no such file"},
        {{"pack", "missing.txt", "out.hlp"}, 1, "cannot read 'missing.txt': no such file"},
        {{"check", "."}, 1, "cannot read '.': not a regular file"},
        {{"dump", "help.txt"}, 1, "'help.txt' is not scrambled"},
        {{"unpack", "help.txt"}, 1, "'help.txt' is not scrambled"},
        {{}, 2, "no command"},
        {{"list", "help.hlp"}, 2, "unknown command 'list'"},
        {{"dump"}, 2, "wrong number of arguments for dump"},
        {{"search", "help.hlp", "one", "x"}, 2, "'one' is no topic number"},
        {{"search", "help.hlp", "2", "x"}, 2, "has no topic 2"},
        {{"search", "help.hlp", "-1", "x"}, 2, "has no topic -1"},
        {{"search", "help.hlp", "1", "x", "--nocase"}, 2, "unknown option '--nocase'"},
        {{"view"}, 2, "wrong number of arguments for view"},
        {{"view", "missing.hlp"}, 1, "information: The help file 'missing.hlp' cannot be opened."},
        {{"view", "help.hlp", "Usage"}, 2, "'help.hlp' has no topic 'Usage'"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << what << ": " << r.err;
        EXPECT_EQ(r.out, "") << what;
    }
}

TEST_F(TomeoPackTest, ViewWithoutADisplaySaysSoInOneLine) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // A platform named in QT_QPA_PLATFORM, such as offscreen, would let Qt start without a display
    // and hide the case under test.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(name);
    // The empty string means no DISPLAY at all and has to come first: once ":9876" is inserted, it
    // stays in noDisplay for the rounds that follow.
    for (const char* display : {"", ":9876"}) {
        if (*display)
            noDisplay.insert("DISPLAY", display);
        const Outcome view =
            runProgram(TOMEO_PACK_PATH, {"view", "help.hlp"}, dir.path(), "", noDisplay);
        EXPECT_EQ(view.status, 2) << display;
        EXPECT_EQ(view.err, "tomeo-pack: no display to show the help on; set DISPLAY\n") << display;
        EXPECT_EQ(view.out, "") << display;
    }
}

// Packing used to write the help file, check it and delete it when it was refused: an
// existing help file was lost, and so was the text itself when it was named as the output.
TEST_F(TomeoPackTest, ARefusedPackLeavesEveryFileAsItWas) {
    const std::string bad = "#a A\n#b B\ntext\n";
    write("bad.txt", bad);
    write("keep.hlp", "kept");
    // The text in the second case has errors too, yet the message must be that the output is the
    // input. The third case spells the same file in another way, so comparing the two names as
    // text would not catch it.
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {{"pack", "bad.txt", "keep.hlp"}, "'bad.txt' has errors; nothing written"},
        {{"pack", "bad.txt", "bad.txt"}, "'bad.txt' is the text itself; nothing written"},
        {{"pack", "help.txt", "./help.txt"}, "'./help.txt' is the text itself; nothing written"},
        {{"pack", "help.txt", "nowhere/help.hlp"}, "cannot write 'nowhere/help.hlp'"},
    };
    write("help.txt", twoTopics);
    for (const auto& c : cases) {
        const Outcome pack = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(pack.status, 1) << what;
        EXPECT_NE(pack.err.find(c.err), std::string::npos) << what << ": " << pack.err;
    }
    EXPECT_EQ(read("keep.hlp"), "kept");
    EXPECT_EQ(read("bad.txt"), bad);
    EXPECT_EQ(read("help.txt"), twoTopics);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4)
        << "no temporary file is left behind";
}

TEST_F(TomeoPackTest, APackReplacesAnOldHelpFileAndKeepsItsPermissions) {
    write("help.hlp", "old");
    std::filesystem::permissions(path("help.hlp"), std::filesystem::perms(0640));
    const Outcome pack = packed(twoTopics);
    EXPECT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(read("help.hlp"), scrambled(twoTopicsCrLf));
    EXPECT_EQ(std::filesystem::status(path("help.hlp")).permissions(),
              std::filesystem::perms(0640));
}

TEST_F(TomeoPackTest, AFileLargerThanTomeoReadsIsRefused) {
    write("large.txt", twoTopics);
    // One byte past the limit. The file grows by zero bytes, which are an error in a text as well,
    // so the exact message shows that the size was the reason.
    std::filesystem::resize_file(path("large.txt"), memFile::maxLength + 1);
    const Outcome r = run({"check", "large.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tomeo-pack: cannot read 'large.txt': larger than 4 MB, the most Tomeo reads\n");
}

// Only regular files are read: a pipe without a writer blocked every command for ever.
TEST_F(TomeoPackTest, APipeIsNoFileToRead) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // Nothing opens the pipe for writing, so a command that simply opened it for reading would
    // hang the test instead of failing it.
    for (const QStringList& arguments :
         {QStringList{"dump", "pipe"}, QStringList{"unpack", "pipe"},
          QStringList{"search", "pipe", "0", "x"}, QStringList{"pack", "pipe", "out.hlp"}}) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 1) << arguments.join(' ').toStdString();
        EXPECT_NE(r.err.find("cannot read 'pipe': not a regular file"), std::string::npos) << r.err;
    }
}

// Tomeo tells the reader only that the file has a problem; the author learns where.
TEST_F(TomeoPackTest, ARefusedHelpFileIsExplainedWithItsLines) {
    write("broken.hlp", scrambled("#a A\r\ntext\r\n#b B\r\n#c C\r\nmore\r\n"));
    const char cut[] = "#a A\r\ntext\r\n#b B\r\n\0more\r\n";
    write("cut.hlp", scrambled(std::string(cut, sizeof cut - 1)));
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {{"dump", "broken.hlp"}, "broken.hlp:3: error: the topic has no text"},
        {{"search", "broken.hlp", "0", "x"}, "broken.hlp:3: error: the topic has no text"},
        {{"dump", "cut.hlp"}, "cut.hlp:4: error: a zero byte: Tomeo refuses the file"},
        {{"unpack", "cut.hlp"}, "cut.hlp:4: error: a zero byte: Tomeo refuses the file"},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // Unpack ends with status 1 for this file and still writes its text, so status and output are
    // checked separately.
    EXPECT_EQ(run({"unpack", "cut.hlp"}).out, std::string(cut, sizeof cut - 1))
        << "the whole text, also past its zero byte";
}

TEST_F(TomeoPackTest, CheckReportsProblemsWithTheirLinesAndRefusesOnlyErrors) {
    const struct {
        const char* what;
        const char* text;
        int status;
        const char* err;
    } cases[] = {
        {"a well made text", "#a Alpha\nSee Beta, alpha.\n#b Beta\nSee Alpha, beta.\n", 0, ""},
        {"a topic no reference reaches", "#a Alpha\nthe alpha\n#b Beta\nthe beta\n", 0,
         "help.txt:3: warning: no other topic refers to 'Beta'\n"},
        {"a topic only it refers to", "#a Alpha\nthe alpha\n#b Beta\nthe beta, see Beta\n", 0,
         "help.txt:3: warning: no other topic refers to 'Beta'\n"},
        {"a subject the index misses", "#a Alpha\nSee Beta.\n#b Beta\nSee Alpha.\n", 0,
         "help.txt:1: warning: the index search for 'alpha' does not find the topic: write the "
         "word in its text, after its first character\n"
         "help.txt:3: warning: the index search for 'beta' does not find the topic: write the "
         "word in its text, after its first character\n"},
        {"a head split by a line end",
         "#a Alpha\nSee the Beta\n  Gamma, alpha.\n#b Beta Gamma\nSee Alpha, beta.\n", 0,
         "help.txt:2: warning: 'Beta Gamma' is split by a line end, so it is no reference to "
         "its topic\nhelp.txt:4: warning: no other topic refers to 'Beta Gamma'\n"},
        {"an error", "#a Alpha\nSee #b, alpha.\n", 1,
         "help.txt:2: error: '#' in mid-line: it would begin a topic; '#' may only begin a "
         "topic line\n"},
    };
    for (const auto& c : cases) {
        write("help.txt", c.text);
        const Outcome check = run({"check", "help.txt"});
        EXPECT_EQ(check.status, c.status) << c.what;
        // The whole error text is compared, so a warning too many fails the case as well.
        EXPECT_EQ(check.err, c.err) << c.what;
        const Outcome pack = run({"pack", "help.txt", "help.hlp"});
        EXPECT_EQ(pack.status, c.status) << c.what;
    }
}

TEST_F(TomeoPackTest, HelpPrintsTheUsage) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tomeo-pack COMMAND FILE...\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("\n  pack TEXTFILE HLPFILE\n"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
}

} // namespace
