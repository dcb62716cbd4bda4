#include "engine/presentation/CellSpans.h"

#include <algorithm>

namespace {

bool ascending(const std::vector<Span>& spans) {
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].low < spans[i - 1].low || spans[i].high < spans[i - 1].high)
            return false;
    return true;
}

bool descending(const std::vector<Span>& spans) {
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].low > spans[i - 1].low || spans[i].high > spans[i - 1].high)
            return false;
    return true;
}

std::size_t firstWhere(const std::vector<Span>& spans, bool (*before)(Span, int), int edge) {
    return static_cast<std::size_t>(
        std::partition_point(spans.begin(), spans.end(), [&](Span s) { return before(s, edge); }) -
        spans.begin());
}

} // namespace

Span Span::within(int from, int to) const {
    return Span{std::max(low, from), std::min(high, to)};
}

bool Span::meets(Span next) const {
    return std::max(low, next.low) <= std::min(high, next.high);
}

Span unionWithoutGaps(const std::vector<Span>& spans) {
    if (spans.empty())
        return Span{0, 0};
    Span all = spans.front();
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (!spans[i - 1].meets(spans[i]))
            return Span{0, 0};
        all = Span{std::min(all.low, spans[i].low), std::max(all.high, spans[i].high)};
    }
    return all;
}

Span spanOfAll(const std::vector<Span>& spans) {
    if (spans.empty())
        return Span{0, 0};
    Span all = spans.front();
    for (const Span& s : spans)
        all = Span{std::min(all.low, s.low), std::max(all.high, s.high)};
    return all;
}

bool inGridOrder(std::span<const COLmark> cells, std::size_t columns, std::size_t rows) {
    if (columns == 0 || cells.size() != columns * rows)
        return false;
    std::size_t column = 0, row = 0;
    for (const COLmark& cell : cells) {
        if (std::size_t(cell.x) != column || std::size_t(cell.y) != row)
            return false;
        if (++column == columns)
            column = 0, ++row;
    }
    return true;
}

bool fillsEveryCell(std::span<const COLmark> cells, std::size_t columns, std::size_t rows) {
    return inGridOrder(cells, columns, rows) &&
           std::none_of(cells.begin(), cells.end(),
                        [](const COLmark& cell) { return cell.colour == colourNone; });
}

// Spans in order along the axis: those wholly before from come first (ascending) or last.
IndexRange meeting(const std::vector<Span>& spans, int from, int to) {
    std::size_t first = 0, last = spans.size();
    if (ascending(spans)) {
        first = firstWhere(
            spans, [](Span s, int e) { return s.high <= e; }, from);
        last = firstWhere(
            spans, [](Span s, int e) { return s.low < e; }, to);
    } else if (descending(spans)) {
        first = firstWhere(
            spans, [](Span s, int e) { return s.low >= e; }, to);
        last = firstWhere(
            spans, [](Span s, int e) { return s.high > e; }, from);
    }
    return IndexRange{first, std::max(first, last)};
}
