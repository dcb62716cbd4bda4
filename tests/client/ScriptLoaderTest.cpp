/*
 * Loads small script files through LoadScript into a real KVIfc and checks what came of them. The
 * fixture makes its engine the one AppAdmin uses, clears it and writes the files; a test then
 * compares up to three traces: the texts the message recorder collected, the lines captured from
 * the client log, and the subpictures the engine lists. That list shows how far a script ran,
 * since statements that were reached leave their names in it. Messages and subpictures add up over
 * several loads within one test.
 */
#include "client/ScriptLoader.h"

#include "ClientTestSupport.h"
#include "client/AppAdmin.h"
#include "client/ClientLog.h"
#include "client/KVIfcEngine.h"
#include "korvi/KVIfc.h"
#include "korvi/Tomeo.h"
#include "tests/support/StreamCapture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Scripts loaded into a cleared engine, as the game's first response pass does.
class LoadScriptTest : public testing::Test {
protected:
    void SetUp() override {
        // AppAdmin's instance outlives the fixture while the engine does not, so a test has to
        // hand over its own engine before it loads or submits anything.
        AppAdmin::instance().Initiate(&engine);
        korvi.Clear();
    }
    void TearDown() override {
        for (const std::string& file : written)
            std::remove(file.c_str());
    }

    // A file of this test's own in the working folder, which tests share.
    String scriptFile(const std::string& content) {
        // The number of files written so far keeps names apart within a test: the first file of
        // AMissingFileIsNoScript would end in "0.kvm", the next in "1.kvm".
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 std::to_string(written.size()) + ".kvm";
        // Binary mode keeps "\r\n" and zero bytes as the test wrote them. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before
        // LoadScript opens it.
        std::ofstream(name, std::ios::binary) << content;
        written.push_back(name);
        return name.c_str();
    }
    // The subpicture names, newest first.
    std::vector<std::string> subpictures() {
        // ListSubpix puts the names in the result queue, whose end is an empty text; reading up to
        // it leaves nothing behind for the next query.
        korvi.ListSubpix();
        std::vector<std::string> names;
        for (String name = korvi.ResultQ(); name.Length() > 0; name = korvi.ResultQ())
            names.push_back(name.c_str());
        return names;
    }
    // Runs an empty pass, which the engine reports on.
    void runPass() {
        // Reading the response path past its end is what makes the engine run the statements
        // queued by RequestQ, so RunOK answers for them only after this loop.
        while (korvi.ResponseQ().Length() > 0) {
        }
    }

    // Must stay declared before engine, which is constructed from it.
    KVIfc korvi;
    KVIfcEngine engine{korvi};
    MessageRecorder messages;
    std::vector<std::string> written;
};

TEST_F(LoadScriptTest, OnlyTheFirst17CharactersOfTheFirstLineMakeAScript) {
    const struct {
        const char* content;
        bool script;
    } cases[] = {
        {"Korvi script file\n", true},
        {"Korvi script file, version 2\nA colour red;\n", true},
        {"Korvi script file\r\nA colour red;\r\n", true},
        {"korvi script file\nA colour red;\n", false},
        {"Korvi script fil\nA colour red;\n", false},
        {"Korvi script", false},
        {"", false},
        {"A colour red;\nKorvi script file\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // The recorder and the engine serve all the cases, so the messages are emptied for each
        // one, while the log capture lives for a single turn of the loop.
        messages.shown.clear();
        StreamCapture clientLines(clientLog());
        const String path = scriptFile(c.content);
        LoadScript(path);
        const std::string name = path.c_str();
        EXPECT_EQ(messages.shown, c.script
                                      ? std::vector<std::string>{}
                                      : std::vector<std::string>{"error: File '" + name +
                                                                 "' is not a Korvi input file"});
        EXPECT_EQ(clientLines.str(), c.script ? "Korvi Script file '" + name + "' opened\n" : "");
    }
    // The engine is not cleared between cases: A is made by the second script and named again by
    // the third, yet is listed once.
    EXPECT_EQ(subpictures(), (std::vector<std::string>{"A", "root"}));
}

TEST_F(LoadScriptTest, AMissingFileIsNoScript) {
    LoadScript("lifeapp-missing.kvm");
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "error: File 'lifeapp-missing.kvm' is not a Korvi input file"});
}

// A zero byte ended the script there without a word, and the statements after it were lost.
TEST_F(LoadScriptTest, AZeroByteIsToldWithItsLineAndNothingRuns) {
    const String path =
        scriptFile("Korvi script file\nA colour red;\nB col\0our;\nC colour red;\n"s);
    LoadScript(path);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"error: File '" + std::string(path.c_str()) +
                                       "' holds a zero byte on line 3; it was not run."});
    EXPECT_EQ(subpictures(), std::vector<std::string>{"root"});
}

TEST_F(LoadScriptTest, AFileLargerThanAScriptMayBeIsRefusedUnread) {
    const String path = scriptFile("Korvi script file\nA colour red;\n");
    // Growing the file fills it with zero bytes behind a valid heading, so the message also shows
    // that the size is judged before the content.
    std::filesystem::resize_file(path.c_str(), memFile::maxLength + 1);
    LoadScript(path);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"error: File '" + std::string(path.c_str()) +
                                       "' is larger than 4 MB, the most a Korvi input file may "
                                       "hold; it was not run."});
    EXPECT_EQ(subpictures(), std::vector<std::string>{"root"});
}

// Before the pass ends: the game's own statements rely on the script's subpictures.
TEST_F(LoadScriptTest, TheStatementsRunAtOnce) {
    // A blank line and a statement spread over two lines are both accepted. B's link makes C as
    // well, after B itself, hence C is listed first.
    LoadScript(scriptFile("Korvi script file\nA colour red;\n\nB link C,\n colour blue;\n"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(subpictures(), (std::vector<std::string>{"C", "B", "A", "root"}));
}

// The last statement was lost without a word.
TEST_F(LoadScriptTest, ALastLineWithoutLineEndIsNotRunAndTheUserIsWarned) {
    // The semicolon does not save the last statement; only a line end would. A, on a complete
    // line, still runs.
    const String path = scriptFile("Korvi script file\nA colour red;\nD colour\x1B;");
    LoadScript(path);
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "other: The last line of file '" + std::string(path.c_str()) +
                                  "' has no line end and was not run:\nD colour\\x1B;"});
    EXPECT_EQ(subpictures(), (std::vector<std::string>{"A", "root"}));
}

TEST_F(LoadScriptTest, RefusedStatementsAreToldAndLoggedAndStopTheScript) {
    const String path =
        scriptFile("Korvi script file\nA colour red;\nB colour 256;\nC colour blue;\n");
    StreamCapture clientLines(clientLog());
    LoadScript(path);
    EXPECT_EQ(clientLines.str(), "Korvi Script file '" + std::string(path.c_str()) +
                                     "' opened\nRefused: the script of file '" +
                                     std::string(path.c_str()) +
                                     "'\n  Unrecognised token:    '256'\n");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"error: Invalid script detected in file '" +
                                                       std::string(path.c_str()) +
                                                       "'.\nUnrecognised token:    '256'"});
    // B is listed because its name was taken in before its colour 256 was refused; C, after the
    // refusal, was never reached.
    EXPECT_EQ(subpictures(), (std::vector<std::string>{"B", "A", "root"}));
}

// The engine's answer quotes the refused token, which the message box showed raw.
TEST_F(LoadScriptTest, TheRefusalShowsTheScriptsBytesEscaped) {
    // Only the escape byte is the refused token; "[2J" does not appear in the answer.
    const String path = scriptFile("Korvi script file\nA colour \x1B[2J;\n");
    LoadScript(path);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"error: Invalid script detected in file '" +
                                                       std::string(path.c_str()) +
                                                       "'.\nUnrecognised token:    '\\x1B'"});
}

// The verdict read after loading is the script's own, never that of the run before it.
TEST_F(LoadScriptTest, AnEarlierRunsVerdictIsNotTheScripts) {
    korvi.RequestQ("A colour 256;");
    runPass();
    ASSERT_FALSE(korvi.RunOK());
    LoadScript(scriptFile("Korvi script file\nB colour red;\n"));
    EXPECT_TRUE(messages.shown.empty());

    // With nothing queued the pass succeeds, which sets a good verdict before the bad script, the
    // reverse of the case above.
    runPass();
    ASSERT_TRUE(korvi.RunOK());
    LoadScript(scriptFile("Korvi script file\nB colour 256;\n"));
    EXPECT_EQ(messages.shown.size(), 1u);
    // The run before this one was refused, so a verdict carried over would raise the count to 2.
    LoadScript(scriptFile("Korvi script file\n"));
    EXPECT_EQ(messages.shown.size(), 1u) << "an empty script is sound";
}

// The real engine tells which of a pass's statements it refused; the script's own statements
// run before the game's queue them.
TEST_F(LoadScriptTest, APassLogsTheStatementItsRunRefused) {
    Submit("A colour red;", false);
    Submit("B colour 256;", false);
    // Capturing begins after both Submit calls, so the text compared is what HandleResponse logs:
    // B's statement alone, although A's was in the same pass.
    StreamCapture clientLines(clientLog());
    HandleResponse();
    EXPECT_EQ(clientLines.str(), "Refused: B colour 256;\n  Unrecognised token:    '256'\n");
}

} // namespace
