#pragma once

#include "client/life/Board.h"

#include <initializer_list>
#include <set>
#include <utility>

// Cells as (x, y) pairs in an ordered set, so that patterns compare whatever their order.
using Cells = std::set<std::pair<int32_t, int32_t>>;

inline Cells cellsOf(const Game& game) {
    Cells cells;
    for (const VX& v : game.cells)
        cells.insert({v.x, v.y});
    return cells;
}

// The board's live cells, the border ring included, which must stay dead.
inline Cells liveCells(const Board& board) {
    Cells live;
    for (int32_t x = -1; x <= board.size(); ++x)
        for (int32_t y = -1; y <= board.size(); ++y)
            if (board.Cell(x, y) == 1)
                live.insert({x, y});
    return live;
}

// A game of that name holding the cells, in their order.
inline Game makeGame(const char* name, std::initializer_list<VX> cells) {
    Game game;
    game.name = name;
    for (const VX& cell : cells)
        game.cells.Add(cell);
    return game;
}
