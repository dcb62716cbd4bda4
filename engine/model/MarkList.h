#pragma once

#include "core/String.h"
#include "engine/model/Colour.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// How marks lie in a columns × rows grid, found in one pass over them.
struct CellOrder {
    // In the grid's order, row after row: cells[r × columns + c] is the cell of column c and
    // row r.
    bool inGrid = false;
    // inGrid, each with a colour.
    bool fillsEveryCell = false;
    // How many of the cells have a colour.
    std::size_t colouredCount = 0;
    // Of cells most of which have no colour, when found: one bit for each, cell i at bit
    // i % 64 of word i / 64, whether it has a colour. The bits hold the order's cells only.
    std::span<const uint64_t> coloured;

    bool anyColoured() const { return colouredCount > 0; }
};
CellOrder orderOf(std::span<const COLmark> cells, std::size_t columns, std::size_t rows);
// The bits of CellOrder::coloured of the cells.
std::vector<uint64_t> colouredBits(std::span<const COLmark> cells);

// The marks of an array in the order they were written, stored flat: one COLmark per cell,
// without an element object or a node each (an array of the Life game is remade every
// generation). Copies share the marks; adding to a shared list first makes it its own, so a
// list an array holds never changes.
class MarkList {
public:
    MarkList() = default;
    // The marks, fitted.
    explicit MarkList(std::vector<COLmark>&& written);

    void Add(const COLmark& mark);
    int Count() const { return marks ? static_cast<int>(marks->size()) : 0; }
    const COLmark* begin() const { return marks ? marks->data() : nullptr; }
    const COLmark* end() const { return begin() + Count(); }
    // The storage of the marks: while it is held, begin() to end() stay valid.
    std::shared_ptr<const void> storage() const { return marks; }
    // Each mark's colour text followed by a blank, the last one included.
    String AsText() const;
    // The same marks in storage of at most an eighth more than their size, for a list that
    // is kept.
    MarkList fitted() const;

private:
    std::shared_ptr<std::vector<COLmark>> marks;
};

inline String textOf(const MarkList& marks) {
    return marks.AsText();
}
