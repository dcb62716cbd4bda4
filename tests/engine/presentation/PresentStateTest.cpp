/*
 * Checks how a PresentState turns picture coordinates into canvas pixels and back, as windows,
 * orientation, skew, scale and perspective change it. A test makes a Walk first and then a
 * PresentState on it; the walk carries the canvas size and scale, which the first window sets and
 * later steps read. Items are applied through presentItem, which changes the state and answers
 * true when the rest of the subpicture is to be skipped. Other tests set the fields directly to
 * try one mapping alone. Results are whole pixels cut toward zero, so the expected values depend
 * on where the cutting happens.
 */
#include "engine/presentation/PresentState.h"

#include "PictureTestSupport.h"
#include "engine/model/Par.h"
#include "engine/presentation/Walk.h"

#include <cmath>
#include <limits>

namespace {

using Transformations = PictureTest;

void expectPoint(VX actual, VX expected, const char* what = "") {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
}

// Compares the corners in stored order without sorting them, so that a window with crossed corners
// can be expected as such.
void expectWindow(const VRect& actual, const VRect& expected) {
    EXPECT_EQ(actual.x1, expected.x1);
    EXPECT_EQ(actual.y1, expected.y1);
    EXPECT_EQ(actual.x2, expected.x2);
    EXPECT_EQ(actual.y2, expected.y2);
}

bool presentWindow(PresentState& s, VXF p1, VXF p2) {
    WindowPar window(VPair{p1, p2});
    return presentItem(window, s);
}

// A 50 × 50 window on the 400 × 300 canvas gives scales 400 / 50 = 8 and 300 / 50 = 6, in
// whichever order its corners are given. Its lower left corner must land on pixel (0, 0), so for
// (10, 20) the position is −10 · 8 = −80 and −20 · 6 = −120.
TEST_F(Transformations, FirstWindowMapsThePictureWindowOntoTheCanvas) {
    struct Case {
        VXF p1, p2;
        VX3 pos;
    };
    const Case cases[] = {{{0, 0}, {50, 50}, {0, 0, 0}},
                          {{50, 50}, {0, 0}, {0, 0, 0}},
                          {{10, 20}, {60, 70}, {-80, -120, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(textOf(c.p1).c_str()) + " to " + textOf(c.p2).c_str());
        // Each case needs a new walk, because the first window leaves its scale and size there.
        Walk walk = drawing();
        PresentState s(walk);
        EXPECT_FALSE(presentWindow(s, c.p1, c.p2));
        EXPECT_EQ(s.scale.x, 8);
        EXPECT_EQ(s.scale.y, 6);
        EXPECT_EQ(s.scale.z, 6);
        EXPECT_EQ(walk.canvasScale.x, 8);
        EXPECT_EQ(walk.canvasScale.y, 6);
        EXPECT_EQ(s.pos.x, c.pos.x);
        EXPECT_EQ(s.pos.y, c.pos.y);
        expectWindow(s.window, VRect{0, 0, W, H});
        expectPoint(walk.canvasSize, VX{W, H});
    }
    Walk walk = drawing();
    PresentState s(walk);
    presentWindow(s, {0, 0}, {50, 50});
    expectPoint(s.toCanvas(VXXF{25, 25, 0}), VX{200, 150});
}

TEST_F(Transformations, WithoutACanvasTheFirstWindowMeasures200By200) {
    Walk walk = Walk::presentation(space, nullptr);
    PresentState s(walk);
    EXPECT_FALSE(presentWindow(s, {0, 0}, {50, 50}));
    // 200 / 50 = 4, from the size assumed when there is no canvas.
    EXPECT_EQ(s.scale.x, 4);
    expectWindow(s.window, VRect{0, 0, 200, 200});
}

TEST_F(Transformations, AFirstWindowOfZeroSizeSkipsItsSubpicture) {
    // The last width is the smallest positive double: it is not zero, but dividing the canvas
    // width by it gives infinity.
    const VXF sizes[] = {{0, 5}, {5, 0}, {4.9e-324, 5}};
    for (const VXF size : sizes) {
        SCOPED_TRACE(textOf(size).c_str());
        Walk walk = drawing();
        PresentState s(walk);
        // A recognisable value, so that a scale written before the size was rejected would show.
        // The state must also still count as before its first window.
        walk.canvasScale = VXF{3, 3};
        EXPECT_TRUE(presentWindow(s, {0, 0}, size)) << size.x;
        EXPECT_EQ(walk.canvasScale.x, 3) << "no infinite scale is kept";
        EXPECT_TRUE(s.beforeFirstWindow());
    }
}

// A nested window's picture size is cut to whole units, scaled, cut to pixels and halved.
TEST_F(Transformations, NestedWindowsNarrowTheClipAboutTheirCentre) {
    struct Case {
        double scale;
        int32_t half;
    };
    // The window is 10.9 units wide, cut to 10. Scale 2 makes 20 pixels and a half of 10; scale
    // 1.5 makes 15 and a half of 7. Without the first cut the latter would be 16.35, cut to 16,
    // and give 8.
    for (const Case c : {Case{2, 10}, Case{1.5, 7}}) {
        SCOPED_TRACE(c.scale);
        Walk walk = drawing();
        PresentState s(walk);
        presentWindow(s, {0, 0}, {W, H});
        s.pos = VX3{100, 100, 0};
        s.scale = VXXF{c.scale, c.scale, c.scale};
        EXPECT_FALSE(presentWindow(s, {-5.45, -5.45}, {5.45, 5.45}));
        expectWindow(s.window, VRect{100 - c.half, 100 - c.half, 100 + c.half, 100 + c.half});
        EXPECT_EQ(s.scale.x, c.scale) << "scale stays";
    }
}

TEST_F(Transformations, NestedWindowsIntersectAndOnlyAnEmptyOneSkips) {
    Walk walk = drawing();
    PresentState s(walk);
    presentWindow(s, {0, 0}, {W, H});
    EXPECT_FALSE(presentWindow(s, {350, 250}, {450, 350}));
    expectWindow(s.window, VRect{350, 250, 400, 300});
    // Works on a copy, so that the last window below meets the intersection and not the crossed
    // one.
    PresentState apart = s;
    EXPECT_FALSE(presentWindow(apart, {0, 0}, {10, 10})) << "crossed corners are not empty";
    // The intersection takes the larger lower corner and the smaller upper one, which leaves (350,
    // 250) and (10, 10) for windows that lie apart. The last window has width 0 and is the one
    // that skips.
    expectWindow(apart.window, VRect{350, 250, 10, 10});
    EXPECT_TRUE(presentWindow(s, {360, 0}, {360, 400}));
}

TEST_F(Transformations, OrientTurnsAboutTheOrigin) {
    struct Case {
        VXF direction;
        VX image; // of picture (1, 0) at scale 10 about (100, 100)
    };
    // A quarter turn takes (1, 0) to (0, 1), which scale 10 and position (100, 100) bring to (100,
    // 110).
    const Case cases[] = {{{0, 1}, {100, 110}}, {{-1, 0}, {90, 100}}, {{1, 0}, {110, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(textOf(c.direction).c_str());
        Walk walk = drawing();
        PresentState s(walk);
        s.pos = VX3{100, 100, 0};
        s.scale = VXXF{10, 10, 10};
        OrientPar orient(Pivot{c.direction, VXXF{0, 0, 1}});
        EXPECT_FALSE(presentItem(orient, s));
        expectPoint(s.toCanvas(VXXF{1, 0, 0}), c.image);
    }
}

TEST_F(Transformations, SkewIsInQuarterTurnsAndCutTowardZero) {
    Walk walk = drawing();
    PresentState s(walk);
    // One quarter turn would have a cosine of 0; the constant used for the angle is slightly above
    // π/2, so a tiny negative value remains and the mapping can still be inverted.
    SkewPar skew(VPair{{1, 0}, {0, 0}});
    EXPECT_FALSE(presentItem(skew, s));
    EXPECT_NEAR(s.skewCos[0], -1.73e-7, 1e-9);
    // x' = 0.999999999999985·y, y' = cos(1.5707965)·y ≈ −0.17 for y = 10^6.
    expectPoint(s.toCanvas(VXXF{0, 1e6, 0}), VX{999999, 0});
    const VXF back = s.toPicture(VX3{1000, -1, 0});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y)) << "det is small, not zero";
}

TEST_F(Transformations, ToPictureUndoesPosOrientScaleAndSkew) {
    Walk walk = drawing();
    PresentState s(walk);
    s.pos = VX3{30, 40, 0};
    s.scale = VXXF{8, 8, 8};
    s.orient = Trfn::rotation(VXF{0.866, 0.5}, VXXF{0, 0, 1});
    s.addSkew(VPair{{0.1, 0.2}, {0, 0}});
    const VX3 t = s.transform(VXXF{3, 4, 0});
    const VXF p = s.toPicture(VX3{t.x, t.y, 0});
    // transform() cuts to whole pixels, and one pixel at scale 8 is 0.125 units; the tolerance
    // leaves room for that after turning and skewing.
    EXPECT_NEAR(p.x, 3, 0.2);
    EXPECT_NEAR(p.y, 4, 0.2);
}

TEST_F(Transformations, PerspectiveAndStereoEyes) {
    Walk walk = drawing();
    PresentState s(walk);
    presentWindow(s, {0, 0}, {W, H}); // one pixel per unit, centre (200, 150)
    expectPoint(s.project(VX3{300, 250, 40}, 1), VX{300, 250}, "no perspective");
    s.persp = VXXF{8, 0, 100}; // F = 100, eye offset E = ∓8
    // The factor is 100 / (100 − 50) = 2 about the canvas centre, so x becomes 200 + 2 · 100 =
    // 400. At depth 100 the divisor would be 0, and the point must stay where it is.
    expectPoint(s.project(VX3{300, 250, 50}, 0), VX{400, 350}, "k = 2");
    expectPoint(s.project(VX3{300, 250, 100}, 0), VX{300, 250}, "at the eye's depth");
    expectPoint(s.project(VX3{300, 250, 0}, -1), VX{292, 250});
    expectPoint(s.project(VX3{300, 250, 0}, 0), VX{300, 250});
    expectPoint(s.project(VX3{300, 250, 0}, 1), VX{308, 250});
}

TEST_F(Transformations, ThePickCountsOnlyStrictlyInsideTheWindow) {
    struct Case {
        bool correlating;
        VX pick;
        bool inside;
    };
    // The window runs from 10 to 50, and a pick on 10 or 50 is outside. A negative x marks a pick
    // by key (−1) or poster (−2), which has no position and so passes, as does everything while
    // drawing.
    const Case cases[] = {{false, {0, 0}, true},   {true, {20, 20}, true},  {true, {10, 20}, false},
                          {true, {20, 50}, false}, {true, {60, 20}, false}, {true, {-1, 'q'}, true},
                          {true, {-2, 7}, true}};
    for (const Case& c : cases) {
        Walk walk = c.correlating ? picking(c.pick) : drawing();
        PresentState s(walk);
        s.window = VRect{10, 10, 50, 50};
        EXPECT_EQ(s.pickInWindow(), c.inside) << c.pick.x << "," << c.pick.y;
    }
}

TEST(PixelOf, CutsTowardZeroAndClampsWhatNoPixelCanHold) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double v;
        int32_t pixel;
    };
    // Converting a double outside the range of int32_t, or NaN, is undefined in C++, so such
    // values must be replaced before the cast.
    const Case cases[] = {{1.9, 1},          {-1.9, -1},      {1e300, farPixel},
                          {-inf, -farPixel}, {inf, farPixel}, {nan, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(pixelOf(c.v), c.pixel) << c.v;
}

TEST_F(Transformations, HugeValuesStayWithinTheCanvasRange) {
    Walk walk = drawing();
    PresentState s(walk);
    s.scale = VXXF{1e300, 1e300, 1e300};
    s.pos = VX3{farPixel, -farPixel, 0};
    // The products overflow to infinity, and adding the position at the far limit must not push
    // the result past that limit.
    const VX3 t = s.transform(VXXF{1e300, -1e300, std::numeric_limits<double>::quiet_NaN()});
    EXPECT_EQ(t.x, farPixel);
    EXPECT_EQ(t.y, -farPixel);
    s.persp = VXXF{1e300, 0, 1e300};
    walk.canvasScale = VXF{1e300, 1};
    const VX p = s.project(t, 1);
    // Widened to 64 bits before abs, since the absolute value of the smallest int32_t does not fit
    // in 32.
    EXPECT_LE(std::abs(int64_t{p.x}), int64_t{farPixel});
}

} // namespace
