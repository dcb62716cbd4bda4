#include "engine/presentation/Regions.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Columns from first up to, not including, second.
using Stretch = std::pair<int, int>;

// Sorts the stretches and joins those that overlap or meet.
void join(std::vector<Stretch>& stretches) {
    std::sort(stretches.begin(), stretches.end());
    std::size_t kept = 0;
    for (const Stretch& s : stretches)
        if (kept > 0 && s.first <= stretches[kept - 1].second)
            stretches[kept - 1].second = std::max(stretches[kept - 1].second, s.second);
        else
            stretches[kept++] = s;
    stretches.resize(kept);
}

// QRegion's own form, made band by band from the top down: bands of rows, each a sorted list
// of stretches that neither overlap nor meet, and no band a copy of the one right above it.
class Bands {
public:
    // The band of rows from top up to, not including, bottom, below those added before.
    void add(int top, int bottom, const std::vector<Stretch>& stretches) {
        if (!stretches.empty() && stretches == above && aboveBottom == top) {
            for (std::size_t b = aboveFrom; b < rects.size(); ++b)
                rects[b].setBottom(bottom - 1);
            aboveBottom = bottom;
            return;
        }
        aboveFrom = rects.size();
        for (const Stretch& s : stretches)
            rects.emplace_back(QPoint(s.first, top), QPoint(s.second - 1, bottom - 1));
        above = stretches;
        aboveBottom = bottom;
    }
    QRegion region() const {
        QRegion made;
        made.setRects(rects.data(), static_cast<int>(rects.size()));
        return made;
    }

private:
    std::vector<QRect> rects;
    std::vector<Stretch> above;
    std::size_t aboveFrom = 0; // where the band above starts in rects
    int aboveBottom = 0;
};

} // namespace

// A sweep down the rows: each band between two consecutive edges holds the stretches of the
// rectangles that cover it, which are the ones begun above it and not ended.
QRegion regionOf(std::span<const QRect> rectangles) {
    std::vector<QRect> byTop;
    std::vector<int> edges;
    for (const QRect& r : rectangles)
        if (!r.isEmpty()) {
            byTop.push_back(r);
            edges.push_back(r.top());
            edges.push_back(r.bottom() + 1);
        }
    std::sort(byTop.begin(), byTop.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    Bands bands;
    std::vector<QRect> covering;
    std::vector<Stretch> stretches;
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        std::erase_if(covering, [top](const QRect& r) { return r.bottom() < top; });
        for (; next < byTop.size() && byTop[next].top() <= top; ++next)
            covering.push_back(byTop[next]);
        stretches.clear();
        for (const QRect& r : covering)
            stretches.emplace_back(r.left(), r.right() + 1);
        join(stretches);
        bands.add(top, bottom, stretches);
    }
    return bands.region();
}

// The region's rectangles come band by band, each band's from left to right.
QRegion withSmallGapsFilled(const QRegion& region, int64_t pixels) {
    Bands bands;
    std::vector<Stretch> stretches;
    int top = 0, bottom = 0;
    for (const QRect& r : region) {
        if (!stretches.empty() && r.top() != top) {
            bands.add(top, bottom, stretches);
            stretches.clear();
        }
        top = r.top();
        bottom = r.bottom() + 1;
        if (!stretches.empty() &&
            int64_t{r.left() - stretches.back().second} * r.height() <= pixels)
            stretches.back().second = r.right() + 1;
        else
            stretches.emplace_back(r.left(), r.right() + 1);
    }
    if (!stretches.empty())
        bands.add(top, bottom, stretches);
    return bands.region();
}
