#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"
#include "tests/support/PictureMaker.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QImage>

namespace {

constexpr int W = 160;
constexpr int H = 120;

// An engine that draws only what changed and checks every presentation against the whole
// picture drawn on the image as it was; a difference is kept, not aborted on.
class CheckedEngine {
public:
    CheckedEngine() {
        engine.setCanvas(std::make_unique<Canvas>(W, H));
        engine.setPresenting(Engine::Presenting::checked);
        engine.setMismatchReport([this](const std::string& d) { difference = d; });
        engine.clear();
        engine.present(false);
    }

    // Runs each statement on its own, as a refused one stops a queue, then presents.
    void run(const Statements& statements) {
        for (const std::string& statement : statements) {
            engine.queueRequest(statement.c_str());
            engine.runRequests();
        }
        engine.present(false);
    }

    Engine engine;
    std::string difference;
};

std::string listed(const Statements& statements) {
    std::string text;
    for (const std::string& statement : statements)
        text += "\n  " + statement;
    return text;
}

// An array of the same size as before with other cells, as the Life game sends each step.
std::string sameSizeArray(PictureMaker& maker) {
    std::string text = maker.chance(2) ? "A array" : "root + array";
    for (int row = 0; row < 5; ++row) {
        text += " '";
        for (int column = 0; column < 6; ++column)
            text += "WNBRw"[maker.between(0, 4)];
        text += "'";
    }
    return text + ";";
}

// A press that may hit a draggable primitive, moves and a release.
void dragSomewhere(PictureMaker& maker, Engine& engine) {
    engine.pick(Pick(VX{maker.between(0, W - 1), maker.between(0, H - 1)}));
    for (int move = maker.between(0, 3); move > 0; --move)
        engine.dragTo(VX{maker.between(0, W - 1), maker.between(0, H - 1)});
    engine.stopDrag();
}

// Random pictures of every keyword, changed by random runs with drags between them: after
// every run the pixels drawn where the picture changed are those of the whole picture.
TEST(IncrementalPresentation, DrawsThePixelsOfTheWholePictureAfterEveryRun) {
    constexpr unsigned pictures = 250;
    constexpr int runs = 12;
    for (unsigned seed = 1; seed <= pictures; ++seed) {
        PictureMaker maker(seed, PictureMaker::Numbers::onCanvas);
        CheckedEngine checked;
        checked.run(maker.statements());
        for (int step = 1; step <= runs && checked.difference.empty(); ++step) {
            const Statements statements =
                maker.chance(3) ? Statements{sameSizeArray(maker)} : maker.statements(1, 3);
            checked.run(statements);
            ASSERT_EQ(checked.difference, "")
                << "seed " << seed << ", step " << step << ":" << listed(statements);
            if (maker.chance(4))
                dragSomewhere(maker, checked.engine);
        }
    }
}

// The check itself: pixels drawn behind the engine's back, where a run changes nothing, are
// not what the whole picture draws there.
TEST(IncrementalPresentation, TheCheckFindsPixelsTheWholePictureWouldDrawOtherwise) {
    CheckedEngine checked;
    checked.run({"root box 10j10;"});
    checked.engine.canvas()->fillRect(rgb(1, 2, 3), VRect{100, 80, 120, 100});
    checked.run({"root + box 20j20;"});
    EXPECT_NE(checked.difference, "");
}

// What a run changes decides what is drawn again: one cell of a large array, or nothing.
TEST(IncrementalPresentation, DrawsAgainOnlyWhatARunChanged) {
    struct Case {
        const char* name;
        const char* change;
        QRect drawn;
    };
    const Case cases[] = {
        {"one cell of an array", "A array 'WW' 'WB';", QRect(80, 0, 80, 60)},
        {"the same cells again", "A array 'WW' 'WW';", QRect()},
        {"the background", "root colour 1 2 3;", QRect(0, 0, W, H)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedEngine checked;
        checked.run({"root link A;", "A array 'WW' 'WW';"});
        checked.run({c.change});
        EXPECT_EQ(checked.engine.presented(), QRegion(c.drawn));
        EXPECT_EQ(checked.difference, "");
    }
}

} // namespace
