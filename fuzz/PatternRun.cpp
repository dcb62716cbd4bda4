/*
 * Imports a pattern from memory in one of three formats and plays the result on a board. The three
 * entry functions differ in their reader alone and share the checks in play, which come before the
 * board is loaded. A broken check aborts, which a fuzzer records as a crash.
 */
#include "client/life/PatternFile.h"
#include "fuzz/FuzzEntries.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr int32_t side = 40;

void check(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "pattern import: %s\n", what);
    std::abort();
}

void play(const PatternImport& imported) {
    // A refusal is a normal answer to bad input, but it must leave the game empty; the empty board
    // is then played all the same.
    check(imported.ok() || imported.game.cells.Count() == 0, "a refused file left cells");
    check(imported.droppedCells >= 0, "a negative number of dropped cells");
    for (const VX& cell : imported.game.cells)
        check(cell.x >= 0 && cell.x < side && cell.y >= 0 && cell.y < side, "a cell off the board");
    Board board(side);
    board.Load(imported.game, VX{0, 0});
    for (int generation = 0; generation < 4; ++generation)
        board.Advance();
    board.AsArray();
}

// Copies the bytes by length, so zero bytes reach the reader and the stream does not depend on the
// input's memory.
std::istringstream streamOf(FuzzInput input) {
    return std::istringstream(
        std::string(reinterpret_cast<const char*>(input.data()), input.size()));
}

} // namespace

void runRlePattern(FuzzInput input) {
    std::istringstream in = streamOf(input);
    play(ReadRlePattern(in, "fuzz", side));
}

void runCellsPattern(FuzzInput input) {
    std::istringstream in = streamOf(input);
    play(ReadCellsPattern(in, "fuzz", side));
}

void runLifPattern(FuzzInput input) {
    std::istringstream in = streamOf(input);
    play(ReadLifPattern(in, "fuzz", side));
}
