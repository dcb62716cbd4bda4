/*
 * Plays the user of the game of Life by feeding its handlers response paths, a menu item, a board
 * cell or a timer pick, and compares the statements they send, as text, with texts built by
 * arrayWith and info. Only queued requests and posted picks are compared; the engine's other calls
 * are filtered out. The game's state lies in the globals currentGame and lifeBoard and carries
 * over from one pass to the next within a test, so the order of the picks matters. SetUp starts
 * the game afresh, which needs the script lifeapp.kvm in the working folder.
 */
#include "ClientTestSupport.h"
#include "RecordingEngine.h"
#include "client/AppAdmin.h"
#include "client/LifeGame.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// The game's handlers against a recording engine: what each response makes the game send.
class LifeStatements : public testing::Test {
protected:
    // Each test has its own engine, so the administrator must be given the new one before Begin
    // calls it. currentGame is emptied before Begin too, since the game's init shows its name and
    // move.
    void SetUp() override {
        AppAdmin::instance().Initiate(&korvi);
        currentGame = Game{};
        AppAdmin::instance().Begin(0);
    }
    // What a response pass over the path sent: requests and posted picks.
    std::vector<std::string> respondTo(std::deque<std::string> path) {
        korvi.path = std::move(path);
        korvi.calls.clear();
        HandleResponse();
        std::vector<std::string> sent;
        // rfind from position 0 can match only at the start, so this is a test for the prefix. It
        // drops calls such as "run" and "results".
        std::copy_if(korvi.calls.begin(), korvi.calls.end(), std::back_inserter(sent),
                     [](const std::string& call) {
                         return call.rfind("RequestQ ", 0) == 0 || call.rfind("Post ", 0) == 0;
                     });
        return sent;
    }
    // A handler gets the element after its own, so menu1 is called with the item; in the same way
    // board gets the cell and timer gets "trig".
    std::vector<std::string> menu(const char* item) {
        return respondTo({"root", "menu1", item, "end"});
    }
    std::vector<std::string> pick(const char* cell) {
        return respondTo({"root", "board", cell, "end"});
    }
    std::vector<std::string> trig() { return respondTo({"root", "timer", "trig", "end"}); }

    RecordingEngine korvi;
    // Takes over the client's messages from before SetUp until the fixture ends, so no message box
    // can halt a test.
    MessageRecorder messages;
};

// Builds the whole board statement: 40 quoted rows of 40 letters, n for a live cell and w for a
// dead one, with row y = 0 first. The cell {3, 5} is thus the fourth letter of the sixth row.
std::string arrayWith(const std::vector<std::pair<int, int>>& live) {
    std::string text = "RequestQ board  array ";
    for (int y = 0; y < 40; ++y) {
        text += y == 0 ? "\"" : " \"";
        for (int x = 0; x < 40; ++x)
            text += std::count(live.begin(), live.end(), std::pair{x, y}) ? 'n' : 'w';
        text += '"';
    }
    return text + ";";
}

// The three statements that follow a change, with the menu at rest. A test that expects a run to
// go on has to replace the word normal itself.
std::string info(const std::string& name, int move, bool changed) {
    return "RequestQ info  text \"Game: " + name + "\" \"move " + std::to_string(move) +
           "\";\nRequestQ info  state " + (changed ? "changed;" : "unchanged;") +
           "\nRequestQ menu1  state normal;";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The script in the working folder, after its first line.
std::string scriptStatements() {
    std::ifstream file("lifeapp.kvm", std::ios::binary);
    std::string header;
    std::getline(file, header);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(LifeStatements, InitRunsTheScriptThenShowsTheEmptyBoard) {
    korvi.calls.clear();
    AppAdmin::instance().Begin(0);
    // An ASSERT, because the indexes below would reach outside a shorter list. Calls 6 to 9 are
    // the board statement and the three of info.
    ASSERT_EQ(korvi.calls.size(), 12u);
    EXPECT_EQ(korvi.calls[1], "SetTitle lifeapp");
    EXPECT_EQ(korvi.calls[3], "SquareCanvas") << "the script draws in a square window";
    EXPECT_EQ(korvi.calls[4], "Query " + scriptStatements()) << "the script, run at once";
    const std::vector<std::string> shown(korvi.calls.begin() + 6, korvi.calls.begin() + 10);
    EXPECT_EQ(joined(shown), arrayWith({}) + "\n" + info("", 0, true));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LifeStatements, EachCommandSendsWhatItChanged) {
    // A pick turns its cell over: the first sets 3j5, the second clears it again.
    EXPECT_EQ(joined(pick("3j5")), arrayWith({{3, 5}}) + "\n" + info("", 0, true));
    EXPECT_EQ(joined(pick("3j5")), arrayWith({}) + "\n" + info("", 0, true));
    EXPECT_EQ(joined(menu("Step")), info("", 1, false)) << "an empty board: no board statement";
    // Columns run from 0 to 39, so 40 is the first one outside. The move stays at 1 from the Step
    // before.
    EXPECT_EQ(joined(pick("40j2")), info("", 1, false)) << "off the board: nothing changed";
    EXPECT_EQ(joined(menu("Shift")), "RequestQ menu1  state Shift;");
    EXPECT_EQ(joined(menu("Clear")), arrayWith({}) + "\n" + info("", 0, true));
    EXPECT_EQ(joined(menu("Run10")), "RequestQ menu1  state Run10;\nPost -2 3 200");
    // The pick posted for Run10 is still on its way and will serve Run30 as well, so no second one
    // is posted.
    EXPECT_EQ(joined(menu("Run30")), "RequestQ menu1  state Run30;") << "one posted pick at a time";
    // Must be set before the menu call, which does not return while the modal dialog is open. The
    // timer fires in the dialog's own event loop and cancels it.
    QTimer::singleShot(0,
                       [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    std::string goesOn = arrayWith({}) + "\n" + info("", 0, true);
    goesOn.replace(goesOn.rfind("normal"), 6, "Run30");
    EXPECT_EQ(joined(menu("Games")), goesOn)
        << "the Game Manager, cancelled, and the board shown again with the run going on";
}

TEST_F(LifeStatements, TheInformationLineNamesTheGameAndItsMove) {
    currentGame.name = "glider";
    // The lone cell dies in the first step, so the thirteenth changes no cell and sends no board
    // statement: the information line comes first, at position 0. The move counts on over the
    // empty board.
    pick("1j1");
    for (int i = 0; i < 12; ++i)
        menu("Step");
    EXPECT_EQ(joined(menu("Step")).find("RequestQ info  text \"Game: glider\" \"move 13\";"), 0u);
}

// A quote in the name would end the literal and a backslash at its end would keep it open:
// the engine would refuse the pass's statements and the picture would stay as it was.
TEST_F(LifeStatements, AGameNameWithQuotesOrAFinalBackslashKeepsTheStatementWhole) {
    // Double quotes inside the name become single ones, and a final backslash gets a blank after
    // it, so that it no longer touches the closing quote. A backslash elsewhere stays as it is.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"say \"hi\"", "say 'hi'"}, {"C:\\", "C:\\ "}, {"a\\b 'c'", "a\\b 'c'"}};
    for (const auto& c : cases) {
        currentGame.name = c.name;
        EXPECT_EQ(joined(menu("Clear")), arrayWith({}) + "\n" + info(c.shown, 0, true)) << c.name;
    }
}

TEST_F(LifeStatements, StepKeepsThePatternAtGenerationZeroForReset) {
    // Three cells in a row turn upright and back with each generation. After three steps the row
    // stands upright, so only a real return to the kept pattern gives the expected board; after
    // two it would look right by itself.
    for (const char* cell : {"4j4", "5j4", "6j4"})
        pick(cell);
    menu("Step");
    menu("Step");
    menu("Step");
    EXPECT_EQ(joined(menu("Reset")),
              arrayWith({{4, 4}, {5, 4}, {6, 4}}) + "\n" + info("", 0, true));
    menu("Clear");
    menu("Step");
    EXPECT_EQ(joined(menu("Reset")), arrayWith({}) + "\n" + info("", 0, true))
        << "Clear then Step keeps the empty board";
}

TEST_F(LifeStatements, ShiftMovesThePatternOnTheNextBoardPickOnly) {
    for (const char* cell : {"10j10", "11j12", "12j14"})
        pick(cell);
    menu("Shift");
    // The middle cell 11j12 lands on the picked 20j20, and the others move with it by 9 columns
    // and 8 rows: 10j10 goes to 19j18 and 12j14 to 21j22.
    EXPECT_EQ(joined(pick("20j20")),
              arrayWith({{19, 18}, {20, 20}, {21, 22}}) + "\n" + info("", 0, true));
    EXPECT_EQ(joined(pick("20j20")), arrayWith({{19, 18}, {21, 22}}) + "\n" + info("", 0, true))
        << "the pick ended shift mode";
    menu("Shift");
    // The two cells left are too far apart to survive, so the board is empty when 30j30 is picked.
    // The cell comes alive only if the pick turns it over instead of shifting.
    menu("Step");
    pick("30j30");
    EXPECT_EQ(lifeBoard.Cell(30, 30), 1) << "Step ended shift mode too";
}

// Each posted pick asks for the next before its generation; the counter ends the run, or a
// still board, whose pick then puts the menu at rest (the last generation of a counted run
// did already).
TEST_F(LifeStatements, ARunComputesItsGenerationsAndStopsWhenTheBoardIsStill) {
    const std::vector<std::string> atRest = {"RequestQ menu1  state normal;"};
    // The row of three never comes to rest, so the counter ends its runs. The square of four and
    // the empty board do not change: one generation is computed to find that out, and the next
    // pick ends the run.
    const struct {
        const char* item;
        std::vector<std::pair<int, int>> pattern;
        int generations;
        std::vector<std::string> ending;
    } cases[] = {
        {"Run10", {{19, 20}, {20, 20}, {21, 20}}, 10, {}},
        {"Run30", {{19, 20}, {20, 20}, {21, 20}}, 30, {}},
        {"Run30", {{5, 5}, {6, 5}, {5, 6}, {6, 6}}, 1, atRest},
        {"Run10", {}, 1, atRest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        menu("Clear");
        for (const auto& [x, y] : c.pattern)
            pick((std::to_string(x) + "j" + std::to_string(y)).c_str());
        EXPECT_EQ(menu(c.item).back(), "Post -2 3 200");
        for (int g = 1; g <= c.generations; ++g) {
            const std::vector<std::string> sent = trig();
            ASSERT_EQ(sent.front(), "Post -2 3 100") << "generation " << g;
            // In a counted run the last generation itself puts the menu back to normal. On a still
            // board the item's name stays until the following pick.
            const bool over = g == c.generations && c.ending.empty();
            EXPECT_EQ(sent.back(),
                      std::string("RequestQ menu1  state ") + (over ? "normal" : c.item) + ";")
                << "generation " << g;
        }
        // The last generation has also posted a pick before computing, so one more arrives. It
        // computes nothing, as the unchanged generation number shows.
        EXPECT_EQ(trig(), c.ending) << "the run is over";
        EXPECT_EQ(lifeBoard.generation(), c.generations);
    }
    // The board is still the empty one of the last case, already known to be still and not cleared
    // since, so this time the first pick ends the run without a generation.
    EXPECT_EQ(joined(menu("Run10")), "RequestQ menu1  state Run10;\nPost -2 3 200");
    EXPECT_EQ(trig(), atRest) << "a still board computes nothing";
}

} // namespace
