#pragma once

#include "engine/model/Colour.h"
#include "engine/model/MarkList.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

// Device columns or rows from low up to, not including, high: where the cells of an array's
// column or row lie on the image.
struct Span {
    int low;
    int high;

    bool operator==(const Span&) const = default;
    bool empty() const { return low >= high; }
    Span within(int from, int to) const { return Span{std::max(low, from), std::min(high, to)}; }
    // Together with next they leave no pixel out between them.
    bool meets(Span next) const { return std::max(low, next.low) <= std::min(high, next.high); }
};

// The span that the spans cover together, or an empty one when they leave a gap: each one
// meets the one before it.
Span unionWithoutGaps(const std::vector<Span>& spans);
// The span from the lowest to the highest end of the spans, gaps and all.
Span spanOfAll(const std::vector<Span>& spans);

// Indexes first up to, not including, last.
struct IndexRange {
    std::size_t first;
    std::size_t last;
};

// Whether spans follow each other along their axis, either way: then a search finds those
// that meet an area.
enum class SpanOrder { ascending, descending, none };
SpanOrder spanOrder(const std::vector<Span>& spans);

// The spans, in that order, that can meet from up to, not including, to: when they follow
// each other, only those that do; otherwise all of them.
IndexRange meeting(const std::vector<Span>& spans, SpanOrder order, int from, int to);
