#pragma once

#include "client/life/PatternFile.h"

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// What the pattern readers share: their refusals, their text helpers and where cells land.

// The longest name a game file can hold.
constexpr std::size_t maxNameLength = String::maxReadLength;
// What is kept of a line read whole: room for a name line of the longest name.
constexpr std::size_t maxLineLength = 4096;
constexpr int64_t maxNumber = INT32_MAX;

// A malformed file; the message is for the player. Thrown by the readers and caught where
// they are run.
struct Malformed {
    std::string message;
};

[[noreturn]] void refuse(int64_t line, const std::string& what);

extern const char* const zeroByte;

// Text from the file, quoted as a message shows it.
std::string inQuotes(std::string_view text);
// One character from the file as a message names it: "a blank" or quoted.
std::string shown(char c);
std::string trimmed(std::string_view text);
// A name from a name line, trimmed and cut to what a game file holds.
std::string nameFrom(std::string_view text);
std::string lowered(std::string text);

// One line, the line-th, without its line end, keeping at most limit + 1 characters so that
// a longer line shows itself; answers false at the end of the input. A zero byte is refused.
bool readLine(std::istream& in, int64_t number, std::string& line, std::size_t limit);

// Back to where the first of a reader's two passes began.
void readAgainFrom(std::istream& in, std::istream::pos_type start);

// One row of a plain-text pattern up to its line end, its cells . (dead) and the live
// letter; calls onLive(column) for each live cell and answers the row's length.
template <typename OnLive>
int64_t walkRow(std::istream& in, int64_t line, char live, OnLive onLive) {
    int64_t column = 0;
    for (int c = in.get(); c != EOF && c != '\n'; c = in.get()) {
        if (c == live)
            onLive(column);
        else if (c == '\r' && (in.peek() == '\n' || in.peek() == EOF))
            continue;
        else if (c == '\0')
            refuse(line, zeroByte);
        else if (c != '.')
            refuse(line, shown(char(c)) + " is neither . (dead) nor " + live + " (live).");
        ++column;
    }
    return column;
}

// Puts the cells of a width × height pattern on the board, centred; the pattern's first row
// becomes the top row, since the board's row 0 is drawn lowest. Counts what does not fit; a
// cell given twice is put once.
class Placement {
public:
    Placement(int64_t width, int64_t height, int32_t side, PatternImport& result);

    // count live cells from the column on in the pattern's row.
    void addRun(int64_t row, int64_t column, int64_t count);

private:
    int64_t left, top;
    int32_t side;
    std::vector<bool> taken;
    PatternImport& result;
};

// The box of a pattern's live cells, grown cell by cell; empty until the first.
struct CellBox {
    void add(int64_t x, int64_t y);
    bool empty() const { return minX > maxX; }
    int64_t width() const { return empty() ? 0 : maxX - minX + 1; }
    int64_t height() const { return empty() ? 0 : maxY - minY + 1; }

    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
};

// The body of the Life 1.05 and 1.06 reader (LifPattern.cpp): the stream, past a byte order
// mark, read twice. Throws Malformed.
void readLif(std::istream& in, int32_t side, PatternImport& result);
