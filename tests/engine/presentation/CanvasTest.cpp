/*
 * Draws on off-screen canvases and judges the result by the pixels of image(). Simple operations
 * are checked by counting colours; special ways of drawing are checked by drawing the same thing
 * another way, on a second canvas or with QPainter directly, and comparing whole images. The
 * fixtures turn y upward, but image() and the regions count rows from the top, so row y of a
 * canvas of height H is image row H - 1 - y. The list of drawings near the end feeds three tests:
 * of the tracked areas, of dry drawing and of drawing within a region.
 */
#include "engine/presentation/Canvas.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

constexpr ColourValue white = rgb(255, 255, 255);
constexpr ColourValue red = rgb(255, 0, 0);
constexpr ColourValue blue = rgb(0, 0, 255);
constexpr ColourValue black = rgb(0, 0, 0);
constexpr int W = 60;
constexpr int H = 40;

// A ColourValue has red in its lowest byte, then green and blue. qRgb puts them in Qt's order with
// alpha 255, so the result can be compared with pixel() directly.
QRgb qtColour(ColourValue c) {
    return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// An off-screen canvas with y upward, cleared to white.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() : canvas(W, H) {
        canvas.setYUp(true);
        canvas.fillRect(white, VRect{});
    }

    // The device pixel of canvas pixel (x, y).
    QRgb at(int x, int y) const { return canvas.image().pixel(x, H - 1 - y); }
    bool is(int x, int y, ColourValue c) const { return at(x, y) == qtColour(c); }

    // Canvas pixels of colour c inside the rectangle [x1, x2) × [y1, y2).
    int count(ColourValue c, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += is(x, y, c);
        return n;
    }
    int count(ColourValue c) const { return count(c, 0, 0, W, H); }

    Canvas canvas;
};

TEST_F(CanvasTest, YTurnPutsCanvasRowZeroAtTheBottom) {
    canvas.setPen(red, 'S');
    canvas.drawPixel(VX{5, 0});
    canvas.drawPixel(VX{7, H - 1});
    // The turn is applied as each pixel is drawn: row 0 lands in image row 39 and row 39 in image
    // row 0. Switching it off moves nothing drawn before, so three red pixels remain at the end.
    EXPECT_EQ(canvas.image().pixel(5, H - 1), qtColour(red));
    EXPECT_EQ(canvas.image().pixel(7, 0), qtColour(red));
    canvas.setYUp(false);
    canvas.drawPixel(VX{9, 0});
    EXPECT_EQ(canvas.image().pixel(9, 0), qtColour(red));
    EXPECT_EQ(count(red), 3);
}

TEST_F(CanvasTest, PixelsOutsideTheCanvasAreDropped) {
    canvas.setPen(red, 'S');
    // -1, W and H are the nearest positions outside, the last pair the farthest that 32 bits can
    // name.
    for (const VX p : {VX{-1, 0}, VX{W, 0}, VX{0, -1}, VX{0, H}, VX{INT32_MIN, INT32_MAX}})
        canvas.drawPixel(p);
    EXPECT_EQ(count(red), 0);
}

TEST_F(CanvasTest, PenOfColourNoneChangesNothing) {
    canvas.setPen(red, 'S');
    canvas.setPen(colourNone, ':');
    canvas.drawLine(VX{0, 10}, VX{W - 1, 10});
    // A call without a colour is ignored as a whole; had the symbol been taken, the dotted line
    // would leave gaps in the 60 pixels.
    EXPECT_EQ(count(red, 0, 10, W, 11), W) << "still red and solid";
}

TEST_F(CanvasTest, PenStyles) {
    struct Case {
        int8_t symbol;
        bool gaps;
        bool drawn;
    };
    const Case cases[] = {{'S', false, true}, {'|', false, true}, {':', true, true},
                          {'_', true, true},  {'!', true, true},  {'0', false, false}};
    for (const Case& c : cases) {
        canvas.fillRect(white, VRect{});
        canvas.setPen(red, c.symbol);
        canvas.drawLine(VX{0, 10}, VX{W - 1, 10});
        const int n = count(red, 0, 10, W, 11);
        EXPECT_EQ(n > 0, c.drawn) << c.symbol;
        EXPECT_EQ(n > 0 && n < W, c.gaps) << c.symbol;
    }
}

TEST_F(CanvasTest, BoldLinesAreDoubledUpOrRight) {
    struct Case {
        VX a, b;
        int dx, dy;
    };
    // The flatter line is doubled by the pixel above, the steeper one by the pixel to the right.
    const Case cases[] = {{{0, 0}, {10, 2}, 0, 1}, {{0, 0}, {1, 10}, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(textOf(c.b).c_str());
        canvas.fillRect(white, VRect{});
        canvas.setPen(red, 'S');
        canvas.drawLine(c.a, c.b);
        std::vector<VX> plain;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (is(x, y, red))
                    plain.push_back(VX{x, y});
        canvas.fillRect(white, VRect{});
        canvas.setPen(red, 'B');
        canvas.drawLine(c.a, c.b);
        for (const VX& p : plain)
            EXPECT_TRUE(is(p.x, p.y, red) && is(p.x + c.dx, p.y + c.dy, red)) << p.x << "," << p.y;
        // Doubling across the line's main direction cannot hit another of its pixels: 11 pixels
        // from x = 0 to 10 become 22.
        EXPECT_EQ(count(red), 2 * static_cast<int>(plain.size()));
    }
}

TEST_F(CanvasTest, FillRectWithAnEmptyRectangleFillsEverything) {
    canvas.fillRect(red, VRect{5, 5, 5, 30});
    EXPECT_EQ(count(red), W * H);
    canvas.fillRect(colourNone, VRect{});
    EXPECT_EQ(count(red), W * H);
}

TEST_F(CanvasTest, FillRectCoversThePixelsBetweenItsCorners) {
    canvas.fillRect(red, VRect{12, 8, 2, 3}); // corners in any order
    EXPECT_EQ(count(red), 10 * 5);
    EXPECT_EQ(count(red, 2, 3, 12, 8), 10 * 5);
}

// A grid of cells `columns` × `rows` of the given column and row edges, row by row, the
// colours taken in turn from a list in which none stands for an empty cell.
std::vector<COLmark> gridCells(int columns, int rows, const std::vector<ColourValue>& colours) {
    // The number of cells so far picks the colour, so the list runs on from row to row: with 4
    // columns and 3 colours, the second row begins with the second colour.
    std::vector<COLmark> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.push_back(COLmark{colours[cells.size() % colours.size()], c, r});
    return cells;
}

// Columns one pixel wide side by side from x = 1, over two rows.
CellGrid narrowColumns(int count) {
    // Each pair holds the two edges of a column or row, the second one exclusive. The two rows
    // cover y from 1 to 8.
    CellGrid grid{{}, {{1, 4}, {4, 9}}};
    for (int x = 1; x <= count; ++x)
        grid.columns.push_back(VX{x, x + 1});
    return grid;
}

// fillCells writes by pixel rows and leaves out the part of a pending background that opaque
// cells cover: the pixels must be those of the background and then every cell's fillRect,
// also when it is given the cells' order and the bits of those with a colour.
TEST(CanvasCells, FillCellsDrawsWhatFillRectDrawsCellAfterCell) {
    // Neighbours share pixels here: columns [2, 9) and [8, 15) both cover x = 8, so the cell drawn
    // later must win there.
    const CellGrid meeting{{{2, 9}, {8, 15}, {14, 21}, {21, 28}}, {{1, 6}, {5, 10}, {10, 16}}};
    // A row longer than a word of bits, cells with colours where rows and the clip begin.
    const CellGrid narrow = narrowColumns(73);
    // 73 columns take the five colours unevenly: the second row starts at cell 73, and 73 % 5 = 3
    // gives blue, so each row begins with a coloured cell, the second one in the middle of a word
    // of bits.
    const std::vector<ColourValue> sparse{red, colourNone, colourNone, blue, colourNone};
    const CellGrid apart{{{2, 6}, {9, 12}, {20, 21}}, {{1, 4}, {8, 16}}};
    const CellGrid reversed{{{40, 30}, {31, 25}}, {{30, 20}, {21, 12}}};
    // More columns and rows than pixels: some have no width or height.
    const CellGrid squeezed{{{2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 6}}, {{1, 3}, {3, 3}, {3, 7}}};
    // An empty clip means none. Cells may come in any order and leave out places of the grid; the
    // plain and the ordered call must cope with both.
    const struct {
        const char* what;
        CellGrid grid;
        std::vector<COLmark> cells;
        VRect clip;
        bool yUp;
    } cases[] = {
        {"opaque", meeting, gridCells(4, 3, {red, blue, black}), VRect{}, true},
        {"opaque, y down", meeting, gridCells(4, 3, {red, blue}), VRect{}, false},
        {"opaque, clipped", meeting, gridCells(4, 3, {blue, red}), VRect{4, 3, 19, 13}, true},
        {"clip beside", meeting, gridCells(4, 3, {blue}), VRect{30, 20, 50, 30}, true},
        {"an empty cell", meeting, gridCells(4, 3, {red, blue, colourNone}), VRect{}, true},
        {"short rows", meeting, {{red, 0, 0}, {blue, 1, 0}, {red, 0, 1}}, VRect{}, true},
        {"out of order",
         meeting,
         {{red, 1, 1}, {blue, 0, 1}, {black, 1, 0}, {red, 0, 0}},
         VRect{},
         true},
        {"gaps", apart, gridCells(3, 2, {red, blue}), VRect{}, true},
        {"edges given backwards", reversed, gridCells(2, 2, {red, blue, black, red}), VRect{},
         true},
        {"no width", squeezed, gridCells(5, 3, {red, blue, black, white}), VRect{}, true},
        {"no width, clipped", squeezed, gridCells(5, 3, {red, blue}), VRect{3, 0, 5, 5}, false},
        {"sparse", narrow, gridCells(73, 2, sparse), VRect{}, true},
        {"sparse, clipped across 64 cells", narrow, gridCells(73, 2, sparse), VRect{29, 0, 69, 6},
         false},
    };
    for (const auto& c : cases) {
        // Wide enough for every cell of the narrow columns.
        Canvas cells(2 * W, H), ordered(2 * W, H), rects(2 * W, H);
        for (Canvas* canvas : {&cells, &ordered, &rects}) {
            canvas->setYUp(c.yUp);
            // Black under the white background betrays a pixel where the background was left out
            // but no cell covered it.
            canvas->fillRect(black, VRect{});
        }
        const std::vector<uint64_t> coloured = colouredBits(c.cells);
        CellOrder order = orderOf(c.cells, c.grid.columns.size(), c.grid.rows.size());
        order.coloured = coloured;
        for (Canvas* canvas : {&cells, &ordered}) {
            // The background goes in before the clip: it must fill the whole canvas, and only the
            // cells are clipped. The reference canvas keeps the same order.
            canvas->fillBackground(white);
            canvas->setClip(c.clip);
        }
        cells.fillCells(c.grid, c.cells);
        ordered.fillCells(c.grid, c.cells, order);
        rects.fillRect(white, VRect{});
        rects.setClip(c.clip);
        // A cell without width or height fills nothing, where an empty fillRect fills all.
        for (const COLmark& cell : c.cells) {
            // A cell's x and y are indices into the columns and rows; the pairs found there are
            // edges. Cell (1, 2) of the meeting grid becomes VRect{8, 10, 15, 16}.
            const VX across = c.grid.columns[cell.x], up = c.grid.rows[cell.y];
            if (across.x != across.y && up.x != up.y)
                rects.fillRect(cell.colour, VRect{across.x, up.x, across.y, up.y});
        }
        EXPECT_EQ(cells.image(), rects.image()) << c.what;
        EXPECT_EQ(ordered.image(), rects.image()) << c.what << ", ordered";
    }
}

// Solid fills wait until something else draws or the image is read, and opaque cells drawn
// over them save writing them there: the pixels must be those of drawing every operation at
// once, which reading the image after each one forces.
TEST(CanvasCells, FillsThatWaitGiveThePixelsOfFillingAtOnce) {
    using Step = std::function<void(Canvas&)>;
    // The cells cover x from 5 to 34 and y from 8 to 29, so fillRed sticks out by three columns on
    // the left and five rows underneath, where it must still be written.
    const CellGrid grid{{{5, 20}, {20, 35}}, {{8, 20}, {20, 30}}};
    const std::vector<COLmark> opaque = gridCells(2, 2, {red, blue});
    const Step fillRed = [](Canvas& c) { c.fillRect(red, VRect{2, 3, 30, 25}); };
    const Step fillBlue = [](Canvas& c) { c.fillRect(blue, VRect{25, 10, 50, 35}); };
    const Step cells = [&](Canvas& c) { c.fillCells(grid, opaque); };
    const Step slanted = [](Canvas& c) {
        c.setPen(black, 'S');
        c.drawLine(VX{0, 0}, VX{W - 1, H - 1});
    };
    const Step box = [](Canvas& c) {
        c.setFill(blue, 'S');
        c.setPen(black, 'B');
        const VX corners[] = {{10, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}};
        c.drawPolygon(corners, true);
    };
    const Step pixel = [](Canvas& c) {
        c.setPen(white, 'S');
        c.drawPixel(VX{12, 12});
    };
    const Step background = [](Canvas& c) { c.fillBackground(white); };
    const Step text = [](Canvas& c) {
        c.setFont("DejaVu Sans", 14, false);
        c.setTextColours(black, colourNone);
        c.drawText(VX{8, 14}, "Fill");
    };
    // More fills in a row than wait: the rest are written at once, after those waiting.
    const Step manyFills = [](Canvas& c) {
        // Neighbours overlap in eight columns and alternate in colour, so a fill written out of
        // turn would show.
        for (int i = 0; i < 40; ++i)
            c.fillRect(i % 2 == 0 ? red : blue, VRect{i, i % 7, i + 9, i % 7 + 20});
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a fill under cells", {fillRed, cells}},
        {"fills under cells", {background, fillRed, fillBlue, cells, fillRed}},
        {"a line between fills", {fillRed, slanted, fillBlue}},
        {"a box, then a line over it", {box, slanted, cells}},
        {"a pixel and a text among fills", {fillRed, pixel, fillBlue, text}},
        {"a background over fills", {fillRed, box, background, cells}},
        {"many fills, then cells", {box, manyFills, cells, manyFills, pixel}},
    };
    const QRegion areas = QRegion(0, 0, 30, 40) | QRegion(33, 5, 20, 20);
    for (const auto& c : cases)
        for (const bool limited : {false, true}) {
            Canvas waiting(W, H), atOnce(W, H);
            for (Canvas* canvas : {&waiting, &atOnce}) {
                canvas->setYUp(true);
                canvas->fillRect(black, VRect{});
                // Reading the image writes the black fill out before the region is set, so the
                // whole canvas starts black.
                canvas->image();
                canvas->restrict(limited ? &areas : nullptr);
            }
            for (const Step& step : c.steps) {
                step(waiting);
                step(atOnce);
                // This call makes the difference between the two canvases; waiting is read only
                // after its last step.
                atOnce.image();
            }
            EXPECT_EQ(waiting.image(), atOnce.image()) << c.what << (limited ? ", limited" : "");
        }
}

TEST_F(CanvasTest, ClipLimitsDrawingAndAnEmptyClipRemovesIt) {
    canvas.setClip(VRect{2, 2, 10, 10});
    canvas.fillRect(red, VRect{});
    canvas.setPen(blue, 'S');
    canvas.drawPixel(VX{20, 20});
    canvas.drawLine(VX{0, 30}, VX{W - 1, 30});
    EXPECT_EQ(count(red), 8 * 8);
    EXPECT_EQ(count(red, 2, 2, 10, 10), 8 * 8);
    EXPECT_EQ(count(blue), 0);
    // Equal x edges make the clip empty, which lifts it: the fill reaches all 2400 pixels, and the
    // pixel at (20, 20), dropped before, now turns one of them blue.
    canvas.setClip(VRect{3, 0, 3, 50});
    canvas.fillRect(red, VRect{});
    canvas.drawPixel(VX{20, 20});
    EXPECT_EQ(count(red), W * H - 1);
}

TEST_F(CanvasTest, HatchAndSolidFills) {
    enum Look { Solid, Columns, Rows, Crossed };
    struct Case {
        int8_t symbol;
        Look look;
    };
    // -100 is a full percentage and must look like 'S'.
    const Case cases[] = {{'S', Solid}, {-100, Solid}, {'|', Columns}, {'_', Rows}, {'X', Crossed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.symbol));
        canvas.fillRect(white, VRect{});
        canvas.setPen(black, 'S');
        canvas.setFill(blue, c.symbol);
        canvas.drawRect(VRect{0, 0, 40, 30});
        // The outline is one pixel wide and lies inside the rectangle: 40 × 30 = 1200 pixels less
        // 38 × 28 = 1064 inside leave 136 black ones.
        const int inside = 38 * 28, blues = count(blue, 1, 1, 39, 29);
        EXPECT_EQ(count(black, 0, 0, 40, 30), 40 * 30 - inside) << "outline " << c.symbol;
        EXPECT_EQ(blues + count(white, 1, 1, 39, 29), inside) << c.symbol;
        if (c.look == Solid) {
            EXPECT_EQ(blues, inside);
            continue;
        }
        EXPECT_GT(blues, 0) << c.symbol;
        EXPECT_LT(blues, inside / 2) << c.symbol;
        // Upright hatch lines give each column one colour throughout, level ones each row; crossed
        // lines give neither.
        bool columnsUniform = true, rowsUniform = true;
        for (int x = 1; x < 39; ++x)
            for (int y = 1; y < 29; ++y) {
                columnsUniform = columnsUniform && is(x, y, blue) == is(x, 1, blue);
                rowsUniform = rowsUniform && is(x, y, blue) == is(1, y, blue);
            }
        EXPECT_EQ(columnsUniform, c.look == Columns) << c.symbol;
        EXPECT_EQ(rowsUniform, c.look == Rows) << c.symbol;
    }
}

TEST_F(CanvasTest, NoFillWithoutColourOrFillSymbol) {
    struct Case {
        ColourValue colour;
        int8_t symbol;
    };
    for (const Case& c : {Case{colourNone, 'S'}, Case{blue, 0}, Case{blue, '.'}}) {
        canvas.setFill(c.colour, c.symbol);
        canvas.drawRect(VRect{0, 0, 40, 30});
        EXPECT_EQ(count(white, 1, 1, 39, 29), 38 * 28) << c.symbol;
    }
}

TEST_F(CanvasTest, PercentageFillIsScaledAndMergedByOr) {
    const ColourValue background = rgb(16, 64, 2);
    canvas.fillRect(background, VRect{});
    canvas.setPen(black, 'S');
    // -50 scales the colour to half, (100, 50, 25), and the or with the background (16, 64, 2)
    // gives (116, 114, 27). The background's bits are apart from the scaled ones, so copying
    // instead of merging would show.
    canvas.setFill(rgb(200, 100, 50), -50);
    canvas.drawRect(VRect{0, 0, 40, 30});
    EXPECT_EQ(count(rgb(100 | 16, 50 | 64, 25 | 2), 1, 1, 39, 29), 38 * 28);
    // Black merged by or would leave the background as it is; a black line shows that the pen
    // copies.
    canvas.drawLine(VX{0, 35}, VX{W - 1, 35});
    EXPECT_EQ(count(black, 0, 35, W, 36), W) << "lines after a fill are copied";
}

TEST_F(CanvasTest, ClosedPolygonIsFilledAndOpenOneIsNot) {
    const std::vector<VX> square = {{5, 5}, {25, 5}, {25, 25}, {5, 25}};
    canvas.setPen(black, 'S');
    canvas.setFill(blue, '|');
    canvas.drawPolygon(square, true);
    EXPECT_GT(count(blue, 6, 6, 25, 25), 0);
    // Rows 6 to 24 of the column at x = 5: the corners are left out because the other edges draw
    // them, closed or not.
    EXPECT_EQ(count(black, 5, 6, 6, 25), 19) << "closing edge";
    canvas.fillRect(white, VRect{});
    canvas.drawPolygon(square, false);
    EXPECT_EQ(count(blue), 0);
    EXPECT_EQ(count(black, 5, 6, 6, 25), 0) << "no closing edge";
    EXPECT_EQ(count(black, 25, 6, 26, 25), 19);
}

// An upright rectangle is filled apart from other polygons: it must fill what the same outline
// with one corner given twice, which no longer takes that path, fills.
TEST(CanvasFills, UprightRectanglesFillWhatOtherPolygonsOfTheirOutlineFill) {
    const VX a{7, 5}, b{31, 5}, c{31, 22}, d{7, 22};
    const QRegion region = QRegion(0, 0, 12, 40) | QRegion(20, 8, 30, 9);
    // The flat case repeats two corners and encloses nothing. In the one far past the edges the
    // corners lie 4000000000 apart, more than a signed 32-bit number holds, so a width must not be
    // worked out in one.
    const struct {
        const char* what;
        std::vector<VX> corners;
        bool yUp;
        VRect clip;
        const QRegion* limit;
        int8_t fill;
        bool fills;
    } cases[] = {
        {"across first", {a, b, c, d}, true, VRect{}, nullptr, 'S', true},
        {"up first", {a, d, c, b}, true, VRect{}, nullptr, 'S', true},
        {"from the far corner", {c, b, a, d}, false, VRect{}, nullptr, 'S', true},
        {"flat", {a, b, b, a}, true, VRect{}, nullptr, 'S', false},
        {"past the edges",
         {{-9, -4}, {-9, 70}, {45, 70}, {45, -4}},
         true,
         VRect{},
         nullptr,
         'S',
         true},
        {"far past the edges",
         {{-2000000000, 3}, {2000000000, 3}, {2000000000, 2000000000}, {-2000000000, 2000000000}},
         false,
         VRect{},
         nullptr,
         'S',
         true},
        {"clipped", {a, b, c, d}, true, VRect{10, 0, 25, 18}, nullptr, 'S', true},
        {"hatched", {a, b, c, d}, true, VRect{}, nullptr, 'X', true},
        {"merged", {a, b, c, d}, true, VRect{}, nullptr, -50, true},
        {"within a region", {a, b, c, d}, false, VRect{}, &region, 'S', true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        std::vector<VX> cornerTwice = t.corners;
        // a, a, b, c, d: the extra edge has no length, so the outline stays the same.
        cornerTwice.insert(cornerTwice.begin(), t.corners.front());
        Canvas upright(W, H), general(W, H);
        for (Canvas* canvas : {&upright, &general}) {
            canvas->setYUp(t.yUp);
            // Filled before region and clip are set, so that every pixel starts with this colour;
            // it is also the colour the last loop looks for, and one the merged fill visibly
            // changes.
            canvas->fillRect(rgb(16, 64, 2), VRect{});
            canvas->restrict(t.limit);
            canvas->setClip(t.clip);
            canvas->setPen(blue, '0'); // no outline over the fill's edges
            canvas->setFill(red, t.fill);
        }
        upright.drawPolygon(t.corners, true);
        general.drawPolygon(cornerTwice, true);
        EXPECT_EQ(upright.image(), general.image());
        // Equal images could both be empty; this tells whether something was filled at all.
        bool fills = false;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                fills = fills || upright.image().pixel(x, y) != qtColour(rgb(16, 64, 2));
        EXPECT_EQ(fills, t.fills);
    }
}

// A solid pen's upright lines are written apart from other lines: they must be what the
// painter draws of all of them, on a canvas whose rows run down as the image's do.
TEST(CanvasFills, UprightLinesOfASolidPenAreThePaintersLines) {
    using Ends = std::vector<std::pair<VX, VX>>;
    const QRegion region = QRegion(0, 0, 12, 40) | QRegion(20, 8, 30, 9);
    // Lines are given in both directions and with ends up to 2000000000 away, so that swapped and
    // far ends are covered.
    const struct {
        const char* what;
        Ends ends;
        VRect clip;
        const QRegion* limit;
    } cases[] = {
        {"across and up, both ways",
         {{{3, 4}, {40, 4}}, {{50, 30}, {9, 30}}, {{6, 2}, {6, 35}}, {{44, 38}, {44, 1}}},
         VRect{},
         nullptr},
        {"a point", {{{5, 5}, {5, 5}}}, VRect{}, nullptr},
        {"with slanting lines",
         {{{3, 4}, {40, 4}}, {{3, 4}, {40, 30}}, {{40, 30}, {40, 4}}},
         VRect{},
         nullptr},
        {"past the edges",
         {{{-9, 12}, {70, 12}},
          {{2000000000, 20}, {-2000000000, 20}},
          {{13, -2000000000}, {13, 2000000000}}},
         VRect{},
         nullptr},
        {"clipped", {{{3, 4}, {40, 4}}, {{6, 2}, {6, 35}}}, VRect{5, 3, 30, 20}, nullptr},
        {"within a region",
         {{{3, 10}, {40, 10}}, {{6, 2}, {6, 35}}, {{25, 0}, {25, 39}}},
         VRect{},
         &region},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Canvas canvas(W, H);
        canvas.fillRect(white, VRect{});
        canvas.restrict(t.limit);
        canvas.setClip(t.clip);
        canvas.setPen(red, 'S');
        canvas.drawLines(t.ends);
        QImage painted(W, H, QImage::Format_RGB32);
        painted.fill(qtColour(white));
        QPainter painter(&painted);
        // Rebuilds the canvas's limits for the painter: the region if there is one, or else the
        // whole image, cut down by the clip.
        QRegion clip = t.limit != nullptr ? *t.limit : QRegion(painted.rect());
        // An empty clip means none, and the cases have no other empty one than VRect{}, so
        // comparing x is enough. QRect includes its second corner, hence the - 1: {5, 3, 30, 20}
        // ends at (29, 19).
        if (t.clip.x1 != t.clip.x2)
            clip &= QRect(QPoint(t.clip.x1, t.clip.y1), QPoint(t.clip.x2 - 1, t.clip.y2 - 1));
        painter.setClipRegion(clip);
        painter.setPen(QPen(QColor(qtColour(red)), 1));
        for (const auto& [a, b] : t.ends)
            painter.drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
        painter.end();
        EXPECT_EQ(canvas.image(), painted);
    }
}

TEST_F(CanvasTest, ExclusiveOrDrawnTwiceRestoresTheCanvas) {
    canvas.fillRect(rgb(10, 200, 30), VRect{0, 0, 30, 20});
    // A deep copy, because the canvas goes on drawing into its own image.
    const QImage before = canvas.image().copy();
    const std::vector<VX> triangle = {{3, 3}, {50, 10}, {20, 35}};
    canvas.setFill(blue, 'S');
    canvas.setXor(true);
    // Each pass repeats the same operations. A value combined twice with the same one by exclusive
    // or is back where it was, crossings of lines included.
    for (int pass = 0; pass < 2; ++pass) {
        canvas.drawLine(VX{0, 0}, VX{W - 1, H - 1});
        canvas.drawPolygon(triangle, true);
        canvas.drawRect(VRect{10, 10, 40, 30});
        if (pass == 0) {
            EXPECT_NE(canvas.image(), before);
            EXPECT_EQ(count(blue), 0) << "nothing is filled in exclusive-or mode";
        }
    }
    EXPECT_EQ(canvas.image(), before);
    canvas.setXor(false);
    // The first 30 pixels of this row lie on the coloured rectangle. Were exclusive or still on,
    // the second line would bring that colour back; copying leaves all 60 white.
    canvas.drawLine(VX{0, 0}, VX{W - 1, 0});
    canvas.drawLine(VX{0, 0}, VX{W - 1, 0});
    EXPECT_EQ(count(white, 0, 0, W, 1), W) << "white pen, copied again";
}

TEST_F(CanvasTest, OutlineIsSolidInThePenColourAndEndsWithTheStyledPen) {
    canvas.setPen(red, ':');
    canvas.setFill(blue, 'S');
    canvas.outline(true);
    canvas.drawRect(VRect{0, 0, 40, 30});
    // A gapless outline has 1200 - 1064 = 136 pixels, though the pen was set dotted.
    EXPECT_EQ(count(red, 0, 0, 40, 30), 40 * 30 - 38 * 28);
    EXPECT_EQ(count(blue, 1, 1, 39, 29), 38 * 28);
    canvas.outline(false);
    canvas.drawLine(VX{0, 35}, VX{W - 1, 35});
    const int dotted = count(red, 0, 35, W, 36);
    EXPECT_GT(dotted, 0);
    EXPECT_LT(dotted, W);
}

TEST_F(CanvasTest, MatrixCellsArePlacedBelowTheCornerRowZeroLowest) {
    ColourMatrix m(3, 2);
    m.set(0, 0, red);
    m.set(2, 0, blue);
    m.set(1, 1, black);
    // The matrix is 2 high, so its row 0 lands at y = 20 - 2 = 18 and row 1 at 19. Cells without a
    // colour leave the canvas alone.
    canvas.drawMatrix(VX{10, 20}, m);
    EXPECT_TRUE(is(10, 18, red));
    EXPECT_TRUE(is(12, 18, blue));
    EXPECT_TRUE(is(11, 19, black));
    EXPECT_EQ(count(white), W * H - 3);
    // Cell (1, 1) goes to x = -1 + 1 = 0 and y = 1 - 2 + 1 = 0; the two other coloured cells fall
    // on y = -1.
    canvas.drawMatrix(VX{-1, 1}, m); // only cell (1, 1) lies inside
    EXPECT_TRUE(is(0, 0, black));
    EXPECT_EQ(count(white), W * H - 4);
}

TEST(ColourMatrix, IndexOutsideRaisesAnError) {
    ColourMatrix m(7, 7);
    EXPECT_EQ(m.at(6, 6), colourNone);
    for (const VX p : {VX{7, 0}, VX{0, 7}, VX{-1, 0}}) {
        SCOPED_TRACE(textOf(p).c_str());
        try {
            m.set(p.x, p.y, 0);
            ADD_FAILURE() << p.x << "," << p.y;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Colour-matrix index error");
        }
    }
    EXPECT_EQ(ColourMatrix(-2, 3).width(), 0);
}

// Text needs more room than the 60 × 40 of the other fixture. The canvas is 200 × 300 with y
// upward, which is where the 300 in the tests below comes from: a text at y = 20 has the lowest
// pixel row of its cell in image row 300 - 20 - 1 = 279.
class CanvasTextTest : public testing::Test {
protected:
    CanvasTextTest() : canvas(200, 300) {
        canvas.setYUp(true);
        canvas.fillRect(white, VRect{});
    }
    // Rows and columns holding pixels of another colour than white and background.
    QRect inked(QRgb background) const {
        // Grows by one pixel's rectangle at a time, in image coordinates with rows from the top.
        // It stays empty when no ink is found.
        QRect box;
        for (int y = 0; y < canvas.image().height(); ++y)
            for (int x = 0; x < canvas.image().width(); ++x) {
                const QRgb p = canvas.image().pixel(x, y);
                if (p != qtColour(white) && p != background)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    }
    Canvas canvas;
};

TEST_F(CanvasTextTest, TextLowerLeftCornerIsAtThePoint) {
    // Qt puts another font in place of one that is not installed, and the measures below would
    // then be those of a stranger.
    ASSERT_EQ(QFontInfo(QFont("DejaVu Sans")).family(), "DejaVu Sans") << "fonts-dejavu-core";
    canvas.setFont("DejaVu Sans", 16, false);
    canvas.setTextColours(red, colourNone);
    const VX extent = canvas.textExtent("XYZ");
    EXPECT_GE(extent.y, 16);
    EXPECT_GT(extent.x, 20);
    canvas.drawText(VX{10, 20}, "XYZ");
    const QRect ink = inked(qtColour(white));
    ASSERT_FALSE(ink.isEmpty());
    // The ink must lie in the text's cell, which reaches from image row 280 - extent.y down to row
    // 279.
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 10 + extent.x);
    EXPECT_GE(ink.top(), 300 - 20 - extent.y);
    EXPECT_LT(ink.bottom(), 300 - 20);
}

TEST_F(CanvasTextTest, OpaqueBackgroundFillsTheTextCell) {
    canvas.setFont("DejaVu Sans", 16, false);
    canvas.setTextColours(red, blue);
    canvas.drawText(VX{10, 20}, "XYZ");
    const VX extent = canvas.textExtent("XYZ");
    // Top left and bottom left pixel of the cell; both lie outside the strokes of X, so they show
    // the background.
    EXPECT_EQ(canvas.image().pixel(10, 300 - 20 - extent.y), qtColour(blue));
    EXPECT_EQ(canvas.image().pixel(10, 300 - 20 - 1), qtColour(blue));
    canvas.fillRect(white, VRect{});
    canvas.drawText(VX{10, 20}, "XYZ");
    EXPECT_FALSE(inked(qtColour(white)).isEmpty());
    EXPECT_EQ(canvas.image().pixel(10, 300 - 20 - extent.y), qtColour(white))
        << "fillRect leaves the background transparent";
}

// The text drawn by Qt alone in red in the font whose lines are at most size high, the largest
// such, with its line's lower left corner at canvas point (x, y) of a 200 × 300 white image;
// on the background colour, unless it is none.
QImage drawnByQt(const char* face, int size, const char* text, int x, int y,
                 ColourValue background = colourNone) {
    QImage image(200, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font{QString(face)};
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    int pixels = size;
    // Starts at size and goes down pixel by pixel until ascent and descent fit, but not below 1.
    for (font.setPixelSize(pixels); pixels > 1 && QFontMetrics(font, &image).height() > size;)
        font.setPixelSize(--pixels);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(qtColour(red)));
    if (background != colourNone) {
        painter.setBackground(QColor(qtColour(background)));
        painter.setBackgroundMode(Qt::OpaqueMode);
    }
    // Qt places the baseline, not the corner: the cell's top is at 300 - y - size, and the ascent
    // leads down from there. With y = 40 and size 16 that is row 244 plus the ascent.
    painter.drawText(QPoint(x, 300 - y - size + painter.fontMetrics().ascent()),
                     QString::fromLatin1(text));
    return image;
}

// Texts are drawn from glyphs kept or composed from the font's own letters and kerning: in the
// font they were shaped in, with the pixels of drawing them anew, on a transparent background
// or an opaque one. Kerned pairs, ligatures, blanks at either end and letters that reach beyond
// their advance are among them.
TEST_F(CanvasTextTest, TextsDrawnAgainGiveThePixelsOfDrawingThemAnew) {
    const struct {
        const char* face;
        int size;
        const char* text;
    } cases[] = {
        {"DejaVu Sans", 16, "Generation 42"},         {"DejaVu Sans", 20, "Generation 42"},
        {"DejaVu Sans", 13, "Generation 1234567890"}, {"DejaVu Sans", 16, " AVAT To Wa; at rest "},
        {"DejaVu Serif", 13, "Run10 fi ffl"},         {"DejaVu Serif", 24, "Type: jfk/f."},
        {"Nimbus Roman", 17, "WAVY Ty 7/4 f"},        {"Courier", 18, "a\tb  c ~"},
        {"DejaVu Sans", 16, "caf\xe9 \xad"},
    };
    for (const auto& c : cases)
        for (const ColourValue background : {colourNone, blue})
            for (int time = 0; time < 2; ++time) {
                // The second time meets whatever the canvas kept from the first.
                canvas.fillRect(white, VRect{});
                canvas.setFont(c.face, c.size, false);
                // Set after fillRect, which makes the text background transparent again.
                canvas.setTextColours(red, background);
                canvas.drawText(VX{7, 40}, c.text);
                EXPECT_EQ(canvas.image(), drawnByQt(c.face, c.size, c.text, 7, 40, background))
                    << c.face << " " << c.size << " " << c.text << " time " << time
                    << (background == colourNone ? "" : " on blue");
            }
}

TEST_F(CanvasTextTest, FontSizeAndWeight) {
    canvas.setFont("DejaVu Sans", 16, false);
    const VX normal = canvas.textExtent("Wide words");
    // The whole call has no effect, bold included, or the text would have become wider.
    canvas.setFont("DejaVu Sans", 0, true);
    EXPECT_EQ(canvas.textExtent("Wide words").x, normal.x) << "a size below 1 keeps the font";
    canvas.setFont("DejaVu Sans", 16, true);
    EXPECT_GT(canvas.textExtent("Wide words").x, normal.x);
    canvas.setFont("DejaVu Sans", 32, false);
    EXPECT_GT(canvas.textExtent("Wide words").y, normal.y);
}

// A font's size is its cell height, ascent and descent together, not its em height.
TEST_F(CanvasTextTest, FontSizeIsTheCellHeight) {
    ASSERT_EQ(QFontInfo(QFont("DejaVu Sans")).family(), "DejaVu Sans") << "fonts-dejavu-core";
    for (int size : {6, 8, 12, 16, 20, 24, 40, 100}) {
        SCOPED_TRACE(size);
        canvas.setFont("DejaVu Sans", size, false);
        EXPECT_EQ(canvas.textExtent("XYZ").y, size);
        EXPECT_EQ(canvas.lineHeight("DejaVu Sans", size), size);
        EXPECT_EQ(canvas.textExtent("XYZ", "DejaVu Sans", size).y, size);
        canvas.setFont("DejaVu Sans", size, true);
        EXPECT_EQ(canvas.textExtent("XYZ").y, size) << "bold";
        canvas.fillRect(white, VRect{});
        canvas.setTextColours(red, colourNone);
        // A capital and letters with descenders, so that the ink reaches both above and below the
        // baseline.
        canvas.drawText(VX{10, 20}, "Xgjp");
        const QRect ink = inked(qtColour(white));
        EXPECT_GE(ink.top(), 300 - 20 - size) << size << ": the glyphs fill their cell";
        EXPECT_LT(ink.bottom(), 300 - 20);
        EXPECT_GE(ink.height(), size / 2);
    }
}

TEST(CanvasReset, EndsTheClipAndKeepsTheSize) {
    Canvas canvas(30, 20);
    canvas.setYUp(true);
    canvas.setClip(VRect{0, 0, 5, 5});
    canvas.reset();
    canvas.fillRect(red, VRect{});
    EXPECT_EQ(canvas.clientSize().x, 30);
    // Image pixel (29, 0) is canvas pixel (29, 19), far outside the clip of 5 × 5, so it is red
    // only if reset() lifted it.
    EXPECT_EQ(canvas.image().pixel(29, 0), qtColour(red));
}

// The y turn stays with the canvas: a new size keeps row 0 at the bottom.
TEST(CanvasResize, TakesTheNewSizeAndKeepsTheYTurn) {
    Canvas canvas(30, 20);
    canvas.setYUp(true);
    canvas.setClip(VRect{0, 0, 5, 5});
    canvas.resize(VX{40, 10});
    EXPECT_EQ(canvas.image().size(), QSize(40, 10));
    EXPECT_EQ(canvas.clientSize().y, 10);
    canvas.setPen(red, 'S');
    canvas.drawPixel(VX{39, 0});
    // Row 0 is in image row 10 - 1 = 9 of the new height, and x = 39 lies outside both the old
    // size and the old clip.
    EXPECT_EQ(canvas.image().pixel(39, 9), qtColour(red)) << "no clip after a resize";
    canvas.resize(VX{-5, 3});
    EXPECT_EQ(canvas.clientSize().x, 0);
}

// --- Where drawing lands ---

// A small bitmap file, as pixel maps hold them.
std::vector<unsigned char> bitmapFile() {
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qtColour(blue));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// A drawing operation as a primitive draws it, after the settings its subpicture gives; all of
// them reach past the clip of the cases below.
struct Drawing {
    const char* name;
    // A plain function pointer: a drawing captures nothing and depends on the canvas alone, so it
    // can be repeated on another canvas and must give the same.
    void (*draw)(Canvas& canvas);
};

// A new entry takes part in the three tests that follow. It must change at least one pixel within
// the clip of canvasFor on white, or TouchedHoldsEveryChangedPixel fails.
const Drawing drawings[] = {
    {"pixel",
     [](Canvas& c) {
         c.drawPixel(VX{12, 9});
     }},
    {"marker",
     [](Canvas& c) {
         ColourMatrix m(7, 7);
         for (int i = 0; i < 7; ++i)
             m.set(i, i, blue);
         // Cell (i, i) lands at (1 + i, 33 + i). The clip leaves only (3, 35) and (4, 36) of the
         // seven.
         c.drawMatrix(VX{1, 40}, m);
     }},
    {"bold lines",
     [](Canvas& c) {
         c.setPen(red, 'B');
         c.drawLines(
             std::vector<std::pair<VX, VX>>{{VX{-9, 3}, VX{70, 33}}, {VX{8, 0}, VX{9, 39}}});
     }},
    {"dashed line",
     [](Canvas& c) {
         c.setPen(red, '_');
         c.drawLine(VX{-20, 30}, VX{50, 2});
     }},
    {"hatched polygon",
     [](Canvas& c) {
         c.setFill(red, 'X');
         const VX points[] = {VX{-5, 2}, VX{40, 9}, VX{30, 45}, VX{-5, 2}};
         c.drawPolygon(points, true);
     }},
    {"percentage rectangle",
     [](Canvas& c) {
         c.setFill(rgb(200, 100, 50), -50);
         c.drawRect(VRect{2, 1, 45, 30});
     }},
    {"outline",
     [](Canvas& c) {
         c.outline(true);
         c.drawRect(VRect{10, 10, 70, 20});
         c.outline(false);
     }},
    {"cells",
     [](Canvas& c) {
         // Columns and rows overlap by one pixel, and the first column begins left of the canvas.
         // The three colours over four columns give red, none, blue, red and then none, blue, red,
         // none.
         const CellGrid grid{{{-3, 9}, {8, 20}, {19, 31}, {30, 42}}, {{1, 11}, {10, 21}}};
         c.fillCells(grid, gridCells(4, 2, {red, colourNone, blue}));
     }},
    {"fill",
     [](Canvas& c) {
         c.fillRect(red, VRect{20, 25, 80, 50});
     }},
    {"text",
     [](Canvas& c) {
         c.setFont("DejaVu Sans", 16, false);
         c.drawText(VX{-4, 12}, "Wjg 42");
     }},
    {"text on white",
     [](Canvas& c) {
         c.setFont("DejaVu Sans", 13, false);
         // The white cell behind the letters changes nothing on a white canvas, but does on the
         // coloured one; the tracked area must be the same on both.
         c.setTextColours(red, white);
         c.drawText(VX{25, 30}, "Step");
     }},
    {"accented text",
     [](Canvas& c) {
         c.setFont("DejaVu Sans", 16, false);
         c.drawText(VX{30, 2}, "\xc5j\xe9");
     }},
    {"bitmap",
     [](Canvas& c) {
         c.drawBitmap(bitmapFile(), VX{50, 20});
     }},
};

// A canvas filled with the background, clipped, in the settings of a subpicture.
std::unique_ptr<Canvas> canvasFor(ColourValue background) {
    auto canvas = std::make_unique<Canvas>(W, H);
    canvas->setYUp(true);
    // Filled before the clip is set, so that the background covers the margin as well; the text
    // colours come last, as fillRect changes the text background.
    canvas->fillRect(background, VRect{});
    canvas->setClip(VRect{3, 4, 55, 37});
    canvas->setPen(black, 'S');
    canvas->setTextColours(black, colourNone);
    return canvas;
}

// What a presentation keeps of where each primitive drew must hold every pixel it changed,
// whatever was there before.
TEST(CanvasTracking, TouchedHoldsEveryChangedPixel) {
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        // Two backgrounds, because touched must not depend on the colours that were there.
        Tracked tracked[2];
        QImage drawn[2];
        const ColourValue backgrounds[] = {white, rgb(10, 90, 30)};
        for (int i = 0; i < 2; ++i) {
            const std::unique_ptr<Canvas> canvas = canvasFor(backgrounds[i]);
            // Tracking begins after canvasFor has filled and clipped, so only the drawing itself
            // is recorded.
            canvas->track(&tracked[i]);
            drawing.draw(*canvas);
            // The canvas is gone at the end of the round; the copy keeps its pixels for the
            // comparison.
            drawn[i] = canvas->image().copy();
        }
        EXPECT_EQ(tracked[0].touched, tracked[1].touched);
        int changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (drawn[0].pixel(x, y) != qtColour(white)) {
                    ++changed;
                    // touched is in image coordinates. It may hold more than what changed, but not
                    // less.
                    EXPECT_TRUE(tracked[0].touched.contains(x, y)) << x << "," << y;
                }
        // A drawing that changed nothing would pass the loop without having tested anything.
        EXPECT_GT(changed, 0);
    }
}

TEST(CanvasTracking, DryDrawingTracksTheSameAndChangesNothing) {
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        Tracked wet, dry;
        const std::unique_ptr<Canvas> canvas = canvasFor(white);
        const QImage before = canvas->image().copy();
        // Both rounds use one canvas: the dry one must leave the pixels alone and still fill in
        // its record, so that the wet one starts from the same image.
        canvas->setDry(true);
        canvas->track(&dry);
        drawing.draw(*canvas);
        EXPECT_EQ(canvas->image(), before);
        canvas->setDry(false);
        canvas->track(&wet);
        drawing.draw(*canvas);
        EXPECT_EQ(dry.touched, wet.touched);
        EXPECT_EQ(dry.operations, wet.operations);
        EXPECT_EQ(dry.cells != nullptr, wet.cells != nullptr);
    }
}

// Drawing again over part of the image gives there the pixels of drawing it all, and leaves
// the rest alone. The squares of a chessboard catch every edge of what a drawing changes.
TEST(CanvasRestriction, DrawsWithinTheRegionWhatTheWholeDrawingDrawsThere) {
    // One-pixel squares, starting at x = 0 in even rows and x = 1 in odd ones: 30 in each of 40
    // rows, 1200 in all.
    QRegion board;
    for (int y = 0; y < H; ++y)
        for (int x = y % 2; x < W; x += 2)
            board |= QRect(x, y, 1, 1);
    const QRegion regions[] = {QRegion(5, 6, 20, 9) | QRegion(30, 12, 7, 25) | QRegion(0, 0, 4, 4),
                               board};
    for (const QRegion& region : regions)
        for (const Drawing& drawing : drawings) {
            SCOPED_TRACE(drawing.name);
            const std::unique_ptr<Canvas> whole = canvasFor(white);
            const std::unique_ptr<Canvas> part = canvasFor(white);
            drawing.draw(*whole);
            // Set after canvasFor, so the background is white over the whole canvas, and image
            // pixels outside the region are expected to stay white.
            part->restrict(&region);
            drawing.draw(*part);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const QRgb expected = region.contains(QPoint(x, y)) ? whole->image().pixel(x, y)
                                                                        : qtColour(white);
                    ASSERT_EQ(part->image().pixel(x, y), expected)
                        << x << "," << y << " of " << region.rectCount() << " rectangles";
                }
        }
}

// A whole-area fill within a region, as a presentation fills its background there, is made at
// once and stays within the region.
TEST(CanvasRestriction, BackgroundFillsTheRegionAtOnce) {
    Canvas canvas(W, H);
    canvas.setYUp(true);
    canvas.fillRect(white, VRect{});
    const QRegion region(10, 10, 5, 5);
    canvas.restrict(&region);
    // reset() ends the clip but must leave the region in force.
    canvas.reset();
    canvas.fillBackground(red);
    // Lifted before the image is read: a fill still waiting at this point would spread over all
    // 2400 pixels, while one made at once has coloured only the 5 × 5 of the region.
    canvas.restrict(nullptr);
    int reds = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            reds += canvas.image().pixel(x, y) == qtColour(red);
    EXPECT_EQ(reds, 25);
    EXPECT_EQ(canvas.image().pixel(12, 12), qtColour(red));
}

} // namespace
