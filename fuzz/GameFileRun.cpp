/*
 * Checks that games survive being written and read again. The input goes through a scratch file
 * into a first set, whose games are written as text and read from a second file into another set.
 * Both sets are then turned into plain strings and compared, and a difference aborts with the text
 * that caused it.
 */
#include "client/life/GameFile.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t side = 40;

// A game as plain values, the cells in list order.
using GameValue = std::pair<std::string, std::vector<std::string>>;

std::vector<GameValue> valuesOf(const GameSet& set) {
    std::vector<GameValue> games;
    for (ListData* element : set) {
        const GameL& game = dynamic_cast<const GameL&>(*element);
        games.emplace_back(game.name.c_str(), std::vector<std::string>());
        for (const VX& cell : game.cells)
            games.back().second.push_back(textOf(cell).c_str());
    }
    return games;
}

// The order expected after one more read: games A with cells 1, 2 and B with cell 3 must come back
// as B with 3, then A with 2, 1.
std::vector<GameValue> reversed(std::vector<GameValue> games) {
    std::reverse(games.begin(), games.end());
    for (GameValue& game : games)
        std::reverse(game.second.begin(), game.second.end());
    return games;
}

std::string written(const GameSet& set) {
    std::ostringstream out;
    for (ListData* element : set)
        WriteGame(dynamic_cast<const GameL&>(*element), out);
    return out.str();
}

// A view, not a copy: text must outlive it.
FuzzInput bytesOf(const std::string& text) {
    return FuzzInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace

void runGameFile(FuzzInput input) {
    // A stream without a buffer discards whatever is written to it, which silences the reader's
    // messages.
    std::ostream nowhere(nullptr);
    const ScratchFile file(input, ".txt");
    GameSet first;
    ReadGameFile(file.path().c_str(), first, side, nowhere);
    // The first outcome is not consulted: input may be malformed, and what counts is whether it
    // left games to write.
    if (first.Count() == 0)
        return;
    const std::string text = written(first);
    const ScratchFile again(bytesOf(text), ".again.txt");
    GameSet second;
    const GameFileOutcome outcome = ReadGameFile(again.path().c_str(), second, side, nowhere);
    if (!outcome.ok() || valuesOf(second) != reversed(valuesOf(first))) {
        std::fprintf(stderr, "the games written do not read back: %s\n", text.c_str());
        std::abort();
    }
}
