/*
 * Works out how the column or row spans of a grid follow each other and which of them an area can
 * touch. meeting must get the order that spanOrder found for the same list, because its binary
 * searches hold only for sorted ends.
 */
#include "engine/presentation/CellSpans.h"

#include <algorithm>
#include <cstdint>

namespace {

// Both ends must be in order, because meeting searches by either one. Equal neighbours pass, as
// does a list of one span or none.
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

template <typename Before>
std::size_t firstWhere(const std::vector<Span>& spans, Before before) {
    return static_cast<std::size_t>(std::partition_point(spans.begin(), spans.end(), before) -
                                    spans.begin());
}

} // namespace

Span unionWithoutGaps(const std::vector<Span>& spans) {
    if (spans.empty())
        return Span{0, 0};
    Span all = spans.front();
    for (std::size_t i = 1; i < spans.size(); ++i) {
        // Only neighbours in the list are compared: 0–4, 8–12, 4–8 gives the empty span although
        // together they cover 0–12.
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

SpanOrder spanOrder(const std::vector<Span>& spans) {
    return ascending(spans)    ? SpanOrder::ascending
           : descending(spans) ? SpanOrder::descending
                               : SpanOrder::none;
}

// Spans in order along the axis: those wholly before from come first (ascending) or last.
IndexRange meeting(const std::vector<Span>& spans, SpanOrder order, int from, int to) {
    std::size_t first = 0, last = spans.size();
    if (order == SpanOrder::ascending) {
        // For spans 0–4, 4–8, 8–12 and the area from 5 to 9, first becomes 1 and last becomes 3.
        first = firstWhere(spans, [from](Span s) { return s.high <= from; });
        last = firstWhere(spans, [to](Span s) { return s.low < to; });
    } else if (order == SpanOrder::descending) {
        first = firstWhere(spans, [to](Span s) { return s.low >= to; });
        last = firstWhere(spans, [from](Span s) { return s.high > from; });
    }
    // When from lies past to the searches can cross; the range is then empty.
    return IndexRange{first, std::max(first, last)};
}
