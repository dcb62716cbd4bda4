#pragma once

#include "engine/model/Colour.h"
#include "engine/model/MarkList.h"
#include "engine/presentation/CellSpans.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include <QRect>
#include <QRgb>

inline QRgb rgbOf(ColourValue c) {
    return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// Four pixels per store: the compiler does not vectorise a fill of unknown length at -O2. The
// last store ends at the last pixel, over pixels already written, so no pixel is left to write
// one by one.
inline void fillRow(QRgb* pixels, int count, QRgb value) {
    if (count < 4) {
        std::fill_n(pixels, count, value);
        return;
    }
    const QRgb four[4] = {value, value, value, value};
    QRgb* const lastFour = pixels + count - 4;
    for (; pixels < lastFour; pixels += 4)
        std::memcpy(pixels, four, sizeof four);
    std::memcpy(lastFour, four, sizeof four);
}

// Writes the cells of a grid into the pixel rows of a 32-bit image, one area of it at a time.
// A band is the cells of one row of the grid: they share their pixel rows, so writing row after
// row, each row's cells in order, leaves every pixel as cell after cell would. A band's pixel
// row is written cell by cell into a row of its own, which stays in the cache; when the cells
// leave no gap in it, every row of the band copies it, otherwise the cells become runs of one
// colour, which each row writes again.
class CellWriter {
public:
    // Cells over the spans of their grid, with what is found of them once for every area they
    // are written in. Cells in the order of their grid need only be looked at where the area
    // lies, and of a sparse array's only the ones with a colour; others are taken band by
    // band, as they come.
    struct Cells {
        const std::vector<Span>& columns;
        const std::vector<Span>& rows;
        std::span<const COLmark> cells;
        CellOrder order;
        SpanOrder columnOrder;
        SpanOrder rowOrder;
        // Every cell has a colour and each column meets the next: every band row is gapless.
        bool gaplessBands;
    };

    void setImage(uchar* bits, qsizetype bytesPerLine);
    // The cells' pixels within area.
    void write(const QRect& area, const Cells& cells);

private:
    // Of one pixel row of a band: the span written, whether anything was and whether it left
    // a gap.
    struct BandRow {
        Span span{0, 0};
        bool written = false;
        bool gapless = true;
    };
    struct Run {
        Span span;
        QRgb colour;
    };

    // The band of the cells from first up to, not including, last.
    void writeBand(const QRect& area, Span rowSpan, std::size_t first, std::size_t last,
                   const Cells& cells);
    // Its rows within the area, of those cells of band (AllCells, ColouredCells).
    template <typename Band>
    void writeBand(const QRect& area, Span rows, const Band& band, const Cells& cells);
    // The band's cells within the area into row, a pixel row from x = 0.
    template <typename Band>
    BandRow writeBandRow(const QRect& area, QRgb* row, const Band& band, const Cells& cells);
    // Runs of the cells in their order within the area's columns, a cell that continues the
    // run before it in its colour joining it.
    template <typename Band>
    void collectRuns(const QRect& area, const Band& band, const Cells& cells);
    QRgb* rowAt(int y) const { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); }

    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    // Kept to save allocations.
    std::vector<Run> runs;
    // A band's pixel row, from x = 0, before it is copied.
    std::vector<QRgb> cachedRow;
};
