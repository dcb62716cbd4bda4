#include "EngineTestSupport.h"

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
    while (engine.pathAhead().size() > 1) // the client reads it, all but its end
        engine.nextResponse();
    engine.choosePopup("buttons", "Run10");
    EXPECT_EQ(elements(),
              "link:buttons | popup:Run10 | link:root | link:board | array:1j1 | *:end");
    engine.pick(Pick(VX{45, 31}));
    engine.choosePopup("buttons", "");
    EXPECT_EQ(values(), "root | board | 1j1 | end") << "an empty word changes nothing";
}

TEST_F(Popups, TraceShowsTheChoice) {
    LogCapture log;
    traceOn = true;
    engine.choosePopup("buttons", "Run10");
    traceOn = false;
    EXPECT_NE(
        log.str().find("\n=========== Popup correlation ============\nPopup item buttons, Run10\n"),
        std::string::npos);
}

} // namespace
