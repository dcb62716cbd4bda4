#pragma once

#include "core/String.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/presentation/CellSpans.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QRect>
#include <QRegion>

class QImage;

// Device coordinates are clamped to ±canvasCoordinateLimit so that the toolkit's integer
// rectangles cannot overflow. Axis-parallel shapes keep their visible part under the clamp;
// a slanted line or polygon reaching beyond it would be bent, so callers leave those out.
constexpr int32_t canvasCoordinateLimit = 1 << 24;

// A block of colours drawn pixel for pixel; row 0 is drawn lowest. Cells outside the block
// raise std::out_of_range("Colour-matrix index error").
class ColourMatrix {
public:
    // Every cell none; negative sizes count as 0.
    ColourMatrix(int32_t width, int32_t height);
    int32_t width() const { return columns; }
    int32_t height() const { return rows; }
    ColourValue at(int32_t x, int32_t y) const;
    void set(int32_t x, int32_t y, ColourValue colour);

private:
    std::size_t index(int32_t x, int32_t y) const;

    int32_t columns;
    int32_t rows;
    std::vector<ColourValue> cells;
};

// Where the cells of a grid lie in canvas pixels: column c spans x between the two values of
// columns[c], row r spans y between those of rows[r], as a rectangle's corners do.
struct CellGrid {
    std::vector<VX> columns;
    std::vector<VX> rows;
};

// What one fillCells drew: where its columns and rows lay on the image, and its cells, which
// storage holds, and whether they were known to lie in the grid's order.
struct DrawnCells {
    std::vector<Span> columns;
    std::vector<Span> rows;
    std::span<const COLmark> cells;
    std::shared_ptr<const void> storage;
    bool inGrid = false;
};

// Where drawing operations landed, in device pixels of the image: every pixel they may have
// changed lies in touched. When a fillCells was the only operation, cells holds what it drew,
// so that another drawing of the same grid can be told apart cell by cell.
struct Tracked {
    QRect touched;
    int operations = 0;
    std::shared_ptr<const DrawnCells> cells;
};

// The drawing surface: an RGB image that the engine owns and draws on with one painter, in
// canvas pixels. With y upward a pixel (x, y) lands on image row height − 1 − y, and an edge
// between pixels (rectangle and clip corners, the lower left corner of a text or a bitmap) on
// height − y, so that (0, 0)–(width, height) is exactly the image; otherwise y counts rows
// down from the top.
//
// A new drawing context ("reset") gives the painter its default pen, brush, font, text colours
// and clip again. Canvas never shows anything: whoever shows the picture copies the image to
// the screen.
//
// Drawing stays within the clip and, while one is set, within a region of device pixels, so
// that a picture can be drawn again over a part of the image only. A dry canvas only tracks
// where its drawing would land. Solid fills (fillRect, fillBackground, upright rectangles
// filled solid and upright solid lines) wait in order until something else draws or the image
// is read: the part that fillCells then covers with opaque cells is never written.
//
// Style symbols are the signed bytes of the line and fill styles ("S", ":", "_", "!", "0",
// "B", "X", "|", and -1 to -100 for percentage fills); colours are ColourValue.
class Canvas {
public:
    // Negative sizes count as 0; y counts downward until setYUp.
    Canvas(int32_t width, int32_t height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A new context.
    void reset();
    // A new context on an image of the new size, white until drawn on.
    void resize(VX size);
    // The canvas's width and height.
    VX clientSize() const;
    // Whether canvas y points upward.
    void setYUp(bool up);
    bool yUp() const;

    // On: exclusive-or drawing with a white solid pen and no fill. Off: copy drawing and the
    // fill selected again.
    void setXor(bool on);
    // Removes any clip; clips to the rectangle unless it is empty (x1 = x2 or y1 = y2).
    void setClip(const VRect& r);
    // Copies the colour into the rectangle, or into the whole area when it is empty; colour
    // none fills nothing. Leaves the text background transparent. Writes the pixels directly,
    // each once, when it is written: array cells are drawn with it.
    void fillRect(ColourValue colour, const VRect& r);
    // fillRect of the whole area, which replaces every fill still waiting.
    void fillBackground(ColourValue colour);
    // fillRect of each cell's rectangle in its colour, in order (colour none fills nothing),
    // written by pixel rows; the column and row of every cell lie in the grid. order: the
    // cells' orderOf in the grid, when the caller has found it. storage: what holds the
    // cells, when the caller can share it; tracking keeps a copy of them otherwise.
    void fillCells(const CellGrid& grid, std::span<const COLmark> cells,
                   std::optional<CellOrder> order = std::nullopt,
                   std::shared_ptr<const void> storage = nullptr);
    // A colour of none changes nothing at all.
    void setPen(ColourValue colour, int8_t symbol);
    void setFill(ColourValue colour, int8_t symbol);
    // On, with a fill colour and a symbol that fills: that brush and its raster operation.
    // Otherwise no fill and copy drawing.
    void selectFill(bool on);
    // On: a plain solid pen in the pen colour and no fill. Off: the canvas's pen and brush.
    void outline(bool on);
    // A font whose lines fill cells size pixels high, ascent and descent together. Face
    // empty: the system font. A size below 1 cannot be made; the font stays.
    void setFont(const String& face, int32_t size, bool bold);
    void setTextColours(ColourValue foreground, ColourValue background);

    // Sets the pixel to the pen colour; exclusive-or mode sets it too, it does not invert.
    void drawPixel(VX p);
    // Sets every cell that is not none; the block fills columns corner.x .. corner.x +
    // width − 1 and rows corner.y − height .. corner.y − 1.
    void drawMatrix(VX corner, const ColourMatrix& m);
    // Filled with the fill pattern (not in exclusive-or mode), then outlined with the pen.
    void drawRect(const VRect& r);
    // With a bold pen ("B", "b") a second line one pixel above or to the right.
    void drawLine(VX a, VX b);
    // drawLine of each pair of ends in order.
    void drawLines(std::span<const std::pair<VX, VX>> ends);
    // Edges from the last one backwards; a closed polygon is filled first (not in
    // exclusive-or mode) and gets its closing edge.
    void drawPolygon(std::span<const VX> points, bool closed);
    // One line in the current font and text colours with its lower left corner at p.
    // Texts are Latin-1.
    void drawText(VX p, const String& text);
    // The text's width and the height of the font's cell.
    VX textExtent(const String& text) const;
    // The extent in the font that setFont(face, size, false) would select, without selecting
    // it: what a pick is measured in, with the canvas left as it is.
    VX textExtent(const String& text, const String& face, int32_t size) const;
    // The height of a line of text in that font, as textExtent gives it.
    int32_t lineHeight(const String& face, int32_t size) const;
    // Decodes a BMP file image (its bytes from the first on) and copies it with its upper
    // left corner at the canvas point; false when it cannot be decoded.
    bool drawBitmap(std::span<const unsigned char> bytes, VX corner);

    // The drawn image, valid as long as the canvas; copy() it for a snapshot.
    const QImage& image() const;

    // --- Where drawing lands ---

    // From now on every drawing operation adds where it lands to into; none: nothing is
    // tracked.
    void track(Tracked* into);
    // Dry, drawing operations only track; the image stays as it is.
    void setDry(bool dry);
    // Dry and tracking nothing: drawing operations only leave their settings.
    bool idle() const;
    // From now on drawing stays within region, as well as within the clip; none: within the
    // clip alone. A whole-area fill then fills the region at once.
    void restrict(const QRegion* region);
    // Takes the pixels of picture, an image of the canvas's size.
    void setImage(const QImage& picture);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
