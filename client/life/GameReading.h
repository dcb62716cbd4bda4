#pragma once

#include "client/life/Board.h"
#include "core/String.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

// The words and names of a game file's text, read from a stream in chunks, with its lines
// counted. A word keeps only its first bytes, more than any cell's text, so that a word of
// any length takes no memory. The text ends at a zero byte, which no game file holds;
// zeroByteLine tells where.
class GameText {
public:
    explicit GameText(std::istream& in);

    // The next word divided by white space, zero-terminated, valid until the next word;
    // empty at the end of the text.
    std::string_view word();
    // A name as String::Write writes it: a decimal length from 0 to 999, any one character
    // after white space, then that many characters. False when there is none.
    bool name(String& name);
    bool atEnd();
    // The line, from 1, of the zero byte that ended the text; 0 while none did.
    int64_t zeroByteLine() const { return zeroLine; }

private:
    static constexpr std::size_t keptWordBytes = 64;

    int peek();
    int next();
    bool refill();
    void skipSpace();
    bool length(int& n);

    std::istream& in;
    std::vector<char> chunk;
    std::size_t at = 0, filled = 0;
    std::array<char, keptWordBytes + 1> kept{};
    int64_t line = 1;
    int64_t zeroLine = 0;
};

// One record of a game file: its game, and how many of its cells were left out.
struct GameRecord {
    Game game;
    int64_t cellsLeftOut = 0;
};

// One record from a text that stands after its word "Game": the length-prefixed name
// (0 to 999 characters, the character after the length skipped), then every word up to the
// next "Game" (consumed) or the end, each read as a cell (missing numbers 0) and put at the
// front of the cells, unless it lies off a board of boardSize cells a side or is there
// already: no board can show it, and what a game holds stays within a board. The name is
// empty when it could not be read or a zero byte ended the text.
GameRecord ReadGame(GameText& text, int32_t boardSize);
