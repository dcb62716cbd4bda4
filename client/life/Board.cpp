#include "client/life/Board.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

// Values of a cell inside Advance, between its two passes.
constexpr int32_t dead = 0;
constexpr int32_t live = 1;
constexpr int32_t dying = 2;
constexpr int32_t born = 3;

// Live in the generation being computed: still live, or about to die. One comparison
// without a branch: soups make the outcome unpredictable.
int wasLive(int32_t value) {
    return uint32_t(value - live) <= uint32_t(dying - live);
}

} // namespace

Board::Board(int32_t size) : side(size) {
    assert(size >= 1);
    Wipe();
}

void Board::Wipe() {
    cells.assign(std::size_t(side + 2) * std::size_t(side + 2), dead);
    generations = 0;
    emptyBox();
    hasChanged = true;
}

void Board::Toggle(int32_t x, int32_t y) {
    if (!onBoard(x, y))
        return;
    int32_t& cell = at(x, y);
    cell = cell == dead ? live : dead;
    hasChanged = true;
    if (cell == live)
        growBox(x, y);
}

void Board::Advance() {
    ++generations;
    hasChanged = false;
    const Region region = scanRegion();
    for (int32_t x = region.firstX; x <= region.lastX; ++x)
        evaluateColumn(x, region.firstY, region.lastY);
    if (hasChanged)
        settle(region);
}

String Board::AsArray() const {
    std::string text;
    text.reserve(std::size_t(side) * std::size_t(side + 3));
    for (int32_t y = 0; y < side; ++y) {
        text += y == 0 ? "\"" : " \"";
        for (int32_t x = 0; x < side; ++x)
            text += at(x, y) == live ? 'n' : 'w';
        text += '"';
    }
    return String(text.c_str());
}

void Board::Store(Game& game) const {
    game.cells = ValueSet<VX>(); // a list of its own: other games may share the old one
    for (int32_t x = 0; x < side; ++x)
        for (int32_t y = 0; y < side; ++y)
            if (at(x, y) == live)
                game.cells.Prepend(new ValElem<VX>(VX{x, y}));
}

void Board::Load(const Game& game, VX offset) {
    for (const VX& cell : game.cells) {
        const int64_t x = int64_t{cell.x} + offset.x;
        const int64_t y = int64_t{cell.y} + offset.y;
        if (!onBoard(x, y))
            continue;
        at(int32_t(x), int32_t(y)) = live;
        growBox(int32_t(x), int32_t(y));
    }
    hasChanged = true;
}

void Board::ShiftTo(VX cell) {
    Game pattern;
    Store(pattern);
    const int32_t centreX = (liveBox.minX + liveBox.maxX) / 2;
    const int32_t centreY = (liveBox.minY + liveBox.maxY) / 2;
    Wipe();
    Load(pattern, VX{int32_t(int64_t{cell.x} - centreX), int32_t(int64_t{cell.y} - centreY)});
}

int Board::Cell(int32_t x, int32_t y) const {
    return onBoard(x, y) && at(x, y) == live ? 1 : 0;
}

int32_t& Board::at(int32_t x, int32_t y) {
    return cells[std::size_t(y + 1) * std::size_t(side + 2) + std::size_t(x + 1)];
}

int32_t Board::at(int32_t x, int32_t y) const {
    return cells[std::size_t(y + 1) * std::size_t(side + 2) + std::size_t(x + 1)];
}

bool Board::onBoard(int64_t x, int64_t y) const {
    return x >= 0 && x < side && y >= 0 && y < side;
}

void Board::emptyBox() {
    liveBox = Box{0, 0, side, side};
}

void Board::growBox(int32_t x, int32_t y) {
    liveBox.maxX = std::max(liveBox.maxX, x);
    liveBox.maxY = std::max(liveBox.maxY, y);
    liveBox.minX = std::min(liveBox.minX, x);
    liveBox.minY = std::min(liveBox.minY, y);
}

// The box grown by one cell on each side, clipped to the board: no cell further out has a
// live neighbour.
Board::Region Board::scanRegion() const {
    return Region{std::max(liveBox.minX - 1, 0), std::min(liveBox.maxX + 1, side - 1),
                  std::max(liveBox.minY - 1, 0), std::min(liveBox.maxY + 1, side - 1)};
}

// The cell and its neighbours on either side.
int Board::liveOfThree(int32_t x, int32_t y) const {
    return wasLive(at(x - 1, y)) + wasLive(at(x, y)) + wasLive(at(x + 1, y));
}

// Down the column, the live neighbours of each cell are the live cells of the three rows of
// three around it, less the cell: each row's three are counted once, and the marks evaluate
// leaves tell what was live as the cells did.
void Board::evaluateColumn(int32_t x, int32_t firstY, int32_t lastY) {
    int above = liveOfThree(x, firstY - 1), here = liveOfThree(x, firstY);
    for (int32_t y = firstY; y <= lastY; ++y) {
        const int below = liveOfThree(x, y + 1);
        evaluate(x, y, above + here + below - wasLive(at(x, y)));
        above = here;
        here = below;
    }
}

// Marks a birth or a death without disturbing the neighbours still to be evaluated.
void Board::evaluate(int32_t x, int32_t y, int count) {
    int32_t& cell = at(x, y);
    if (count == 2)
        return;
    if (count == 3 && cell == dead) {
        cell = born;
        hasChanged = true;
    } else if (count != 3 && cell == live) {
        cell = dying;
        hasChanged = true;
    }
}

// Turns the marks into the new generation and makes the box fit the live cells again.
void Board::settle(const Region& region) {
    emptyBox();
    for (int32_t x = region.firstX; x <= region.lastX; ++x)
        for (int32_t y = region.firstY; y <= region.lastY; ++y) {
            int32_t& cell = at(x, y);
            if (cell > live)
                cell -= 2;
            if (cell == live)
                growBox(x, y);
        }
}
