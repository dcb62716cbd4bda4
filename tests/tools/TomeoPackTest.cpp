#include "tests/help/TomeoFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

using Outcome = ProgramRun;

class TomeoPackTest : public TomeoFixture {
protected:
    Outcome run(const QStringList& arguments) {
        return runProgram(TOMEO_PACK_PATH, arguments, dir.path());
    }

    std::string read(const std::string& name) {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    Outcome packed(const std::string& plain) {
        write("help.txt", plain);
        return run({"pack", "help.txt", "help.hlp"});
    }
};

const char* const twoTopics = "#intro Introduction\nWelcome\n#usage Usage\nSee Introduction.\n";
const char* const twoTopicsCrLf =
    "#intro Introduction\r\nWelcome\r\n#usage Usage\r\nSee Introduction.\r\n";

TEST_F(TomeoPackTest, PackScramblesWithCrLfLineEndsAndUnpackGivesThemBack) {
    for (const char* plain : {twoTopics, twoTopicsCrLf}) {
        const Outcome pack = packed(plain);
        EXPECT_EQ(pack.status, 0) << pack.err;
        EXPECT_EQ(read("help.hlp"), scrambled(twoTopicsCrLf));
        const Outcome unpack = run({"unpack", "help.hlp"});
        EXPECT_EQ(unpack.status, 0) << unpack.err;
        EXPECT_EQ(unpack.out, twoTopicsCrLf);
    }
}

TEST_F(TomeoPackTest, DumpListsTopicsAndCrossReferences) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    const Outcome dump = run({"dump", "help.hlp"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, "topics 2\n0 intro Introduction\n1 usage Usage\n  xref 0 at 4\n");
}

TEST_F(TomeoPackTest, SearchPrintsThePosition) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    const struct {
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"1", "introduction"}, "4\n"},
        {{"1", "Introduction"}, "0\n"},
        {{"1", "Introduction", "--case"}, "4\n"},
        {{"1", "troduction", "--case"}, "0\n"},
    };
    for (const auto& c : cases) {
        const Outcome search = run(QStringList{"search", "help.hlp"} + c.arguments);
        EXPECT_EQ(search.status, 0) << search.err;
        EXPECT_EQ(search.out, c.out) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(TomeoPackTest, RefusedFilesAndUsageErrorsHaveTheirOwnExitStatus) {
    ASSERT_EQ(packed(twoTopics).status, 0);
    const struct {
        QStringList arguments;
        int status;
        const char* err;
    } cases[] = {
        {{"dump", "missing.hlp"}, 1, "information: The help file 'missing.hlp' cannot be opened."},
        {{"unpack", "missing.hlp"}, 1, "cannot read 'missing.hlp'"},
        {{"pack", "missing.txt", "out.hlp"}, 1, "cannot read 'missing.txt'"},
        {{"dump", "help.txt"}, 1, "error: There was a problem opening the help file."},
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
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(name);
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

TEST_F(TomeoPackTest, AMalformedTextIsRefusedAndNothingIsWritten) {
    const Outcome pack = packed("#a A\n#b B\ntext\n");
    EXPECT_EQ(pack.status, 1);
    EXPECT_NE(pack.err.find("no help text; nothing written"), std::string::npos) << pack.err;
    EXPECT_FALSE(std::ifstream(path("help.hlp")).good());
}

TEST_F(TomeoPackTest, HelpPrintsTheUsage) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: tomeo-pack pack TEXTFILE HLPFILE", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

} // namespace
