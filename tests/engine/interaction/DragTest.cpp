#include "EngineTestSupport.h"

#include <string>
#include <vector>

#include <QImage>

namespace {

// Subpicture D at canvas (100, 100), dragged as the canvas window drags: a press that picks,
// mouse moves, a release.
class Dragging : public EngineTest {
protected:
    void picture(const std::string& items) {
        engine.clear();
        run({"root window 0j0 400j300, colour black, link D;", "D pos 100j100, " + items});
        engine.present(false);
    }
    // The path is read only after stopDrag, so it holds the value at the last move. An empty list
    // of moves makes a plain click.
    std::string drag(VX press, const std::vector<VX>& moves) {
        engine.pick(Pick(press));
        for (const VX& p : moves)
            engine.dragTo(p);
        engine.stopDrag();
        return values();
    }
};

TEST_F(Dragging, OutcomesByMode) {
    struct Case {
        const char* items;
        VX press;
        VX release;
        const char* outcome;
    };
    // A position is the mouse's way divided by the scale: 40 pixels at scale 2 give 20. Scales are
    // the ratio of the distances from D's origin, so 50 pixels at the press and 150 at the release
    // give 3. Orientation is the offset from the origin over the press distance: (0, 50) over 100
    // gives 0j0.5.
    const Case cases[] = {
        {"drag pos, scale 2, box 10;", {110, 105}, {150, 105}, "20.000j0.000"},
        {"drag pos, box 10;", {110, 105}, {90, 125}, "-20.000j20.000"},
        {"drag orient, circle 100;", {200, 100}, {100, 200}, "0.000j1.000"},
        {"drag orient, circle 100;", {200, 100}, {100, 150}, "0.000j0.500"},
        {"drag xscale, circle 50;", {150, 100}, {200, 100}, "2.000j2.000k1.000"},
        {"drag yscale, circle 50;", {150, 100}, {125, 100}, "0.500j0.500k1.000"},
        {"drag scale, circle 50;", {150, 100}, {100, 250}, "3.000j3.000k1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.items) + " to " + textOf(c.release).c_str());
        picture(c.items);
        const std::string front = std::string("root | drag | ") + c.outcome + " | D | ";
        EXPECT_EQ(drag(c.press, {c.release}).substr(0, front.size()), front) << c.items;
        EXPECT_FALSE(engine.dragging());
    }
}

TEST_F(Dragging, TheDragNameAndValueStandBetweenTheHitSubpictureAndItsAncestors) {
    picture("drag pos mover, scale 2, box 10;");
    // The value runs from the press to the last move, (150 - 110) / 2 = 20; the two moves are not
    // added up.
    EXPECT_EQ(drag({110, 105}, {{130, 105}, {150, 105}}),
              "root | mover | 20.000j0.000 | D | 0 1 | end");
}

TEST_F(Dragging, ClicksThatDoNotDrag) {
    struct Case {
        const char* items;
        VX press;
        std::vector<VX> moves;
        const char* path;
    };
    // A press 4 pixels from the origin in both directions does not drag, one 5 pixels away along x
    // does. A drag without moves still reports itself, as 0j0 without decimals. The array is
    // picked as usual but does not drag.
    const Case cases[] = {
        {"drag pos, box 10;", {110, 105}, {}, "root | drag | 0j0 | D | 0 1 | end"},
        {"drag pos, box 10;", {104, 96}, {{150, 100}}, "root | D | 0 1 | end"},
        {"drag pos, box 10;",
         {105, 100},
         {{150, 100}},
         "root | drag | 45.000j0.000 | D | 0 1 | end"},
        {"drag none, box 10;", {110, 105}, {{150, 100}}, "root | D | 0 1 | end"},
        {"drag pos, array 'R';", {110, 105}, {{150, 100}}, "root | D | 0j0 | end"},
    };
    for (const Case& c : cases) {
        picture(c.items);
        EXPECT_EQ(drag(c.press, c.moves), c.path) << c.items << " at " << textOf(c.press);
    }
}

// Without a canvas the first window measures 200 × 200 pixels: D's box spans (45, 60) to
// (55, 72).
TEST_F(Dragging, NoCanvasNoDrag) {
    picture("drag pos, box 10;");
    engine.setCanvas(nullptr);
    engine.pick(Pick(VX{54, 71}));
    EXPECT_FALSE(engine.dragging());
    EXPECT_EQ(values(), "root | D | 0 1 | end");
}

// The exclusive-or image follows the mouse: each move erases the last image. Only D's own
// box follows; its text would stay behind, and E, linked from D, stays where it is drawn.
TEST_F(Dragging, OnlyTheSubpicturesOwnErasablePrimitivesFollowTheMouse) {
    run({"root window 0j0 400j300, colour black, link D;",
         "D pos 100j100, drag pos, colour red, box 10, text 0j-20 'moving', link E;",
         "E pos 200j0, box 10;"});
    engine.present(false);
    // A deep copy, since image() answers a reference to the canvas's own image, which the next
    // moves draw on.
    const QImage still = image().copy();
    engine.pick(Pick(VX{105, 105}));
    engine.dragTo(VX{125, 105});
    const QImage first = image().copy();
    EXPECT_NE(first, still);
    // E's box lies around x 300, D's 100 plus its own 200, and the dragged box only reaches 130,
    // so this strip must not change.
    EXPECT_EQ(first.copy(250, 0, 150, 300), still.copy(250, 0, 150, 300)) << "E stays";
    EXPECT_TRUE(is(130, 100, white)) << "the box, 20 pixels to the right, in the white pen";
    engine.dragTo(VX{125, 205});
    // Going away and back gives the same image only if each move erases exactly what the last one
    // drew.
    engine.dragTo(VX{125, 105});
    EXPECT_EQ(image(), first);
    engine.stopDrag();
}

TEST_F(Dragging, XscaleStretchesOnlyTheWidthOfTheImage) {
    picture("drag xscale, colour red, box 20;");
    engine.pick(Pick(VX{115, 100}));
    // The press is 15 pixels from the origin and the mouse now 30, so the factor is 2: the sides
    // move from 20 to 40 pixels away, and the height stays.
    engine.dragTo(VX{130, 100});
    EXPECT_TRUE(is(140, 110, white) && is(60, 110, white)) << "sides 40 pixels from the origin";
    EXPECT_TRUE(is(130, 120, white) && !is(130, 140, white)) << "top still 20 above it";
    engine.stopDrag();
}

// The client may erase the dragged subpicture while the button is held, from the response
// to a posted pick.
TEST_F(Dragging, ASubpictureErasedDuringTheDragIsNoLongerDrawn) {
    picture("drag pos, box 10;");
    engine.pick(Pick(VX{110, 105}));
    run({"D erase;"});
    // Taken after the erasing, so that the comparison shows only what the next move draws.
    const QImage before = image().copy();
    engine.dragTo(VX{150, 105});
    EXPECT_EQ(image(), before);
    engine.stopDrag();
    // The drag outlives its subpicture and ends only with the release.
    EXPECT_FALSE(engine.dragging());
}

// The items that set the dragged subpicture's state may be replaced while the button is held:
// the drag goes on as it began.
TEST_F(Dragging, TheDragGoesOnAsItBeganWhenTheItemsOfItsStateAreReplaced) {
    picture("drag pos mover, font 'DejaVu Sans' 12, state edit, box 10;");
    engine.pick(Pick(VX{110, 105}));
    run({"D drag pos other, font 'DejaVu Serif' 30, state busy;"});
    engine.dragTo(VX{150, 105});
    EXPECT_TRUE(is(150, 100, white)) << "the box, 40 pixels to the right, in the white pen";
    engine.stopDrag();
    EXPECT_EQ(values(), "root | mover | 40.000j0.000 | D | 0 1 | end");
}

} // namespace
