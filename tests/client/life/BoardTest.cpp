/*
 * Checks the board of cells against hand-made patterns and against a second, plainly written
 * version of the same rule. A pattern is a set of x,y pairs toggled onto a fresh board; a test
 * then advances, wipes, stores, loads or shifts it and compares the live cells, the box, the
 * generation count and the changed flag. The random test runs board and reference in step from one
 * soup and flips the same cells in both, so a difference shows at the generation where it arises.
 */
#include "client/life/Board.h"

#include "LifeCells.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t side = 40;

// Toggle flips a cell, so this relies on Cells holding each pair once: a repeat would turn the
// cell off again.
Board boardWith(const Cells& live, int32_t size = side) {
    Board board(size);
    for (const auto& [x, y] : live)
        board.Toggle(x, y);
    return board;
}

Cells moved(const Cells& cells, int32_t dx, int32_t dy) {
    Cells result;
    for (const auto& [x, y] : cells)
        result.insert({x + dx, y + dy});
    return result;
}

// The smallest box around the cells, or the empty box.
Board::Box boundsOf(const Cells& cells, int32_t size = side) {
    // The fields run maxX, maxY, minX, minY, so the start is inside out, max 0 and min size, and
    // the first cell replaces both. Cells 20j19 and 20j21 give max 20j21 and min 20j19; no cells
    // leave the box inside out, as an emptied board reports it.
    Board::Box box{0, 0, size, size};
    for (const auto& [x, y] : cells)
        box = {std::max(box.maxX, x), std::max(box.maxY, y), std::min(box.minX, x),
               std::min(box.minY, y)};
    return box;
}

std::string text(const Board::Box& b) {
    return "min " + std::to_string(b.minX) + "j" + std::to_string(b.minY) + " max " +
           std::to_string(b.maxX) + "j" + std::to_string(b.maxY);
}

const Cells horizontalBlinker = {{19, 20}, {20, 20}, {21, 20}};
const Cells block = {{5, 5}, {6, 5}, {5, 6}, {6, 6}};
const Cells edgeLine = {{0, 9}, {0, 10}, {0, 11}};
// Moves one cell along x and along y every four generations.
const Cells glider = {{6, 5}, {7, 6}, {5, 7}, {6, 7}, {7, 7}};

TEST(Board, Generations) {
    struct Case {
        const char* name;
        Cells start;
        int generations;
        Cells expected;
        bool changed; // after every one of the generations
    };
    // Neighbours off the board count as dead: in edgeLine only 0j10 has two neighbours, 1j10 is
    // born from three, and that pair then dies with one neighbour each. The glider's 28
    // generations are seven rounds of four, hence the move by 7.
    const Case cases[] = {
        {"blinker turns upright", horizontalBlinker, 1, {{20, 19}, {20, 20}, {20, 21}}, true},
        {"blinker turns back", horizontalBlinker, 2, horizontalBlinker, true},
        {"block stays and is still", block, 1, block, false},
        {"line on the edge keeps its middle pair", edgeLine, 1, {{0, 10}, {1, 10}}, true},
        {"line on the edge then dies out", edgeLine, 2, {}, true},
        {"empty board stays still", {}, 1, {}, false},
        {"glider flies for 28", glider, 28, moved(glider, 7, 7), true},
        {"blinker changes for 30", horizontalBlinker, 30, horizontalBlinker, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = boardWith(c.start);
        for (int g = 1; g <= c.generations; ++g) {
            board.Advance();
            EXPECT_EQ(board.changed(), c.changed) << "generation " << g;
        }
        EXPECT_EQ(board.generation(), c.generations);
        EXPECT_EQ(liveCells(board), c.expected);
        EXPECT_EQ(text(board.box()), text(boundsOf(c.expected)));
    }
}

TEST(Board, WipeEmptiesAndRestartsTheGenerations) {
    Board board = boardWith(glider);
    board.Advance();
    board.Wipe();
    EXPECT_EQ(liveCells(board), Cells{});
    EXPECT_EQ(board.generation(), 0);
    EXPECT_TRUE(board.changed());
    EXPECT_EQ(text(board.box()), text(boundsOf({})));
}

TEST(Board, ToggleFlipsCellsOnTheBoardOnly) {
    Board board(side);
    board.Advance(); // nothing to change: changed false
    // One cell just past each of the four sides; side itself is already out, as coordinates end at
    // side - 1.
    for (const auto& [x, y] : Cells{{-1, 0}, {0, -1}, {side, 3}, {3, side}})
        board.Toggle(x, y);
    EXPECT_FALSE(board.changed());
    EXPECT_EQ(liveCells(board), Cells{});

    board.Toggle(0, side - 1);
    board.Toggle(side - 1, 0);
    EXPECT_TRUE(board.changed());
    EXPECT_EQ(liveCells(board), (Cells{{0, side - 1}, {side - 1, 0}}));
    board.Toggle(side - 1, 0);
    EXPECT_EQ(liveCells(board), (Cells{{0, side - 1}}));
    // The only cell left is 0j39, yet the box still spans both earlier corners, from 0j0 to 39j39.
    EXPECT_EQ(text(board.box()), text({side - 1, side - 1, 0, 0})) << "turning off keeps the box";
}

TEST(Board, AsArrayWritesRowsFromRowZero) {
    // n is a live cell and w a dead one, with x running along each row: 2j1 is the third letter of
    // the second row.
    const Board small = boardWith({{0, 0}, {2, 1}}, 3);
    EXPECT_STREQ(small.AsArray().c_str(), "\"nww\" \"wwn\" \"www\"");
    // 40 rows of 40 letters and 2 quotes make 1680 characters; the 39 blanks between them bring
    // 1719.
    EXPECT_EQ(boardWith(glider).AsArray().Length(), 1719);
}

TEST(Board, StoreListsTheCellsFromTheLastOfAColumnScan) {
    const Board board = boardWith({{3, 1}, {1, 2}, {1, 0}});
    Game game;
    game.cells.Add(VX{9, 9});
    const Game sharing = game;
    board.Store(game);
    std::vector<std::string> order;
    for (const VX& v : game.cells)
        order.push_back(textOf(v).c_str());
    // The scan takes all of x = 1 before x = 3, so it meets 1j0, 1j2, 3j1, and the list holds them
    // backwards.
    EXPECT_EQ(order, (std::vector<std::string>{"3j1", "1j2", "1j0"}));
    EXPECT_EQ(cellsOf(sharing), (Cells{{9, 9}})) << "a game sharing the old cells keeps them";
}

TEST(Board, StoreThenResetBringsThePatternBackAtGenerationZero) {
    Board board = boardWith(glider);
    Game current;
    board.Store(current);
    for (int g = 0; g < 5; ++g)
        board.Advance();
    // Load adds to the cells already on the board, so without the wipe the glider of generation 5
    // would stay beside the stored one.
    board.Wipe();
    board.Load(current, VX{0, 0});
    EXPECT_EQ(liveCells(board), glider);
    EXPECT_EQ(board.generation(), 0);
}

TEST(Board, ClearThenStepStoresTheEmptyBoard) {
    Board board = boardWith(glider);
    Game current;
    board.Store(current);
    board.Wipe();
    // This has to replace the stored glider although there is no cell to store; otherwise the Load
    // below would bring the glider back.
    board.Store(current); // Step at generation 0
    board.Advance();
    board.Wipe();
    board.Load(current, VX{0, 0});
    EXPECT_EQ(liveCells(board), Cells{});
}

TEST(Board, LoadDropsCellsOffTheBoard) {
    Game game;
    // The edge applies after the shift by 1j1: -1j5 lands on 0j6 and 38j38 on 39j39. INT32_MAX + 1
    // does not fit in an int32_t, so the sum must not be taken as a plain 32-bit one.
    for (const VX& v : {VX{INT32_MAX, 0}, VX{0, 0}, VX{-1, 5}, VX{38, 38}, VX{INT32_MIN, 2}})
        game.cells.Add(v);
    Board board(side);
    board.Load(game, VX{1, 1});
    EXPECT_EQ(liveCells(board), (Cells{{1, 1}, {0, 6}, {39, 39}}));
    EXPECT_EQ(text(board.box()), text(boundsOf(liveCells(board))));

    board.Load(game, VX{INT32_MAX, INT32_MIN});
    EXPECT_EQ(liveCells(board), (Cells{{1, 1}, {0, 6}, {39, 39}}));
}

TEST(Board, LoadOfAnEmptyGameChangesTheBoard) {
    Board board(side);
    board.Advance();
    ASSERT_FALSE(board.changed());
    board.Load(Game{}, VX{0, 0});
    EXPECT_TRUE(board.changed());
}

// The centre of an even width or height is the lower of its two middle cells.
TEST(Board, ShiftToMovesTheCentreOfTheBoxToTheCell) {
    // The box runs from 10j10 to 12j14 and its centre is 11j12, so for the target 20j20 each cell
    // moves by 9 and 8.
    const Cells diagonal = {{10, 10}, {11, 12}, {12, 14}};
    const struct {
        const char* name;
        Cells pattern;
        VX cell;
        Cells expected;
    } cases[] = {
        {"odd sides", diagonal, {20, 20}, {{19, 18}, {20, 20}, {21, 22}}},
        {"off the board", diagonal, {39, 39}, {{38, 37}, {39, 39}}}, // 40j41 leaves the board
        {"to the corner", diagonal, {0, 0}, {{0, 0}, {1, 2}}},
        {"even width", {{10, 10}, {11, 10}}, {20, 20}, {{20, 20}, {21, 20}}},
        {"even height", {{10, 10}, {10, 11}}, {20, 20}, {{20, 20}, {20, 21}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(side);
        // Advancing the empty board takes the generation to 1 and toggling leaves it there, so the
        // 0 expected below comes from ShiftTo.
        board.Advance();
        for (const auto& [x, y] : c.pattern)
            board.Toggle(x, y);
        board.ShiftTo(c.cell);
        EXPECT_EQ(liveCells(board), c.expected);
        EXPECT_EQ(board.generation(), 0);
        EXPECT_TRUE(board.changed());
    }
}

// The rule written plainly: every cell of a bounded board from its eight neighbours.
class ReferenceLife {
public:
    explicit ReferenceLife(const Cells& live) : live(live) {}

    void advance() {
        // The next generation is gathered apart, since a cell changed in live would falsify the
        // counts of its neighbours still to come.
        Cells next;
        for (int32_t x = 0; x < side; ++x)
            for (int32_t y = 0; y < side; ++y)
                if (livesOn(x, y))
                    next.insert({x, y});
        live = next;
    }

    Cells live;

private:
    bool livesOn(int32_t x, int32_t y) const {
        // The cell itself is not counted. live holds no cell beyond the board, so a lookup out
        // there adds nothing and the edge needs no special case.
        int neighbours = 0;
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy)
                neighbours += (dx || dy) && live.count({x + dx, y + dy}) ? 1 : 0;
        return neighbours == 3 || (neighbours == 2 && live.count({x, y}));
    }
};

Cells soup(std::mt19937& random, double density) {
    std::bernoulli_distribution alive(density);
    Cells live;
    for (int32_t x = 0; x < side; ++x)
        for (int32_t y = 0; y < side; ++y)
            if (alive(random))
                live.insert({x, y});
    return live;
}

bool boxHolds(const Board::Box& box, const Cells& cells) {
    for (const auto& [x, y] : cells)
        if (x < box.minX || x > box.maxX || y < box.minY || y > box.maxY)
            return false;
    return true;
}

// Some cells flipped from outside, as clicks do between generations; turning cells off
// leaves the box larger than the pattern.
void toggleSome(std::mt19937& random, Board& board, ReferenceLife& reference) {
    std::uniform_int_distribution<int32_t> coordinate(0, side - 1);
    for (int i = 0; i < 12; ++i) {
        const std::pair<int32_t, int32_t> cell{coordinate(random), coordinate(random)};
        board.Toggle(cell.first, cell.second);
        // erase returns 0 for a dead cell, and only then is it inserted: the same flip as Toggle,
        // even for a cell drawn twice.
        if (!reference.live.erase(cell))
            reference.live.insert(cell);
    }
}

// A failed ASSERT leaves only this function, not the test; the caller's check for generation 300
// then fails as well.
void compareGenerations(Board& board, ReferenceLife& reference, std::mt19937& random) {
    for (int g = 1; g <= 300; ++g) {
        const Cells before = reference.live;
        const Board::Box boxBefore = board.box();
        board.Advance();
        reference.advance();
        ASSERT_EQ(liveCells(board), reference.live) << "generation " << g;
        ASSERT_EQ(board.changed(), reference.live != before) << "generation " << g;
        // A generation that changes something gets a tight box. One that changes nothing keeps the
        // box it had, which may be too large after cells were toggled off.
        const Board::Box expectedBox = board.changed() ? boundsOf(reference.live) : boxBefore;
        ASSERT_EQ(text(board.box()), text(expectedBox)) << "generation " << g;
        // Eight times in 300 generations, the last at 296, so that a pattern that has settled is
        // stirred up again.
        if (g % 37 == 0)
            toggleSome(random, board, reference);
        ASSERT_TRUE(boxHolds(board.box(), reference.live)) << "after the toggles of " << g;
    }
}

TEST(Board, FollowsThePlainRuleOnRandomSoups) {
    for (const double density : {0.15, 0.3, 0.5, 0.7}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE("density " + std::to_string(density) + " seed " + std::to_string(seed));
            std::mt19937 random(seed);
            ReferenceLife reference(soup(random, density));
            Board board = boardWith(reference.live);
            compareGenerations(board, reference, random);
            EXPECT_EQ(board.generation(), 300);
        }
    }
}

} // namespace
