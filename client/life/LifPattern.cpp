// Life 1.05 and 1.06, the plain formats of the .lif and .life files in pattern collections,
// told apart by their first line. x counts to the right and y downward in both.
#include "client/life/LifeRule.h"
#include "client/life/PatternText.h"

#include <charconv>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const headers = "'#Life 1.05' or '#Life 1.06'";

struct Place {
    int64_t x = 0, y = 0;
};

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t at = text.find_first_not_of(" \t"); at != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        found.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(" \t", end);
    }
    return found;
}

bool wholeNumber(std::string_view word, int64_t& value) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end && value >= -maxNumber && value <= maxNumber;
}

// "x y", the place of a cell or of a block.
Place placeOf(std::string_view text, int64_t line, const char* what) {
    const std::vector<std::string_view> both = words(text);
    Place place;
    if (both.size() != 2 || !wholeNumber(both[0], place.x) || !wholeNumber(both[1], place.y))
        refuse(line, inQuotes(trimmed(text)) + " is not " + what +
                         " x y of two numbers from -2147483647 to 2147483647.");
    return place;
}

bool isLife106(std::istream& in) {
    std::string first;
    if (!readLine(in, 1, first, maxLineLength))
        refuse(1, std::string("the file ends before the header ") + headers + ".");
    const std::string header = lowered(trimmed(first));
    if (header != "#life 1.05" && header != "#life 1.06")
        refuse(1, inQuotes(trimmed(first)) + " is not the header " + headers + ".");
    return header == "#life 1.06";
}

// One cell a line; '#' lines are comments.
template <typename OnLive>
void walkCells106(std::istream& in, OnLive onLive) {
    std::string text;
    for (int64_t line = 2; readLine(in, line, text, maxLineLength); ++line) {
        if (text.starts_with('#') || trimmed(text).empty())
            continue;
        const Place cell = placeOf(text, line, "a cell");
        onLive(cell.x, cell.y);
    }
}

// Where Life 1.05's rows go: the top left cell of their block, and the next row's number in it.
struct BlockPlace {
    Place block;
    int64_t row = 0;
};

// "#P x y" places the next block's top left cell, "#R" gives the rule as survival/birth;
// "#N" says the rule is Life's, and other '#' lines describe the pattern.
void readDirective(std::istream& in, int64_t line, int32_t side, BlockPlace& place) {
    std::string text;
    readLine(in, line, text, maxLineLength);
    const std::string_view rest =
        std::string_view(text).substr(std::min<std::size_t>(2, text.size()));
    if (text.starts_with("#P"))
        place = {placeOf(rest, line, "a block's place"), 0};
    const std::string problem = text.starts_with("#R") ? ruleProblem(trimmed(rest), side) : "";
    if (!problem.empty())
        refuse(line, problem);
}

// Blocks of rows, each after the '#' line that places it. Rows before any "#P" lie at 0 0.
template <typename OnLive>
void walkBlocks105(std::istream& in, int32_t side, OnLive onLive) {
    BlockPlace place;
    for (int64_t line = 2; in.peek() != EOF; ++line) {
        if (in.peek() == '#') {
            readDirective(in, line, side, place);
            continue;
        }
        walkRow(in, line, '*',
                [&](int64_t column) { onLive(place.block.x + column, place.block.y + place.row); });
        ++place.row;
    }
}

template <typename OnLive>
void walkLif(std::istream& in, int32_t side, OnLive onLive) {
    if (isLife106(in))
        walkCells106(in, onLive);
    else
        walkBlocks105(in, side, onLive);
}

} // namespace

void readLif(std::istream& in, int32_t side, PatternImport& result) {
    const std::istream::pos_type start = in.tellg();
    CellBox box;
    walkLif(in, side, [&](int64_t x, int64_t y) { box.add(x, y); });
    readAgainFrom(in, start);
    Placement placement(box.width(), box.height(), side, result);
    walkLif(in, side,
            [&](int64_t x, int64_t y) { placement.addRun(y - box.minY, x - box.minX, 1); });
}
