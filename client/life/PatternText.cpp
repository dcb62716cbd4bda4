/*
 * Shared groundwork of the pattern readers: bytes become lines, names and messages, and live cells
 * land on the board. Anything malformed leaves as a thrown Malformed. A reader that measures first
 * takes the box of the live cells, goes back to the start and only then builds a Placement, which
 * needs the size.
 */
#include "client/life/PatternText.h"

#include "core/Bytes.h"

#include <algorithm>
#include <istream>

void refuse(int64_t line, const std::string& what) {
    throw Malformed{"Line " + std::to_string(line) + ": " + what};
}

const char* const zeroByte = "a zero byte, which no pattern file holds.";

std::string inQuotes(std::string_view text) {
    return "'" + shownBytes(text) + "'";
}

std::string shown(char c) {
    return c == ' ' ? "a blank" : inQuotes(std::string_view(&c, 1));
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::string nameFrom(std::string_view text) {
    return trimmed(text).substr(0, maxNameLength);
}

std::string lowered(std::string text) {
    // Changes ASCII letters only, whatever the locale.
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return text;
}

bool readLine(std::istream& in, int64_t number, std::string& line, std::size_t limit) {
    line.clear();
    char c = 0;
    bool any = false;
    while (in.get(c) && c != '\n') {
        if (c == '\0')
            refuse(number, zeroByte);
        any = true;
        // The rest of an overlong line is read and dropped, so that the next call starts on the
        // next line.
        if (line.size() <= limit)
            line += c;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any || c == '\n';
}

void readAgainFrom(std::istream& in, std::istream::pos_type start) {
    // A pass that ran to the end leaves failbit set, with which seekg would fail.
    in.clear();
    if (!in.seekg(start))
        throw Malformed{"The pattern could not be read a second time."};
}

// A 3 × 2 pattern on side 40 gives left 18 and top 19 + 2 - 1 = 20, so its rows land on y 20 and
// 19.
Placement::Placement(int64_t width, int64_t height, int32_t side, PatternImport& result)
    : left((side - width) / 2), top((side - height) / 2 + height - 1), side(side),
      taken(std::size_t(side) * std::size_t(side)), result(result) {}

void Placement::addRun(int64_t row, int64_t column, int64_t count) {
    const int64_t y = top - row;
    const int64_t first = std::max<int64_t>(left + column, 0);
    // A row off the board gets end 0, so the loop puts nothing and the whole run counts as
    // dropped.
    const int64_t end = y >= 0 && y < side ? std::min<int64_t>(left + column + count, side) : 0;
    for (int64_t x = first; x < end; ++x) {
        std::vector<bool>::reference cell = taken[std::size_t(y * side + x)];
        if (cell)
            continue;
        cell = true;
        result.game.cells.Prepend(new ValElem<VX>(VX{int32_t(x), int32_t(y)}));
    }
    // With left -5, side 40 and a run of 50 from column 0, 50 - 40 = 10 cells drop. A run wholly
    // outside makes end - first negative, hence the max.
    result.droppedCells += count - std::max<int64_t>(end - first, 0);
}

void CellBox::add(int64_t x, int64_t y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}
