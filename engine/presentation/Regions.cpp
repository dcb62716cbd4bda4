#include "engine/presentation/Regions.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Columns from first up to, not including, second.
using Stretch = std::pair<int, int>;

// The stretches of the rectangles that cover the rows from top up to bottom, sorted, with
// those that overlap or meet joined.
void stretchesAcross(std::span<const QRect> rectangles, int top, int bottom,
                     std::vector<Stretch>& stretches) {
    stretches.clear();
    for (const QRect& r : rectangles)
        if (!r.isEmpty() && r.top() <= top && r.bottom() + 1 >= bottom)
            stretches.emplace_back(r.left(), r.right() + 1);
    std::sort(stretches.begin(), stretches.end());
    std::size_t kept = 0;
    for (const Stretch& s : stretches)
        if (kept > 0 && s.first <= stretches[kept - 1].second)
            stretches[kept - 1].second = std::max(stretches[kept - 1].second, s.second);
        else
            stretches[kept++] = s;
    stretches.resize(kept);
}

} // namespace

QRegion withSmallGapsFilled(const QRegion& region, int64_t pixels) {
    std::vector<QRect> joined;
    for (const QRect& r : region) {
        QRect* last = joined.empty() ? nullptr : &joined.back();
        if (last != nullptr && last->top() == r.top() && last->bottom() == r.bottom() &&
            int64_t{r.left() - last->right() - 1} * r.height() <= pixels)
            last->setRight(r.right());
        else
            joined.push_back(r);
    }
    return regionOf(joined);
}

// QRegion's own form: bands of rows, each a sorted list of stretches that neither overlap nor
// meet, and no band a copy of the one right above it.
QRegion regionOf(std::span<const QRect> rectangles) {
    std::vector<int> edges;
    for (const QRect& r : rectangles)
        if (!r.isEmpty()) {
            edges.push_back(r.top());
            edges.push_back(r.bottom() + 1);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> bands;
    std::vector<Stretch> stretches, above;
    std::size_t aboveFrom = 0; // where the band above starts in bands
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        stretchesAcross(rectangles, top, bottom, stretches);
        if (!stretches.empty() && stretches == above) {
            for (std::size_t b = aboveFrom; b < bands.size(); ++b)
                bands[b].setBottom(bottom - 1);
            continue;
        }
        aboveFrom = bands.size();
        for (const Stretch& s : stretches)
            bands.emplace_back(QPoint(s.first, top), QPoint(s.second - 1, bottom - 1));
        above.swap(stretches);
    }
    QRegion region;
    region.setRects(bands.data(), static_cast<int>(bands.size()));
    return region;
}
