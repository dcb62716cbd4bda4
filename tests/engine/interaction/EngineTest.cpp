/*
 * Checks what the engine tells its front ends besides the picture: how a popup choice joins the
 * path of the click before it, what the trace logs of it, and how a run reports a refused or
 * unfinished request. Clicks and choices are made directly on the engine, and the resulting path
 * is read as a client reads it.
 */
#include "EngineTestSupport.h"

#include <optional>
#include <string>

namespace {

std::string tenByTenBoard() {
    std::string statement = "board array";
    for (int row = 0; row < 10; ++row)
        statement += " '..........'";
    return statement + ";";
}

class Popups : public EngineTest {
protected:
    void SetUp() override { run({"root window 0j0 400j300, link board;", tenByTenBoard()}); }
};

TEST_F(Popups, AChoicePrefixesThePathOfItsRightClick) {
    engine.pick(Pick(VX{45, 31}));
    for (int read = 0; read < 3; ++read) // the client reads root, board, 1j1: all but its end
        engine.nextResponse();
    // The choice goes in front of the whole path, including the three values already read, so
    // reading starts again from the top.
    engine.choosePopup("buttons", "Run10");
    EXPECT_EQ(values(), "buttons | Run10 | root | board | 1j1 | end");
    engine.pick(Pick(VX{45, 31}));
    engine.choosePopup("buttons", "");
    EXPECT_EQ(values(), "root | board | 1j1 | end") << "an empty word changes nothing";
}

TEST_F(Popups, TraceShowsTheChoice) {
    LogCapture log;
    traceOn = true;
    engine.choosePopup("buttons", "Run10");
    // The flag lies outside the engine and would stay on for later tests.
    traceOn = false;
    EXPECT_NE(
        log.str().find("\n=========== Popup correlation ============\nPopup item buttons, Run10\n"),
        std::string::npos);
}

// What a run tells its front end beyond its results: which queued request stopped it, and
// whether its requests ended inside a statement.
TEST_F(EngineTest, ARunTellsWhereItStoppedAndWhetherItsLastStatementIsUnfinished) {
    const struct {
        std::vector<std::string> requests;
        // Counts queued requests from 0. The blank one is not queued, so the third string of the
        // second case is request 1.
        std::optional<int> refused;
        bool unfinished;
    } cases[] = {
        {{"A pos 1;", "  ", "B pos 2;"}, std::nullopt, false},
        {{"A pos 1;", "  ", "B pos 1j2k3 4j5;", "C;"}, 1, false},
        {{"A pos 1;", "B pos 2"}, std::nullopt, true},
        {{"A pos 1;", "B"}, std::nullopt, true},
        {{"A pos 1; /* open"}, std::nullopt, true},
        {{"A pos 1, ", "pos 2; # done"}, std::nullopt, false},
        {{"A pos 1", "pos 2;"}, 1, false},
    };
    // One engine serves all cases, so a statement or comment left open by one run must not reach
    // into the next.
    for (const auto& c : cases) {
        for (const std::string& request : c.requests)
            EXPECT_EQ(engine.queueRequest(request.c_str()), request != "  ") << "blank ignored";
        engine.runRequests();
        EXPECT_EQ(engine.refusedRequest(), c.refused) << c.requests.back();
        EXPECT_EQ(engine.endedInsideStatement(), c.unfinished) << c.requests.back();
    }
}

} // namespace
