/*
 * Drives the client's dispatching code with an engine that only records: a test queues path
 * elements and results on it, starts a response pass through its respond pointer, and compares the
 * calls it noted, as text, with an exact list. The handlers of the Subs leave their own trace in
 * handled, so the two lists together show what a pass read and whom it called. The engine and
 * firstApp live as long as the process and are shared by the tests, which is why SetUp empties
 * both records. Applications that a test constructs last only as long as that test, so the numbers
 * Begin takes are counted afresh there.
 */
#include "client/AppAdmin.h"

#include "RecordingEngine.h"
#include "client/ClientLog.h"
#include "client/KorviClientApp.h"
#include "client/Statements.h"
#include "tests/support/StreamCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the handlers were called with, each as "name argument".
std::vector<std::string> handled;

// An empty argument still leaves the blank after the name, so the handler of a path's last element
// is expected as "end " and not "end".
void record(const char* name, const String& argument) {
    handled.push_back(std::string(name) + " " + argument.c_str());
}

// The program's first application, as the game is.
Appl firstApp("lifeapp");
// A Sub is not told its application: it belongs to the Appl constructed before it. This line must
// therefore stay below firstApp, since objects at namespace scope in one source file are
// constructed from top to bottom.
Sub firstInit("init", [](String argument) { record("init", argument); });

// The one engine of the process, as in the program; each test starts from a new record.
class Skeleton : public testing::Test {
protected:
    // The engine is static because the administrator keeps using it after a fixture is gone, and
    // gtest makes a new fixture for each test. Initiate runs only while the administrator holds
    // another engine. The records are emptied after it, so that nothing the initiation called
    // shows up in a test's list. The engine's path, results and refused are not reset here: a test
    // that depends on them sets them itself.
    void SetUp() override {
        static RecordingEngine engine;
        korvi = &engine;
        if (admin().engine() != korvi)
            admin().Initiate(korvi);
        korvi->calls.clear();
        korvi->runOK = true;
        handled.clear();
    }
    static AppAdmin& admin() { return AppAdmin::instance(); }
    // Runs a response pass over the path.
    void respondTo(std::deque<std::string> path) {
        // The path is in place before the pass starts, and the calls are cleared last, so that
        // afterwards they hold this pass alone. Going through respond takes the route the engine
        // itself would use.
        korvi->path = std::move(path);
        korvi->calls.clear();
        korvi->respond();
    }

    // Points to the static engine in SetUp and does not own it.
    RecordingEngine* korvi = nullptr;
};

// The order of the list is the point: the first pass, "run" and "results", is over before DoCanvas
// opens the canvas.
TEST_F(Skeleton, StartUpLogsInOrderNamesTheCanvasAndRunsTheFirstPass) {
    // Takes the callback away, so that the check of respond below holds only if RunClient installs
    // it again.
    korvi->SetResp(nullptr);
    StreamCapture clientLines(clientLog());
    RunClient(*korvi);
    EXPECT_EQ(korvi->calls,
              (std::vector<std::string>{
                  "Log KorviClient created", "Log Client admininistrator initiated",
                  "Log KorviClient main has initiated AppAdmin", "Clear", "SetTitle lifeapp",
                  "Log Client application begins: lifeapp", "run", "results", "DoCanvas"}));
    EXPECT_EQ(clientLines.str(), "\n------- Application begins: lifeapp\n");
    // The first pass has the path init, end, so the init handler gets "end", and no Sub here
    // answers to end itself.
    EXPECT_EQ(handled, std::vector<std::string>{"init end"});
    EXPECT_EQ(korvi->respond, &HandleResponse);
    ASSERT_NE(korvi->manager, nullptr);
    EXPECT_FALSE(korvi->manager()) << "the client has no manager";
}

// For the path a, b, end the handler of a gets "b", that of b gets "end", and that of end, with
// nothing after it, gets the empty text.
TEST_F(Skeleton, EachElementGoesToTheHandlerOfTheElementBeforeIt) {
    Appl paths("paths");
    Sub a("a", [](String argument) { record("a", argument); });
    Sub b("b", [](String argument) { record("b", argument); });
    Sub end("end", [](String argument) { record("end", argument); });
    // Applications are numbered from 0 in the order of construction, so the newest has the number
    // count - 1. Begin runs a pass of its own, hence the clearing of handled before the pass under
    // test.
    admin().Begin(admin().applicationCount() - 1);
    ASSERT_EQ(admin().current(), &paths);
    handled.clear();
    korvi->results = {"Script run OK", "more"};
    respondTo({"a", "b", "end"});
    EXPECT_EQ(handled, (std::vector<std::string>{"a b", "b end", "end "}));
    EXPECT_EQ(korvi->calls, (std::vector<std::string>{"run", "results"}))
        << "the path and the results are read to their ends";
}

TEST_F(Skeleton, TheSubConstructedLastAnswersAName) {
    Appl twice("twice");
    Sub first("x", [](String argument) { record("first", argument); });
    Sub silent("y", nullptr);
    Sub second("x", [](String argument) { record("second", argument); });
    // Both Subs named x belong to twice; the later one hides the earlier.
    EXPECT_EQ(twice.Find("x"), &second);
    EXPECT_EQ(twice.Find("y"), nullptr) << "a Sub without handler is never found";
    EXPECT_EQ(twice.Find("X"), nullptr) << "names are compared exactly";
    EXPECT_EQ(twice.Find("q"), nullptr);
    // Build takes the name from the Sub itself and not through Find, so a Sub without a handler
    // can still be the subject of a statement.
    kw::state.Build(silent);
    Complete("on");
    EXPECT_EQ(korvi->calls.back(), "RequestQ y  state on;") << "but it names a subpicture";
}

// With no application current, Begin still clears, sets a title and runs its pass. The second path
// starts with init, which firstApp would handle if it were still current; the empty record shows
// that it is not asked.
TEST_F(Skeleton, PathsWithoutACurrentApplicationAreStillReadToTheirEnd) {
    admin().Begin(-1);
    EXPECT_EQ(admin().current(), nullptr);
    EXPECT_EQ(korvi->calls[1], "SetTitle untitled");
    EXPECT_EQ(korvi->calls.back(), "results");
    respondTo({"init", "end"});
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(korvi->calls, (std::vector<std::string>{"run", "results"}));
}

TEST_F(Skeleton, ANumberBeyondTheApplicationsKeepsTheCurrentOne) {
    admin().Begin(0);
    ASSERT_EQ(admin().current(), &firstApp);
    // The first Begin has already recorded the same title, so it is cleared to prove that the
    // second one sets it again.
    korvi->calls.clear();
    // Valid numbers run from 0 to count - 1, so the count itself is the first one beyond them.
    admin().Begin(admin().applicationCount());
    EXPECT_EQ(admin().current(), &firstApp);
    EXPECT_EQ(korvi->calls[1], "SetTitle lifeapp");
}

TEST_F(Skeleton, AnApplicationThatEndsIsNoLongerCurrent) {
    {
        // Lives only in this block: its destruction must take it off the list and out of
        // current(), which would otherwise point to a dead object. The count of 1 left afterwards
        // is firstApp.
        Appl brief("brief");
        admin().Begin(admin().applicationCount() - 1);
        EXPECT_EQ(admin().current(), &brief);
    }
    EXPECT_EQ(admin().current(), nullptr);
    EXPECT_EQ(admin().applicationCount(), 1);
}

// state and unlink wait for Complete to bring their argument and send them. clear and print take
// none and go out from Build alone, with the blank before the semicolon kept.
TEST_F(Skeleton, StatementsAreTheSubsNameTwoBlanksTheKeywordAndTheArgument) {
    const Sub info("info", nullptr), x("x", nullptr);
    kw::state.Build(info);
    Complete("changed");
    kw::clear.Build(x);
    kw::print.Build(x);
    kw::unlink.Build(x);
    Complete("y");
    EXPECT_EQ(korvi->calls,
              (std::vector<std::string>{"RequestQ info  state changed;", "RequestQ x  clear ;",
                                        "RequestQ x  print ;", "RequestQ x  unlink y;"}));
}

TEST_F(Skeleton, EveryStatementKindHasItsWord) {
    const struct {
        const Type& type;
        const char* word;
    } kinds[] = {{kw::name, "name"},     {kw::vis, "vis"},       {kw::det, "det"},
                 {kw::pos, "pos"},       {kw::orient, "orient"}, {kw::scale, "scale"},
                 {kw::skew, "skew"},     {kw::persp, "persp"},   {kw::font, "font"},
                 {kw::colour, "colour"}, {kw::style, "style"},   {kw::render, "render"},
                 {kw::window, "window"}, {kw::state, "state"},   {kw::link, "link"},
                 {kw::poster, "poster"}, {kw::locate, "locate"}, {kw::circle, "circle"},
                 {kw::box, "box"},       {kw::text, "text"},     {kw::menu, "menu"},
                 {kw::image, "image"},   {kw::figure, "figure"}, {kw::key, "key"},
                 {kw::array, "array"},   {kw::prism, "prism"},   {kw::pyram, "pyram"},
                 {kw::basket, "basket"}, {kw::clear, "clear"},   {kw::unlink, "unlink"},
                 {kw::copy, "copy"},     {kw::print, "print"}};
    // The type's number is printed on failure, to tell which row of the table broke.
    for (const auto& kind : kinds)
        EXPECT_STREQ(kind.type.keyword().c_str(), kind.word) << kind.type.number;
}

// A handler's refused statement vanished: the pass read the engine's answer and dropped it.
TEST_F(Skeleton, ARefusedStatementIsLoggedWithTheEnginesAnswer) {
    // The pieces of an answer are joined as they come: "Unrecognised token: " and "   '256'" give
    // four blanks before the quote. With a statement to name, the log has "Refused: " and the
    // statement, then the answer indented by two blanks; without one, the answer stands alone. A
    // refused query is named by the text submitted, although refused is empty. Byte 1B is logged
    // as the four characters \x1B, in the statement and in the answer alike.
    const struct {
        const char* name;
        bool query; // Submit as a query; else a pass whose run the engine answers
        bool runOK;
        std::string refused;
        std::deque<std::string> results;
        std::string logged;
    } cases[] = {
        {"a good run", false, true, "", {"Script run OK"}, ""},
        {"a refused request",
         false,
         false,
         "B colour 256;",
         {"Unrecognised token: ", "   '256'", " when decoding colour"},
         "Refused: B colour 256;\n  Unrecognised token:    '256' when decoding colour\n"},
        {"its bytes escaped",
         false,
         false,
         "B \x1B;",
         {"Unrecognised token: ", "   '\x1B'"},
         "Refused: B \\x1B;\n  Unrecognised token:    '\\x1B'\n"},
        {"a run the structure test failed",
         false,
         false,
         "",
         {"Loop in picture structure"},
         "Loop in picture structure\n"},
        {"a good query", true, true, "", {"1.000j0.000k0.000"}, ""},
        {"a refused query",
         true,
         false,
         "",
         {"Unrecognised token: ", "   'a'"},
         "Refused: a;\n  Unrecognised token:    'a'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        korvi->runOK = c.runOK;
        korvi->refused = c.refused;
        korvi->results = c.results;
        // A new capture for each case, so that one case's lines cannot satisfy or spoil the next.
        StreamCapture clientLines(clientLog());
        if (c.query)
            Submit("a;", true);
        else
            respondTo({"end"});
        EXPECT_EQ(clientLines.str(), c.logged);
    }
}

TEST_F(Skeleton, SubmitQueriesOrQueuesAndPostPickPosts) {
    Submit("a;", true);
    Submit("b;", false);
    // The delay is recorded in thousandths: 0.2 becomes 200.
    PostPick(VX{-2, 3}, 0.2f);
    EXPECT_EQ(korvi->calls, (std::vector<std::string>{"Query a;", "RequestQ b;", "Post -2 3 200"}));
}

} // namespace
