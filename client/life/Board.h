#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"

#include <cstdint>
#include <vector>

// A named Life pattern: one cell (x, y) per live cell. Copies share the cell list until one
// of them changes it.
struct Game {
    String name;
    ValueSet<VX> cells;
};

// The Life board: N × N cells under the birth-on-three, survive-on-two-or-three rule, inside
// a ring of cells that are always dead (the world ends at the edge; nothing wraps around).
// x is the column and y the row, both from 0 to N - 1. A box that holds every live cell
// limits each generation's work to the box grown by one cell; it may be larger than the live
// cells, since turning a cell off does not shrink it. `changed` tells whether the last
// operation changed the board: a generation that changes nothing clears it.
class Board {
public:
    // The box of the live cells; empty as minX = minY = N, maxX = maxY = 0.
    struct Box {
        int32_t maxX, maxY, minX, minY;
    };

    // A wiped board of size × size cells; size is at least 1.
    explicit Board(int32_t size);

    // All cells dead, generation 0, the box empty, changed.
    void Wipe();
    // Flips the cell and marks the board changed; a cell outside the board is ignored.
    void Toggle(int32_t x, int32_t y);
    // One generation; changed tells whether any cell was born or died.
    void Advance();
    // The board as the engine's array argument: one quoted string of N mark letters per row
    // from row 0, n for a live cell and w for a dead one, the strings divided by one blank.
    String AsArray() const;
    // The live cells become the game's cells, scanned column by column; each is put at the
    // front, so the list begins with the last cell of the scan.
    void Store(Game& game) const;
    // Every cell of the game moved by the offset is set live when it lies on the board;
    // the others are dropped. The board is changed afterwards, even by an empty game.
    void Load(const Game& game, VX offset);
    // Moves the pattern so that the centre of its box lands on the cell, and restarts the
    // generations at 0. Cells that would leave the board are lost.
    void ShiftTo(VX cell);

    // 1 for a live cell, 0 for a dead one or a place outside the board.
    int Cell(int32_t x, int32_t y) const;
    int32_t size() const { return side; }
    int32_t generation() const { return generations; }
    bool changed() const { return hasChanged; }
    const Box& box() const { return liveBox; }

private:
    // Columns and rows of the cells that one generation visits, both ends included.
    struct Region {
        int32_t firstX, lastX, firstY, lastY;
    };

    int32_t& at(int32_t x, int32_t y);
    int32_t at(int32_t x, int32_t y) const;
    bool onBoard(int64_t x, int64_t y) const;
    void emptyBox();
    void growBox(int32_t x, int32_t y);
    Region scanRegion() const;
    int liveOfThree(int32_t x, int32_t y) const;
    void evaluateColumn(int32_t x, int32_t firstY, int32_t lastY);
    // The cell with count live neighbours.
    void evaluate(int32_t x, int32_t y, int count);
    void settle(const Region& region);

    int32_t side;
    // (N + 2) × (N + 2) values, the border ring included: (x, y) at (y + 1) × (N + 2) + x + 1.
    std::vector<int32_t> cells;
    int32_t generations = 0;
    bool hasChanged = true;
    Box liveBox{};
};
