/*
 * Checks what a walk over a picture leaves on the canvas, in the walk's state and in the log. Most
 * tests build a picture with run(), draw it with present() and count or sample canvas pixels. The
 * tests of det and of markers skip the picture: they create a PresentState on a Walk and hand
 * single parameters to presentItem(). run() works on the picture already there, so loops that
 * build one picture per case must clear what the last case set.
 */
#include "engine/presentation/Walk.h"

#include "PictureTestSupport.h"
#include "engine/model/Par.h"
#include "engine/presentation/PresentState.h"

#include <string>
#include <vector>

namespace {

using Walking = PictureTest;

// The 10.9 × 10.9 window at scale 2 about (100, 100) keeps half sides of 10 pixels.
TEST_F(Walking, APictureFromStatementsIsPresentedThroughItsWindows) {
    run({"root window 0j0 200j150, colour 200 200 255, link board;",
         "board pos 50j50, window 5.45j5.45, colour red, array 'R';"});
    present();
    EXPECT_EQ(count(red), 20 * 20);
    // Equal to the count over the whole canvas, so no red pixel lies outside columns and rows 90
    // to 109.
    EXPECT_EQ(count(red, 90, 90, 110, 110), 20 * 20);
    EXPECT_TRUE(is(0, 0, rgb(200, 200, 255)));
    EXPECT_TRUE(is(W - 1, H - 1, rgb(200, 200, 255)));
}

TEST_F(Walking, CanvasRowZeroIsTheLowestUnlessTheYTurnIsOff) {
    run({"root window 0j0 400j300, colour black, link P;", "P colour red, figure 10j20;"});
    present();
    EXPECT_EQ(image().pixel(10, H - 1 - 20), qtColour(red));
    canvas.setYUp(false);
    present();
    EXPECT_EQ(image().pixel(10, 20), qtColour(red));
    // One pixel in all: the second present() has painted over the point the first one left at the
    // mirrored row.
    EXPECT_EQ(count(red), 1);
}

TEST_F(Walking, VisibilityFollowsTheInheritedState) {
    struct Case {
        std::string statements;
        bool shown;
    };
    // The list is matched against the state handed down from above: in the fourth case C's own
    // state edit comes too late to show it. A det list has no effect on drawing.
    const Case cases[] = {
        {"C vis edit;", false},
        {"root state edit; C vis edit;", true},
        {"root state busy; C vis on edit;", true},
        {"C vis edit, state edit;", false},
        {"C det edit;", true},
    };
    for (const Case& c : cases) {
        // Without a new picture, a root state set by one case would still be inherited in the
        // next.
        space.subpics.Clear();
        space.root = space.newSubPic("root");
        run({"root window 0j0 400j300, colour black, link C;", "C colour red, array 'R';",
             c.statements});
        present();
        EXPECT_EQ(count(red) == W * H, c.shown) << c.statements;
    }
}

TEST_F(Walking, AnEmptyVisListHides) {
    run({"root window 0j0 400j300, colour black, link C;", "C colour red, array 'R';"});
    space.findSubPic("C")->param<VisPar>();
    present();
    EXPECT_EQ(count(red), 0);
}

TEST_F(Walking, DetGatesOnlyPicks) {
    struct Case {
        bool correlating;
        const char* state;
        bool skips;
    };
    // A true result from presentItem() means that the subpicture is skipped. The list holds only
    // edit, so busy fails it, but only in a picking walk.
    const Case cases[] = {{false, "busy", false}, {true, "busy", true}, {true, "edit", false}};
    DetPar det;
    det.value.Add("edit");
    for (const Case& c : cases) {
        Walk walk = c.correlating ? picking(VX{}) : drawing();
        PresentState s(walk);
        const String state = c.state;
        s.setState(state);
        EXPECT_EQ(presentItem(det, s), c.skips) << c.correlating << " " << c.state;
    }
}

TEST_F(Walking, AnEmptyWindowEndsItsSubpicture) {
    run({"root window 0j0 0j5, colour blue, array 'R';"});
    present();
    // The window has no width, so the array covers nothing; the blue is the background in the
    // root's colour.
    EXPECT_EQ(count(blue), W * H) << "the canvas is still opened";
    space.root->clear();
    run({"root window 0j0 400j300, link C;", "C window 0j0 0j10, colour red, array 'R';"});
    present();
    EXPECT_EQ(count(red), 0);
}

TEST_F(Walking, MarkerMatrices) {
    struct Case {
        const char* style;
        int cells;
        VX set, unset;
    };
    // The point is a filled 5 × 5 block. The cross is the two diagonals of the 7 × 7 matrix, which
    // share their centre: 7 + 7 − 1 = 13.
    const Case cases[] = {{"point", 25, {1, 5}, {0, 3}},
                          {"diamond", 12, {3, 0}, {3, 3}},
                          {"cross", 13, {0, 6}, {3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Walk walk = drawing();
        PresentState s(walk);
        // The marker's set cells take the state's colour, so it has to be set before the style is
        // presented.
        s.colour = red;
        StylePar style(GStyle::fromWord(c.style, StyleUse::line));
        EXPECT_FALSE(presentItem(style, s));
        ASSERT_NE(s.marker, nullptr);
        int cells = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                cells += s.marker->at(x, y) == red;
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(s.marker->at(c.set.x, c.set.y), red);
        EXPECT_EQ(s.marker->at(c.unset.x, c.unset.y), colourNone);
        StylePar plain(GStyle::fromWord("dot", StyleUse::line));
        presentItem(plain, s);
        EXPECT_EQ(s.marker, nullptr);
    }
}

// Links are walked before a subpicture's own primitives; a linked subpicture's markers must
// not recolour them.
TEST_F(Walking, MarkersKeepTheColourOfTheirOwnSubpicture) {
    run({"root window 0j0 400j300, colour black, link P;",
         "P colour red, style point, link Q, figure 100j100 200j200;",
         "Q colour blue, style point, figure 300j100 300j200;"});
    present();
    // Two points of 25 pixels each; no line is drawn between them.
    EXPECT_EQ(count(red), 50);
    EXPECT_EQ(count(blue), 50);
    EXPECT_EQ(count(red, 98, 97, 103, 102), 25) << "columns x − 2 .. x + 2, rows y − 3 .. y + 1";
}

TEST_F(Walking, ColourBlendsWithTheInheritedOneAndPercentagesMergeIntoTheCanvas) {
    struct Case {
        std::string root, child;
        ColourValue fill;
    };
    // Halves are rounded down: 255 becomes 127. The percentage result is joined to the canvas bit
    // by bit, not added: 100 | 28 is 124, where a sum would give 128.
    const Case cases[] = {
        {"colour red", "colour blue blend, render solid", rgb(127, 0, 127)},
        {"colour red", "colour blue, render solid", blue},
        {"colour black", "colour 200 100 50, render 50", rgb(100, 50, 25)},
        {"colour 28 0 0", "colour 200 100 50, render 50", rgb(100 | 28, 50, 25)},
        {"colour black", "colour red, render 50 blue", rgb(0, 0, 127)},
    };
    for (const Case& c : cases) {
        run({"root window 0j0 400j300, " + c.root + ", link C;",
             "C pos 200j150, " + c.child + ", box 50;"});
        present();
        EXPECT_EQ(at(200, 150), qtColour(c.fill)) << c.child;
        // Keeps C's colour and render from reaching the next case; the root's are set again by its
        // own statement.
        space.findSubPic("C")->clear();
    }
}

// Four subpictures: only B has primitives of its own besides links.
TEST_F(Walking, TraceLinesAreWrittenOnlyWhileTraceIsOn) {
    run({"root window 0j0 400j300, colour 200 200 255, link A;", "A colour red, link B;",
         "B vis on, array 'R';", "Z vis edit, array 'G';", "root + link Z;"});
    traceOn = true;
    space.textForm = TextForm::statement;
    std::string log;
    {
        // Confined to this block so that it has ended before the second capture starts.
        const LogCapture capture;
        present();
        log = capture.str();
    }
    EXPECT_EQ(occurrences(log, "\n=========== Presentation Phase ============\n"), 1);
    EXPECT_EQ(occurrences(log, "Canvas opened, size: 400j300, background 200 200 255 \n"), 1);
    EXPECT_EQ(occurrences(log, "\n--- GSW Parameters ---\nname\tA\n"), 1);
    // Once for four subpictures: root and A have only links, and Z stops at its vis list as no
    // state is set. The red is A's, inherited by B.
    EXPECT_EQ(occurrences(log, "Canvas setting clip: 0j0 400j300, colour: 255 0 0 ,"), 1);
    EXPECT_EQ(occurrences(log, "Canvas showing array 255 0 0  \n"), 1);
    EXPECT_EQ(occurrences(log, "Interrupted on vis\n"), 1);
    traceOn = false;
    const LogCapture quiet;
    present();
    EXPECT_EQ(quiet.str(), "");
}

} // namespace
