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

// An array of the given size with random cells, as the Life game sends each step; sparse, most
// of them have no colour, as in the game's grid lines.
std::string arrayOf(PictureMaker& maker, int rows, int columns, bool sparse) {
    std::string text = maker.chance(4) ? "root + array" : "A array";
    for (int row = 0; row < rows; ++row) {
        text += " '";
        for (int column = 0; column < columns; ++column)
            text += sparse && !maker.chance(6) ? '.' : "WNBRw"[maker.between(0, 4)];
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
        checked.run({"root + link A;"});
        // Arrays of one size, small or with so many cells that most differ from step to step.
        const bool large = maker.chance(2), sparse = maker.chance(3);
        const int rows = large ? 10 : 5, columns = large ? 12 : 6;
        for (int step = 1; step <= runs && checked.difference.empty(); ++step) {
            const Statements statements = maker.chance(2)
                                              ? Statements{arrayOf(maker, rows, columns, sparse)}
                                              : maker.statements(1, 3);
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

// Random pictures and runs as above: after every run, picks on points all over the canvas
// that skip what the last presentation found out of their reach answer as picks that test
// every subpicture and primitive.
TEST(PickReach, APickThatSkipsWhatLiesFarAnswersAsOneThatTestsEverything) {
    constexpr unsigned pictures = 250;
    constexpr int runs = 6;
    constexpr int picksPerRun = 16;
    int hits = 0, picks = 0;
    for (unsigned seed = 1; seed <= pictures; ++seed) {
        PictureMaker maker(seed, PictureMaker::Numbers::onCanvas);
        CheckedEngine checked;
        Statements statements = maker.statements();
        for (int step = 0; step <= runs && checked.difference.empty(); ++step) {
            checked.run(statements);
            for (int i = 0; i < picksPerRun && checked.difference.empty(); ++i, ++picks) {
                checked.engine.pick(Pick(VX{maker.between(0, W - 1), maker.between(0, H - 1)}));
                hits += checked.engine.nextResponse() == "end" ? 0 : 1;
                checked.engine.stopDrag();
            }
            ASSERT_EQ(checked.difference, "")
                << "seed " << seed << ", step " << step << ":" << listed(statements);
            statements = maker.statements(1, 3);
        }
    }
    // Picks that hit nothing would show nothing of the reach.
    EXPECT_GT(hits, picks / 10);
}

// Picks at the edges of reach, where a shape hits beyond the rectangle of its points: near a
// circle's outline or a line, and anywhere on the line of a box flattened into it.
TEST(PickReach, HitsBeyondTheRectangleOfTheShapesPointsAreKept) {
    struct Case {
        const char* name;
        const char* statement;
        VX pick;
        const char* path;
    };
    const Case cases[] = {
        {"beside a circle", "A pos 80j60, circle 20;", VX{57, 62}, "root / A / -0.996j0.087 / "},
        {"beside a line", "A figure 20j60 140j60;", VX{80, 65}, "root / A / 0 / "},
        {"on the line of a flat box", "A pos 40j60, box 10j0;", VX{150, 60}, "root / A / 0 1 / "},
        {"on a line longer than the next", "A text 20j60 'Long line' 'x';", VX{70, 55},
         "root / A / 8j0 / "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedEngine checked;
        checked.run({"root window 0j0 160j120, link A;", c.statement});
        checked.engine.pick(Pick(c.pick));
        std::string path;
        for (String value = checked.engine.nextResponse(); !(value == "end");
             value = checked.engine.nextResponse())
            path += std::string(value.c_str()) + " / ";
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(checked.difference, "");
    }
}

// What a run changes decides what is drawn again: one cell of a large array, or nothing. The
// array's first drawing changed most of the image, so the run after it draws everything at
// once; the runs after that draw only what changed.
TEST(IncrementalPresentation, DrawsAgainOnlyWhatARunChanged) {
    struct Case {
        const char* name;
        const char* change;
        QRect drawn;
    };
    const Case cases[] = {
        {"one cell of an array", "A array 'BW' 'WB';", QRect(80, 0, 80, 60)},
        {"the same cells again", "A array 'BW' 'WW';", QRect()},
        {"the background", "root colour 1 2 3;", QRect(0, 0, W, H)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedEngine checked;
        checked.run({"root link A;", "A array 'WW' 'WW';"});
        checked.run({"A array 'BW' 'WW';"});
        EXPECT_EQ(checked.engine.presented(), QRegion(0, 0, W, H)) << "after most changed";
        checked.run({c.change});
        EXPECT_EQ(checked.engine.presented(), QRegion(c.drawn));
        EXPECT_EQ(checked.difference, "");
    }
}

} // namespace
