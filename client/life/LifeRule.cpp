/*
 * Decides whether a rule text describes the game the board plays, and words the refusal when it
 * does not. ruleProblem cuts the text at its first ':'; the part before must be Life's rule in an
 * accepted spelling, and only then is the part after it checked as a grid. The parsers shorten a
 * view from its front as they go, so a spelling counts only when nothing is left over.
 */
#include "client/life/LifeRule.h"

#include "client/life/PatternText.h"
#include "client/life/Wording.h"
#include "core/Bytes.h"

#include <algorithm>

namespace {

struct Grid {
    char letter;
    const char* name;
};

constexpr Grid grids[] = {
    {'t', "a torus"},         {'p', "a bounded plane"}, {'k', "a Klein bottle"},
    {'c', "a cross-surface"}, {'s', "a sphere"},
};

// The neighbour counts of one half of a rule, each once and in order.
std::string counts(std::string_view digits) {
    // std::unique drops only neighbouring repeats, hence the sort first: "3223" becomes "2233",
    // then "23".
    std::string sorted(digits);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// Cuts the leading digits off rest, which the caller goes on reading; without digits it returns an
// empty view and leaves rest unchanged.
std::string_view digitsAt(std::string_view& rest) {
    const std::size_t end = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const std::string_view digits = rest.substr(0, end);
    rest.remove_prefix(end);
    return digits;
}

// "b3/s23", "b3s23", "s23/b3" or "s23b3": each half named by its letter.
bool lettered(std::string_view rest, std::string& birth, std::string& survival) {
    bool seenB = false, seenS = false;
    for (int half = 0; half < 2; ++half) {
        if (half == 1 && rest.starts_with('/'))
            rest.remove_prefix(1);
        const char letter = rest.empty() ? '\0' : rest.front();
        // Any letter but 'b' picks seenS, but the next test turns away letters other than 'b' and
        // 's' before seen is set. It also refuses a repeated half such as "b3/b3".
        bool& seen = letter == 'b' ? seenB : seenS;
        if ((letter != 'b' && letter != 's') || seen)
            return false;
        seen = true;
        rest.remove_prefix(1);
        (letter == 'b' ? birth : survival) = counts(digitsAt(rest));
    }
    return rest.empty();
}

// "23/3": survival, then birth.
bool numbered(std::string_view rest, std::string& birth, std::string& survival) {
    survival = counts(digitsAt(rest));
    if (!rest.starts_with('/'))
        return false;
    rest.remove_prefix(1);
    birth = counts(digitsAt(rest));
    return rest.empty();
}

// Expects lower case, as ruleProblem passes it.
bool isLife(const std::string& rule) {
    std::string birth, survival;
    const bool read = rule.starts_with('b') || rule.starts_with('s')
                          ? lettered(rule, birth, survival)
                          : numbered(rule, birth, survival);
    return read && birth == "3" && survival == "23";
}

// "72 × 48" of "72,48", "40 × 40" of "40"; empty when none is given.
std::string gridSize(std::string_view size) {
    if (size.empty())
        return std::string();
    const std::size_t comma = size.find(',');
    const std::string width = shownBytes(size.substr(0, comma));
    const std::string height =
        comma == std::string_view::npos ? width : shownBytes(size.substr(comma + 1));
    return width + " × " + height;
}

std::string gridProblem(std::string_view grid, int32_t side) {
    const std::string board = std::string(boardName(side).c_str());
    const char letter = grid.empty() ? '\0' : char(lowered(std::string(1, grid.front()))[0]);
    const auto kind = std::find_if(std::begin(grids), std::end(grids),
                                   [&](const Grid& g) { return g.letter == letter; });
    if (kind == std::end(grids))
        return "the grid " + inQuotes(grid) + " is not a bounded " + board + " board.";
    const std::string size = gridSize(grid.substr(1));
    // The sizes are compared as text: for a side of 40, "P40,40" and "P40" both give "40 × 40",
    // while "P" alone gives an empty size and is refused.
    if (kind->letter == 'p' && size == board)
        return std::string();
    return std::string(kind->name) + " grid" + (size.empty() ? "" : " of " + size) +
           " is not a bounded " + board + " board.";
}

} // namespace

std::string ruleProblem(std::string_view rule, int32_t side) {
    const std::size_t colon = rule.find(':');
    // Without a colon, substr(0, npos) takes the whole text. A colon with nothing after it still
    // reaches gridProblem, which refuses the empty grid.
    if (!isLife(lowered(trimmed(rule.substr(0, colon)))))
        return "the rule " + inQuotes(rule) + " is not Life's rule B3/S23.";
    return colon == std::string_view::npos ? std::string()
                                           : gridProblem(trimmed(rule.substr(colon + 1)), side);
}
