#include "platform/WindowPlace.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Where a window of that size touches the helped one on each side, beginning at its top or
// left edge.
std::array<QRect, 4> placesAround(const QRect& helped, QSize size) {
    constexpr int gap = 8;
    return {QRect(QPoint(helped.right() + 1 + gap, helped.top()), size),
            QRect(QPoint(helped.left() - gap - size.width(), helped.top()), size),
            QRect(QPoint(helped.left(), helped.bottom() + 1 + gap), size),
            QRect(QPoint(helped.left(), helped.top() - gap - size.height()), size)};
}

// On the screen as far as it fits, its top left corner first.
QRect keptOn(QRect place, const QRect& screen) {
    const auto kept = [](int at, int length, int from, int to) {
        return std::max(from, std::min(at, to - length));
    };
    place.moveTo(kept(place.left(), place.width(), screen.left(), screen.right() + 1),
                 kept(place.top(), place.height(), screen.top(), screen.bottom() + 1));
    return place;
}

int coveredArea(const QRect& place, const QRect& helped) {
    const QRect covered = place.intersected(helped);
    return covered.isEmpty() ? 0 : covered.width() * covered.height();
}

} // namespace

QPoint besideWindow(const QRect& helped, QSize size, const QRect& screen) {
    std::optional<QRect> best;
    for (const QRect& place : placesAround(helped, size)) {
        const QRect kept = keptOn(place, screen);
        if (!best || coveredArea(kept, helped) < coveredArea(*best, helped))
            best = kept;
    }
    return best->topLeft();
}
