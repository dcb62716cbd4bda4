#include "engine/model/MarkList.h"

#include <cstdint>
#include <string>
#include <utility>

void MarkList::Add(const COLmark& mark) {
    if (!marks)
        marks = std::make_shared<std::vector<COLmark>>();
    else if (marks.use_count() > 1)
        marks = std::make_shared<std::vector<COLmark>>(*marks);
    marks->push_back(mark);
}

String MarkList::AsText() const {
    std::string text;
    for (const COLmark& mark : *this)
        text += (textOf(mark) + " ").c_str();
    return text.c_str();
}

// Without a branch per cell: the grid's arrays are the largest primitives there are.
CellOrder orderOf(std::span<const COLmark> cells, std::size_t columns, std::size_t rows) {
    std::size_t coloured = 0;
    if (columns == 0 || cells.size() != columns * rows) {
        for (const COLmark& cell : cells)
            coloured += cell.colour != colourNone;
        return CellOrder{false, false, coloured, {}};
    }
    uint32_t misplaced = 0;
    const COLmark* cell = cells.data();
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t column = 0; column < columns; ++column, ++cell) {
            misplaced |= uint32_t(cell->x) ^ uint32_t(column);
            misplaced |= uint32_t(cell->y) ^ uint32_t(row);
            coloured += cell->colour != colourNone;
        }
    const bool inGrid = misplaced == 0;
    return CellOrder{inGrid, inGrid && coloured == cells.size(), coloured, {}};
}

std::vector<uint64_t> colouredBits(std::span<const COLmark> cells) {
    std::vector<uint64_t> bits((cells.size() + 63) / 64);
    for (std::size_t i = 0; i < cells.size(); ++i)
        bits[i / 64] |= uint64_t{cells[i].colour != colourNone} << (i % 64);
    return bits;
}

namespace {

bool loose(const std::vector<COLmark>& marks) {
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
