#include "client/life/GameReading.h"

#include <istream>
#include <vector>

namespace {

constexpr std::size_t chunkBytes = 64 << 10;

bool isSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Each cell of a board once: a game file may repeat cells without end.
class BoardCells {
public:
    explicit BoardCells(int32_t side) : side(side), taken(std::size_t(side) * side) {}

    // Whether the cell lies on the board and was not there before.
    bool take(VX cell) {
        if (cell.x < 0 || cell.x >= side || cell.y < 0 || cell.y >= side)
            return false;
        const std::size_t at = std::size_t(cell.y) * side + cell.x;
        const bool fresh = !taken[at];
        taken[at] = true;
        return fresh;
    }

private:
    int32_t side;
    std::vector<bool> taken;
};

} // namespace

GameText::GameText(std::istream& in) : in(in), chunk(chunkBytes) {}

bool GameText::refill() {
    in.read(chunk.data(), std::streamsize(chunk.size()));
    filled = std::size_t(in.gcount());
    at = 0;
    return filled > 0;
}

// A zero byte stays where it is, so that the text keeps ending there.
int GameText::peek() {
    if (at == filled && !refill())
        return EOF;
    const unsigned char c = static_cast<unsigned char>(chunk[at]);
    if (c != 0)
        return c;
    zeroLine = line;
    return EOF;
}

int GameText::next() {
    const int c = peek();
    if (c != EOF) {
        ++at;
        line += c == '\n';
    }
    return c;
}

// The loops below walk the chunk itself: a game file is mostly white space and cells.
void GameText::skipSpace() {
    do {
        for (; at < filled && isSpace(chunk[at]); ++at)
            line += chunk[at] == '\n';
    } while (at == filled && refill());
}

bool GameText::atEnd() {
    return peek() == EOF;
}

std::string_view GameText::word() {
    skipSpace();
    std::size_t length = 0;
    do {
        for (; at < filled && chunk[at] != '\0' && !isSpace(chunk[at]); ++at)
            if (length < keptWordBytes)
                kept[length++] = chunk[at];
    } while (at == filled && refill());
    peek(); // notes a zero byte that ended the word
    kept[length] = '\0';
    return std::string_view(kept.data(), length);
}

// As a stream reads an int: a sign, then digits; false without digits or beyond int.
bool GameText::length(int& n) {
    skipSpace();
    const bool negative = peek() == '-';
    if (negative || peek() == '+')
        next();
    if (!isDigit(peek()))
        return false;
    int64_t value = 0;
    while (isDigit(peek()) && value <= INT32_MAX)
        value = value * 10 + (next() - '0');
    if (value > INT32_MAX)
        return false;
    n = int(negative ? -value : value);
    return true;
}

bool GameText::name(String& name) {
    int n = 0;
    if (!length(n) || n < 0 || n > String::maxReadLength)
        return false;
    skipSpace();
    if (next() == EOF)
        return false;
    std::string characters;
    for (int c; int(characters.size()) < n; characters += char(c))
        if ((c = next()) == EOF)
            return false;
    name = characters.c_str();
    return true;
}

GameRecord ReadGame(GameText& text, int32_t boardSize) {
    GameRecord record;
    if (!text.name(record.game.name))
        return GameRecord{};
    BoardCells board(boardSize);
    for (std::string_view word = text.word(); !word.empty() && word != "Game"; word = text.word()) {
        const VX cell = readVX(word.data());
        if (board.take(cell))
            record.game.cells.Prepend(new ValElem<VX>(cell));
        else
            ++record.cellsLeftOut;
    }
    return text.zeroByteLine() ? GameRecord{} : record;
}
