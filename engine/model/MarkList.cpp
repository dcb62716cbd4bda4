/*
 * Keeps marks in shared vectors that are copied only when a shared list is added to, and examines
 * spans of cells for a grid layout. Both the constructor and fitted() judge spare capacity by
 * loose(), so a kept list holds little unused storage. orderOf() counts the coloured cells and
 * tests their positions; colouredBits() packs the same colour test into words.
 */
#include "engine/model/MarkList.h"

#include <cstdint>
#include <string>
#include <utility>

void MarkList::Add(const COLmark& mark) {
    if (!marks)
        marks = std::make_shared<std::vector<COLmark>>();
    else if (marks.use_count() > 1)
        marks = std::make_shared<std::vector<COLmark>>(*marks);
    // Growth may move the marks, so pointers taken from begin() before this are no longer valid.
    marks->push_back(mark);
}

String MarkList::AsText() const {
    std::string text;
    for (const COLmark& mark : *this)
        text += (textOf(mark) + " ").c_str();
    return text.c_str();
}

namespace {

std::size_t colouredIn(std::span<const COLmark> cells) {
    std::size_t coloured = 0;
    for (const COLmark& cell : cells)
        coloured += cell.colour != colourNone;
    return coloured;
}

// Whether the cells lie row after row, each row's from column 0 on; the first cell out of
// place ends the search, so that cells in order cost one well-predicted branch each.
bool inGridOrder(std::span<const COLmark> cells, std::size_t columns, std::size_t rows) {
    const COLmark* cell = cells.data();
    for (int32_t row = 0; row < int32_t(rows); ++row)
        for (int32_t column = 0; column < int32_t(columns); ++column, ++cell)
            if (cell->x != column || cell->y != row)
                return false;
    return true;
}

} // namespace

CellOrder orderOf(std::span<const COLmark> cells, std::size_t columns, std::size_t rows) {
    const std::size_t coloured = colouredIn(cells);
    // The size test must precede inGridOrder, which reads columns × rows cells unchecked. No
    // columns is never a grid, even for an empty list.
    const bool inGrid =
        columns > 0 && cells.size() == columns * rows && inGridOrder(cells, columns, rows);
    return CellOrder{inGrid, inGrid && coloured == cells.size(), coloured, {}};
}

std::vector<uint64_t> colouredBits(std::span<const COLmark> cells) {
    // Rounds up: 65 cells take two words, cell 64 being bit 0 of the second.
    std::vector<uint64_t> bits((cells.size() + 63) / 64);
    for (std::size_t i = 0; i < cells.size(); ++i)
        bits[i / 64] |= uint64_t{cells[i].colour != colourNone} << (i % 64);
    return bits;
}

namespace {

bool loose(const std::vector<COLmark>& marks) {
    // With 16 marks, room for 2 more is kept, for 3 is not; below 8 marks, any spare room is
    // loose.
    return marks.capacity() - marks.size() > marks.size() / 8;
}

} // namespace

MarkList::MarkList(std::vector<COLmark>&& written)
    : marks(std::make_shared<std::vector<COLmark>>(std::move(written))) {
    if (loose(*marks))
        *this = fitted();
}

MarkList MarkList::fitted() const {
    if (!marks || !loose(*marks))
        return *this;
    MarkList exact;
    exact.marks = std::make_shared<std::vector<COLmark>>(marks->begin(), marks->end());
    return exact;
}
