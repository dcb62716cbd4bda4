/*
 * Paints coloured grid cells into image memory, clipped to an area. write splits the cells into
 * bands, jumping straight to those that matter when the cells lie in grid order, and writeBand
 * clips each band's rows and picks the way its cells are visited. One pixel row is then composed
 * in cachedRow; its result decides between copying that row down the band and filling collected
 * runs. setImage has to come before write, and since cachedRow and runs are shared by successive
 * bands, one writer handles one band at a time.
 */
#include "engine/presentation/CellWriter.h"

#include <bit>
#include <climits>
#include <cstdint>

namespace {

// The cells from first up to, not including, last: all of them, or those the bits give a
// colour. Each calls visit once in its loop, so that visit is inlined.
struct AllCells {
    std::size_t first;
    std::size_t last;

    template <typename Visit>
    void each(Visit visit) const {
        for (std::size_t i = first; i < last; ++i)
            visit(i);
    }
};

struct ColouredCells {
    std::span<const uint64_t> coloured;
    std::size_t first;
    std::size_t last;

    template <typename Visit>
    void each(Visit visit) const {
        // For first = 70 and last = 130 words 1 and 2 are read: word 1 loses its 6 lowest bits,
        // word 2 keeps its 2 lowest, for cells 128 and 129.
        for (std::size_t word = first / 64; word * 64 < last; ++word) {
            uint64_t bits = coloured[word];
            if (word == first / 64)
                bits &= ~uint64_t{0} << (first % 64);
            // Here last lies inside this word, so last % 64 is 1 to 63 and the shift stays in
            // range.
            if ((word + 1) * 64 > last)
                bits &= (uint64_t{1} << (last % 64)) - 1;
            // Each step clears the lowest set bit, so cells are visited in ascending order, as
            // later cells must overwrite earlier ones.
            for (; bits != 0; bits &= bits - 1)
                visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }
};

// The first cell from first on, before limit, that the bits give a colour; limit when none is.
std::size_t nextColoured(std::span<const uint64_t> coloured, std::size_t first, std::size_t limit) {
    std::size_t word = first / 64;
    // With first at or past limit no word is read, since it could lie behind the end of the bits;
    // the loop then returns limit.
    uint64_t bits = first < limit ? coloured[word] & (~uint64_t{0} << (first % 64)) : 0;
    while (bits == 0) {
        if (++word * 64 >= limit)
            return limit;
        bits = coloured[word];
    }
    // The last word can also hold bits of cells past limit.
    return std::min(limit, word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

} // namespace

// Keeps only the pointer, so the pixel memory must stay in place until the last write into it.
void CellWriter::setImage(uchar* imageBits, qsizetype imageBytesPerLine) {
    bits = imageBits;
    bytesPerLine = imageBytesPerLine;
}

void CellWriter::write(const QRect& area, const Cells& fill) {
    const std::span<const COLmark> cells = fill.cells;
    if (fill.order.inGrid) {
        const std::size_t columns = fill.columns.size();
        // In grid order the cell of row r and column c has index r * columns + c, so a band's part
        // within the area is one index range. QRect's right and bottom are inclusive, hence the +
        // 1.
        const IndexRange across =
            meeting(fill.columns, fill.columnOrder, area.left(), area.right() + 1);
        const IndexRange down = meeting(fill.rows, fill.rowOrder, area.top(), area.bottom() + 1);
        if (fill.order.coloured.empty()) {
            for (std::size_t r = down.first; r < down.last; ++r)
                writeBand(area, fill.rows[r], r * columns + across.first, r * columns + across.last,
                          fill);
            return;
        }
        // Rows without a coloured cell within the area are passed over at once.
        const std::size_t limit = down.last * columns;
        for (std::size_t r = down.first; r < down.last;) {
            const std::size_t first = r * columns + across.first, last = r * columns + across.last;
            const std::size_t next = nextColoured(fill.order.coloured, first, limit);
            if (next >= limit)
                return;
            // The hit lies in a later row, perhaps left of the area, so that row is searched again
            // from its own first cell. With 10 columns, a hit at 37 while r is 0 moves r to 3.
            if (next / columns > r) {
                r = next / columns;
                continue;
            }
            // A hit in this row but right of the area leaves nothing to draw here.
            if (next < last)
                writeBand(area, fill.rows[r], first, last, fill);
            ++r;
        }
        return;
    }
    // Out of grid order a band is a stretch of neighbouring cells with the same y. A y that comes
    // back later makes another band, which is drawn over the first.
    for (std::size_t first = 0, end = 0; first < cells.size(); first = end) {
        for (end = first + 1; end < cells.size() && cells[end].y == cells[first].y;)
            ++end;
        writeBand(area, fill.rows[cells[first].y], first, end, fill);
    }
}

void CellWriter::writeBand(const QRect& area, Span rowSpan, std::size_t first, std::size_t last,
                           const Cells& cells) {
    const Span rows = rowSpan.within(area.top(), area.bottom() + 1);
    if (rows.empty())
        return;
    const std::span<const uint64_t> coloured = cells.order.coloured;
    if (coloured.empty())
        writeBand(area, rows, AllCells{first, last}, cells);
    else
        writeBand(area, rows, ColouredCells{coloured, first, last}, cells);
}

template <typename Band>
void CellWriter::writeBand(const QRect& area, Span rows, const Band& band, const Cells& cells) {
    if (cachedRow.size() < std::size_t(area.right() + 1))
        cachedRow.resize(std::size_t(area.right() + 1));
    const BandRow written = writeBandRow(area, cachedRow.data(), band, cells);
    if (!written.written)
        return;
    // cachedRow is not cleared between bands, so a gap in it may hold pixels of an earlier one.
    // Only a row without gaps can be copied as a block; otherwise the runs leave the image's
    // pixels in the gaps untouched.
    if (written.gapless) {
        const Span drawn = written.span;
        for (int y = rows.low; y < rows.high; ++y)
            std::memcpy(rowAt(y) + drawn.low, cachedRow.data() + drawn.low,
                        sizeof(QRgb) * static_cast<std::size_t>(drawn.high - drawn.low));
        return;
    }
    collectRuns(area, band, cells);
    for (int y = rows.low; y < rows.high; ++y)
        for (const Run& run : runs)
            fillRow(rowAt(y) + run.span.low, run.span.high - run.span.low, run.colour);
}

// What the loops read is held in locals: the pixel stores could otherwise change it, as far
// as the compiler knows.
template <typename Band>
CellWriter::BandRow CellWriter::writeBandRow(const QRect& area, QRgb* row, const Band& band,
                                             const Cells& fill) {
    const COLmark* const cells = fill.cells.data();
    const Span* const columns = fill.columns.data();
    const int left = area.left(), right = area.right() + 1;
    if (fill.gaplessBands) {
        // These start values make low < high false when no cell reaches the area, which reports
        // that nothing was written.
        int low = INT_MAX, high = INT_MIN;
        band.each([&](std::size_t i) {
            const COLmark cell = cells[i];
            const Span across = columns[cell.x].within(left, right);
            if (across.empty())
                return;
            fillRow(row + across.low, across.high - across.low, rgbOf(cell.colour));
            low = std::min(low, across.low);
            high = std::max(high, across.high);
        });
        return BandRow{Span{low, high}, low < high, true};
    }
    BandRow drawn;
    Span previous{0, 0};
    band.each([&](std::size_t i) {
        const COLmark cell = cells[i];
        const Span across = columns[cell.x].within(left, right);
        if (cell.colour == colourNone || across.empty())
            return;
        fillRow(row + across.low, across.high - across.low, rgbOf(cell.colour));
        // Each drawn cell is compared with the one drawn just before it. With columns 0–4, 4–8,
        // 8–12 and no colour in the middle one, 8–12 does not meet 0–4 and the row has a gap.
        // Cells in another order may be reported as leaving a gap where there is none; the runs
        // then give the same pixels.
        drawn.gapless = drawn.gapless && (!drawn.written || previous.meets(across));
        drawn.span = drawn.written ? Span{std::min(drawn.span.low, across.low),
                                          std::max(drawn.span.high, across.high)}
                                   : across;
        drawn.written = true;
        previous = across;
    });
    return drawn;
}

template <typename Band>
void CellWriter::collectRuns(const QRect& area, const Band& band, const Cells& fill) {
    const COLmark* const cells = fill.cells.data();
    const Span* const columns = fill.columns.data();
    const int left = area.left(), right = area.right() + 1;
    runs.clear();
    band.each([&](std::size_t i) {
        const COLmark cell = cells[i];
        const Span across = columns[cell.x].within(left, right);
        if (cell.colour == colourNone || across.empty())
            return;
        const QRgb colour = rgbOf(cell.colour);
        Run* previous = runs.empty() ? nullptr : &runs.back();
        // Only the latest run may grow, and only to the right, so that overlapping cells keep
        // their drawing order. Cells 0–4 and 4–8 in one colour become the run 0–8; a cell that
        // starts left of the run opens a new one.
        if (previous != nullptr && previous->colour == colour && previous->span.low <= across.low &&
            across.low <= previous->span.high)
            previous->span.high = std::max(previous->span.high, across.high);
        else
            runs.push_back(Run{across, colour});
    });
}
