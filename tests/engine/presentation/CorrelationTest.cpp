#include "PictureTestSupport.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/PixMap.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QFont>
#include <QFontInfo>

namespace {

using Picking = PictureTest;

const std::string inWindow = "root window 0j0 400j300, link ";

std::string tenByTenArray() {
    std::string statement = "board array";
    for (int row = 0; row < 10; ++row)
        statement += " '..........'";
    return statement + ";";
}

VX key(char c) {
    return VX{-1, static_cast<int8_t>(c)};
}

TEST_F(Picking, PathsFollowTheGeometryOfEachKind) {
    struct Case {
        std::vector<std::string> statements;
        VX pick;
        const char* path;
    };
    const std::vector<std::string> board = {inWindow + "board;", tenByTenArray()};
    const std::vector<std::string> locators = {inWindow + "A B;", "A locate 0j0;",
                                               "B pos 100j100, scale 2, locate 0j0;"};
    const std::vector<std::string> nested = {inWindow + "W;",
                                             "W window 100j100 200j200, locate 0j0;"};
    const std::vector<std::string> special = {inWindow + "K;",
                                              "K locate 0j0, key 'pq', poster 7 go;"};
    const std::vector<std::string> segments = {inWindow + "F;", "F figure 10j10 110j10 110j110;"};
    const std::vector<std::string> circle = {inWindow + "C;", "C pos 200j150, circle 50;"};
    const Case cases[] = {
        // 41 × 31 pixel cells; row 0 is the lowest.
        {board, {45, 31}, "root | board | 1j1 | end"},
        {board, {45, 5}, "root | board | 1j0 | end"},
        {board, {395, 295}, "root | board | 9j9 | end"},
        // The later walk's elements come first; each hit has its own chain of names.
        {locators, {45, 31}, "root | B | -27.500j-34.500 | root | A | 45.000j31.000 | end"},
        {{inWindow + "C;", "C det edit, locate 0j0;"}, {45, 31}, "end"},
        {{inWindow + "C;", "root state edit;", "C det edit, locate 0j0;"},
         {45, 31},
         "root | C | 45.000j31.000 | end"},
        // Window borders are outside.
        {nested, {100, 150}, "end"},
        {nested, {101, 150}, "root | W | 101.000j150.000 | end"},
        {nested, {150, 200}, "end"},
        {nested, {0, 10}, "end"},
        // Keys and posters answer only their own kind of pick; locators only positions.
        {special, key('q'), "root | K | q | end"},
        {special, key('z'), "end"},
        {special, {-2, 7}, "root | K | go | end"},
        {special, {-2, 8}, "end"},
        {special, {45, 31}, "root | K | 45.000j31.000 | end"},
        {{inWindow + "K;", "K key '\xE9';"}, key('\xE9'), "root | K | \xE9 | end"},
        // Points within √50 (strictly), segments within √50 with the foot on the segment.
        {{inWindow + "F;", "F style point, figure 0j0 100j100 3j3;"},
         {1, 1},
         "root | F | 0 2 | end"},
        {segments, {110, 12}, "root | F | 0 1 | end"},
        {segments, {60, 17}, "root | F | 0 | end"},
        {segments, {60, 18}, "end"},
        {segments, {120, 10}, "end"},
        // A segment of zero length is a point, not a segment that catches everything.
        {{inWindow + "F;", "F figure 10j10 10j10 110j10;"}, {60, 200}, "end"},
        {{inWindow + "F;", "F figure 10j10 10j10 110j10;"}, {12, 12}, "root | F | 0 1 | end"},
        {{inWindow + "B;", "B pos 100j100, box 10;"}, {105, 105}, "root | B | 0 1 | end"},
        {{inWindow + "B;", "B pos 100j100, box 10;"}, {111, 100}, "end"},
        // In the flat view every section of a prism covers its base.
        {{inWindow + "P;", "P pos 100j100, prism 20j10 6 2;"},
         {100, 100},
         "root | P | 0 1 2 3 | end"},
        {{inWindow + "P;", "P pos 100j100, prism 20j10 6 2;"}, {125, 100}, "end"},
        {{inWindow + "P;", "P pos 100j100, pyram 20j10 4 2;"}, {110, 100}, "root | P | 0 1 | end"},
        // The circle answers near its outline with the direction from its centre.
        {circle, {250, 152}, "root | C | 0.999j0.040 | end"},
        {circle, {201, 201}, "root | C | 0.020j1.000 | end"},
        {circle, {200, 150}, "end"},
        {{inWindow + "C;", "C pos 200j150, circle 0j50;"},
         {250, 150},
         "root | C | 1.000j0.000 | end"},
        {{inWindow + "C;", "C pos 200j150, circle 0j50;"}, {150, 150}, "end"},
        {{"root window 0j0 400j300;"}, {45, 31}, "end"},
    };
    for (const Case& c : cases) {
        rebuild(c.statements);
        EXPECT_EQ(pickAt(c.pick), c.path) << c.statements.back() << " at " << textOf(c.pick);
    }
}

// At exactly √50 pixels a segment is near and a point is not.
TEST_F(Picking, NearnessBoundsOfSegmentsAndPoints) {
    struct Case {
        const char* figure;
        VX pick;
        const char* path;
    };
    const Case cases[] = {
        {"10j10 110j110", {65, 55}, "root | F | 0 | end"}, // 50 squared pixels off
        {"10j10 110j110", {66, 54}, "end"},                // 72
        {"100j100", {105, 104}, "root | F | 0 | end"},     // 41
        {"100j100", {105, 105}, "end"},                    // 50
    };
    for (const Case& c : cases) {
        rebuild({inWindow + "F;", std::string("F figure ") + c.figure + ";"});
        EXPECT_EQ(pickAt(c.pick), c.path) << c.figure << " at " << textOf(c.pick);
    }
}

// Every edge of such a face has zero length and so no inside.
TEST_F(Picking, AFaceWhosePointsAllLandOnOnePixelCatchesNoPick) {
    rebuild({inWindow + "B;", "B pos 200j150, box 0.001, prism 0.001j0.001 4 0, basket 0.001j1;"});
    for (const VX pick : {VX{200, 150}, VX{201, 150}, VX{20, 20}, VX{399, 299}})
        EXPECT_EQ(pickAt(pick), "end") << textOf(pick);
}

// Drawing thins a tall stack of sections; a pick tests every one of them.
TEST_F(Picking, APickInAFlatViewListsEverySectionOfATallSolid) {
    rebuild({inWindow + "P;", "P pos 200j150, prism 10j10 3 30000;"});
    std::string sections;
    for (int i = 0; i <= 30001; ++i)
        sections += (i == 0 ? "" : " ") + std::to_string(i);
    EXPECT_EQ(pickAt(VX{200, 150}), "root | P | " + sections + " | end");
}

TEST_F(Picking, ElementsCarryTheirKeys) {
    rebuild({inWindow + "board;", tenByTenArray()});
    pickAt(VX{45, 31});
    EXPECT_EQ(elements(), "link:root | link:board | array:1j1 | *:end");
}

TEST_F(Picking, ANilSubpictureAddsNoNameOfItsOwn) {
    rebuild({inWindow + "A;", "nil locate 0j0;", "A colour red;"});
    space.findSubPic("A")->addLink(space.findSubPic("nil"));
    EXPECT_EQ(pickAt(VX{45, 31}), "root | A | 45.000j31.000 | end");
}

TEST_F(Picking, TwoHitsInOneSubpictureNameItTwice) {
    rebuild({inWindow + "A;", "A locate 0j0, box 10;"});
    EXPECT_EQ(pickAt(VX{5, 5}), "root | A | 0 1 | A | 5.000j5.000 | end");
}

// A pick on the third character of the second line; the lower edge of a line is outside it.
TEST_F(Picking, TextsAnswerColumnAndLineAndMenusTheirFirstWord) {
    ASSERT_TRUE(QFontInfo(QFont("DejaVu Sans")).family().startsWith("DejaVu"));
    const VX line = canvas.textExtent("abcdef", "DejaVu Sans", 20);
    const int h = line.y, x = 10 + line.x * 5 / 12;
    struct Case {
        const char* keyword;
        VX pick;
        const char* path;
    };
    const Case cases[] = {
        {"text", {x, 290 - h - h / 2}, "root | T | 2j1 | end"},
        {"menu", {x, 290 - h - h / 2}, "root | T | abcdef | end"},
        {"menu", {x, 290 - h / 2}, "root | T | Run10 | end"},
        {"text", {x, 290 - h}, "end"},
        {"text", {10 + line.x + 1, 290 - h - h / 2}, "end"},
        {"text", {10, 290 - h / 2}, "end"},
    };
    for (const Case& c : cases) {
        rebuild({inWindow + "T;", std::string("T font 'DejaVu Sans' 20, ") + c.keyword +
                                      " 10j290 'Run10 now' 'abcdef';"});
        EXPECT_EQ(pickAt(c.pick), c.path) << c.keyword << " at " << textOf(c.pick);
    }
}

// Lines of 'DejaVu Sans' 20 are 20 pixels high: the second line lies from 150 to 170.
TEST_F(Picking, FontSizeIsTheCellHeightNotTheEmHeight) {
    rebuild({inWindow + "M;", "M font 'DejaVu Sans' 20, menu 10j190 'First' 'Second';"});
    EXPECT_EQ(pickAt(VX{12, 168}), "root | M | Second | end");
    EXPECT_EQ(pickAt(VX{12, 172}), "root | M | First | end");
    EXPECT_EQ(pickAt(VX{12, 152}), "root | M | Second | end");
    EXPECT_EQ(pickAt(VX{12, 148}), "end");
}

// The canvas's font is the one the last subpicture drawn set; a pick measures each text in
// its own.
TEST_F(Picking, TextIsMeasuredInItsOwnFont) {
    rebuild({inWindow + "Big Small;", "Big font 'DejaVu Sans' 40, text 10j290 'WWWW';",
             "Small font 'DejaVu Sans' 8, text 10j100 'i';"});
    present();
    const VX big = canvas.textExtent("WWWW", "DejaVu Sans", 40);
    EXPECT_EQ(pickAt(VX{10 + big.x * 7 / 8, 290 - big.y / 2}), "root | Big | 3j0 | end");
}

TEST_F(Picking, ImagesAnswerTheOffsetFromTheirLowerLeftCorner) {
    space.loadPixMap(
        (std::filesystem::path(KORVI_TESTDATA) / "bmp-malformed/ok_rgb24_8x4.bmp").c_str());
    const VX inside{103, 102};
    struct Case {
        VX pick;
        const char* path;
    };
    const Case cases[] = {
        {inside, "root | I | 3j2 | end"},
        {{107, 103}, "root | I | 7j3 | end"},
        {{100, 102}, "end"},
        {{108, 102}, "end"},
        {{103, 104}, "end"},
    };
    rebuild({inWindow + "I;", "I image 100j100 'ok_rgb24_8x4';"});
    for (const Case& c : cases)
        EXPECT_EQ(pickAt(c.pick), c.path) << textOf(c.pick);
    rebuild({inWindow + "I;", "I image 100j100 'missing';"});
    EXPECT_EQ(pickAt(inside), "end");
}

TEST_F(Picking, TraceShowsThePointAndThePath) {
    rebuild({inWindow + "board;", tenByTenArray()});
    LogCapture log;
    traceOn = true;
    pickAt(VX{45, 31});
    traceOn = false;
    const std::string text = log.str();
    EXPECT_NE(text.find("\n=========== Correlation Phase ============\nPointing at 45j31\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n--- Response Path ---\nlink: root\nlink: board\narray: 1j1\n*: end\n"),
              std::string::npos);
}

// Far-off points and huge values must neither overflow nor take long.
TEST_F(Picking, HugeValuesPickWithoutOverflow) {
    const std::string huge = "1000000000";
    rebuild({"root link H;", "H figure -" + huge + "j0 " + huge + "j0, box " + huge + ", circle " +
                                 huge + ", prism " + huge + "j" + huge + " 3 2147483647, array '" +
                                 std::string(200, 'R') + "';"});
    EXPECT_EQ(pickAt(VX{1000000000, -1000000000}), "root | H | 193j0 | H | 0 1 | end");
    // Beyond the walk bound the prism's sections are thinned to it, both ends included.
    const std::string path = pickAt(VX{0, 5});
    const std::string front = "root | H | 100j0 | H | 0 ";
    const std::string back = " 2147483648 | H | 0 1 | H | 0 | end";
    EXPECT_EQ(path.substr(0, front.size()), front);
    EXPECT_EQ(path.substr(path.size() - std::min(path.size(), back.size())), back);
}

TEST(ResponsePath, AMergedPushAfterAPlainOneStartsANewElement) {
    ResponsePath path;
    path.push(Hit{"box", "0", true});
    path.push(Hit{"box", "1", true});
    path.push(Hit{"box", "x"});
    path.push(Hit{"box", "2", true});
    path.push(Hit{"figure", "3", true});
    path.push(Hit{"figure", "4", true});
    std::string text;
    for (std::size_t n = 0; n < path.size(); ++n)
        text += std::string(path[n].value.c_str()) + "|";
    EXPECT_EQ(text, "3 4|2|x|0 1|");
}

} // namespace
