/*
 * Presents small pictures and checks the pixels that arrays, grids, texts, images, figures,
 * circles and prisms leave on the canvas. A typical test hands statements to run(), calls
 * present() and reads the canvas back with is(), at() or count(), whose ranges end before their
 * upper bounds. Tables of cases share one space, so P is cleared, or the space rebuilt, between
 * cases. Outline is also tested by itself, without a canvas.
 */
#include "PictureTestSupport.h"
#include "engine/model/PixMap.h"
#include "engine/model/Solids.h"
#include "engine/presentation/Faces.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <QFontInfo>

namespace {

using Primitives = PictureTest;

const std::string onBlack = "root window 0j0 400j300, colour black, link P;";

TEST_F(Primitives, ArrayCellsAreOnePixelLargerThanTheirStep) {
    std::string rows;
    for (int row = 0; row < 10; ++row)
        rows += row == 0 ? " 'RXXXXXXXXX'" : row == 3 ? " 'XXBXXXXXXX'" : " 'XXXXXXXXXX'";
    // Ten columns and ten rows divide 400 × 300 into steps of 40 × 30. The first row is the
    // lowest, so R starts at (0, 0) and B, third in the fourth row, at (80, 90).
    run({onBlack, "P array" + rows + ";"});
    present();
    EXPECT_EQ(count(red), 41 * 31);
    EXPECT_EQ(count(red, 0, 0, 41, 31), 41 * 31);
    EXPECT_EQ(count(blue), 41 * 31);
    EXPECT_EQ(count(blue, 80, 90, 121, 121), 41 * 31);
}

TEST_F(Primitives, LocatorGridPassesThroughTheOrigin) {
    struct Case {
        const char* pos;
        int line, gap; // a column on a vertical line, one beside it
    };
    const Case cases[] = {{"0j0", 40, 41}, {"5j5", 45, 40}};
    for (const Case& c : cases) {
        // Grid lines stand 400/10 = 40 pixels apart in x and 300/5 = 60 in y, shifted by the
        // position: 5j5 moves the columns from 40, 80, 120 to 45, 85, 125. The probes at x = 100
        // and y = 100 lie between lines in both cases.
        run({onBlack, std::string("P pos ") + c.pos + ", colour red, locate 10j5;"});
        present();
        EXPECT_TRUE(is(c.line, 100, red)) << c.pos;
        EXPECT_FALSE(is(c.gap, 100, red)) << c.pos;
        EXPECT_TRUE(is(100, c.line + 20, red)) << "rows every 60 pixels";
        EXPECT_TRUE(is(W - 1, 100, red) && is(200, H - 1, red)) << "the frame";
        space.findSubPic("P")->clear();
    }
}

TEST_F(Primitives, TheMenuShowsItsCurrentLineOnWhite) {
    // A substituted font could have another cell height, which would shift the bands below.
    ASSERT_TRUE(QFontInfo(QFont("DejaVu Sans")).family().startsWith("DejaVu"));
    for (const char* keyword : {"menu", "text"}) {
        run({onBlack, std::string("P colour red, font 'DejaVu Sans' 20, state Run10, ") + keyword +
                          " 10j290 'Run10 fast' 'Step';"});
        present();
        const int h = canvas.textExtent("XYZ").y;
        EXPECT_EQ(h, 20) << "the font's cell height";
        const bool menu = std::string(keyword) == "menu";
        // Lines run downwards from the anchor: with h = 20 the first takes rows 270 to 289 and the
        // second 250 to 269. The first begins with the state Run10, which the menu marks with
        // white and the text does not.
        EXPECT_EQ(count(white, 0, 290 - h, W, 290) > 0, menu) << keyword;
        EXPECT_EQ(count(white, 0, 290 - 2 * h, W, 290 - h), 0) << keyword;
        EXPECT_GT(count(red, 0, 290 - 2 * h, W, 290 - h), 0) << keyword;
        EXPECT_EQ(count(red, 0, 0, W, 290 - 2 * h), 0) << keyword;
        space.findSubPic("P")->clear();
    }
}

TEST_F(Primitives, AnImageStandsOnItsAnchor) {
    const std::filesystem::path file =
        std::filesystem::path(KORVI_TESTDATA) / "bmpsuite/g/rgb24.bmp";
    space.loadPixMap(file.c_str());
    const QImage reference = QImage(file.c_str()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    run({onBlack, "P image 10j20 'rgb24';", "P + image 200j20 'missing';"});
    present();
    const int h = reference.height();
    // Image rows count from the top, canvas rows from the bottom: reference row 0 lands at 20 + h
    // − 1, row h − 1 at the anchor's row 20.
    for (const VX c : {VX{0, 0}, VX{reference.width() - 1, h - 1}, VX{5, h / 2}})
        EXPECT_EQ(at(10 + c.x, 20 + h - 1 - c.y), reference.pixel(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ(count(black, 200, 0, W, H), (W - 200) * H);
}

TEST_F(Primitives, AClosedFigureIsFilledAndAnOpenOneIsNot) {
    struct Case {
        const char* figure;
        bool filled;
    };
    const Case cases[] = {{"100j100 200j100 200j200 100j100", true},
                          {"100j100 200j100 200j200", false}};
    for (const Case& c : cases) {
        run({onBlack, std::string("P colour red, render solid green, figure ") + c.figure + ";"});
        present();
        EXPECT_EQ(is(180, 120, green), c.filled) << c.figure;
        EXPECT_TRUE(is(150, 100, red)) << c.figure;
        space.findSubPic("P")->clear();
    }
}

TEST_F(Primitives, FigurePoints) {
    struct Case {
        const char* items;
        int pixels;
    };
    // Markers add up because no line joins them: a 'point' has 25 pixels, so two give 50, and a
    // 'cross' has 13, so three give 39. With persp a single point is drawn twice, 8 pixels to
    // either side of x = 300.
    const Case cases[] = {
        {"figure 50j50", 1},
        {"style bold, figure 50j50", 2},
        {"style point, figure 50j50 100j100", 50},
        {"style cross, figure 50j50 100j100 150j150", 39},
        {"persp 100 8, figure 300j250", 2},
    };
    for (const Case& c : cases) {
        run({onBlack, std::string("P colour red, ") + c.items + ";"});
        present();
        EXPECT_EQ(count(red), c.pixels) << c.items;
        space.findSubPic("P")->clear();
    }
    // Clearing P does not touch the canvas, which still holds the last case.
    EXPECT_TRUE(is(292, 250, red) && is(308, 250, red)) << "the stereo eyes";
}

// Returns the counts in logged order, empty when nothing matches. The iterator refers to the log
// and the regex, so both must outlive the loop.
std::vector<int> tracedSubdivisions(const std::string& log) {
    std::vector<int> counts;
    const std::regex subdiv("# subdiv=([0-9]+)");
    for (auto m = std::sregex_iterator(log.begin(), log.end(), subdiv); m != std::sregex_iterator();
         ++m)
        counts.push_back(std::stoi((*m)[1]));
    return counts;
}

TEST_F(Primitives, CirclesHaveAboutOnePointPerFivePixels) {
    const std::string huge = "1" + std::string(300, '0');
    run({onBlack, "P circle 10 4 50 1 " + huge + ";"});
    traceOn = true;
    const LogCapture log;
    present();
    // Radius 10 has a circumference of about 62.8, so 12 points lie some 5.2 pixels apart. Radius
    // 1 still gets 4 points, and the huge radius stops at maxOutlinePoints.
    EXPECT_EQ(tracedSubdivisions(log.str()), (std::vector<int>{12, 8, 64, 4, maxOutlinePoints}));
}

TEST_F(Primitives, ArcsRunCounterClockwiseToTheirDirection) {
    struct Case {
        const char* circle;
        std::vector<VX> drawn, notDrawn; // about the centre (200, 150)
    };
    // 0j10 is a quarter arc from the positive x axis. 0j-10 takes the long way through (0, 10) and
    // (−10, 0), leaving the last quadrant empty.
    const Case cases[] = {
        {"0j10", {{10, 0}, {8, 4}, {5, 8}, {0, 10}}, {{-10, 0}, {-5, 8}}},
        {"0j-10", {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, {{5, -8}, {8, -5}}},
    };
    for (const Case& c : cases) {
        run({onBlack, std::string("P pos 200j150, colour red, circle ") + c.circle + ";"});
        present();
        for (const VX p : c.drawn)
            EXPECT_TRUE(is(200 + p.x, 150 + p.y, red)) << c.circle << " " << p.x << "," << p.y;
        for (const VX p : c.notDrawn)
            EXPECT_FALSE(is(200 + p.x, 150 + p.y, red)) << c.circle << " " << p.x << "," << p.y;
        space.findSubPic("P")->clear();
    }
}

TEST(Outline, TheUnitCircleUsesItsLimit) {
    struct Case {
        int n;
        int64_t limit;
        std::size_t points;
        bool closed;
    };
    // A limit below n cuts the outline short and leaves it open; −1, or a limit of at least n,
    // gives the closed circle. An outline without points counts as closed.
    const Case cases[] = {{12, 4, 4, false},  {12, 12, 12, true}, {12, 13, 12, true},
                          {12, -1, 12, true}, {7, 7, 7, true},    {0, -1, 0, true}};
    for (const Case& c : cases) {
        const Outline o = Outline::unitCircle(c.n, c.limit);
        EXPECT_EQ(o.points.size(), c.points) << c.n << " " << c.limit;
        EXPECT_EQ(o.closed(), c.closed) << c.n << " " << c.limit;
    }
    const Outline twelve = Outline::unitCircle(12, -1);
    // Point i stands at i · 360°/n, so 1, 6 and 9 of twelve are at 30°, 180° and 270°. Of seven,
    // points 1 and 6 mirror each other in the x axis.
    EXPECT_NEAR(twelve.points[1].x, 0.8660254, 1e-7);
    EXPECT_NEAR(twelve.points[6].x, -1, 1e-15);
    EXPECT_NEAR(twelve.points[9].y, -1, 1e-15);
    const Outline seven = Outline::unitCircle(7, -1);
    EXPECT_NEAR(seven.points[6].y, -seven.points[1].y, 1e-15);
}

// Turned about the x axis, the prism's end sections part by ±h·sin 30° and six lines join them.
TEST_F(Primitives, APrismShowsItsDepthOnlyWhenTurned) {
    struct Case {
        const char* orient;
        bool depth;
    };
    // 0.866j0.5 is a turn of 30°, which moves the ends 20 · 0.5 = 10 pixels up and down from y =
    // 150.
    for (const Case c : {Case{"", false}, Case{"orient 0.866j0.5 1j0, ", true}}) {
        run({onBlack, std::string("P pos 200j150, ") + c.orient + "colour red, prism 50j20 6;"});
        present();
        EXPECT_TRUE(is(250, 150, red)) << c.orient;
        EXPECT_EQ(is(250, 160, red), c.depth) << c.orient;
        EXPECT_EQ(is(250, 140, red), c.depth) << c.orient;
        EXPECT_EQ(is(250, 155, red), c.depth) << c.orient;
        space.findSubPic("P")->clear();
    }
}

// The rest of the picture is still drawn after each of these.
TEST_F(Primitives, HugeValuesStayBounded) {
    const std::string huge = "1" + std::string(300, '0');
    std::string far = "P figure";
    for (int i = 0; i < 2047; ++i)
        far += i % 2 ? " 1j1" : " 99999999999999999999j-99999999999999999999";
    const std::string cases[] = {
        "P prism 1j1 99999999999;",
        "P orient 0j1 1j0, prism 1j1 99999999999 99999999999;",
        "P basket 1j1 99999999999 99999999999;",
        "P circle " + huge + ";",
        "P scale " + huge + ", circle 5, box 1;",
        "P persp 1 " + huge + ", figure 1j1 2j2;",
        "P locate 2147483647j2147483647;",
        far + ";",
        "P array 'R';",
    };
    MarkList marks;
    marks.Add(COLmark{red, INT32_MAX - 1, INT32_MAX - 1});
    marks.Add(COLmark{red, INT32_MIN, 0});
    for (const std::string& c : cases) {
        space.subpics.Clear();
        space.root = space.newSubPic("root");
        run({"root window 0j0 400j300, colour black, link P Q;", c, "Q colour green, figure 5j5;"});
        SubPic* p = space.findSubPic("P");
        // Appending the items directly brings extreme and negative integers to the presentation
        // without a statement being read for them.
        for (const VX dim : {VX{INT32_MAX, INT32_MAX}, VX{1, -1}, VX{INT32_MIN, 3}})
            p->Append(new Array(marks, dim));
        p->Append(new Pyram(V3D{{1, 1}, 3, INT32_MIN}));
        present();
        // Q is linked after P, so its green point shows that the walk got past P.
        EXPECT_TRUE(is(5, 5, green)) << c.substr(0, 60);
    }
}

TEST_F(Primitives, WithoutAWindowTheLocatorDrawsOnlyVisibleGridLines) {
    run({"root colour red, locate 1000000j1000000;"});
    present();
    // One full column and one full row together cover W + H − 1 pixels.
    EXPECT_LE(count(red), W + H);
}

} // namespace
