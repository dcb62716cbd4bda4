/*
 * Builds hit-test rectangles by union, starting from the empty one, which leaves the other operand
 * unchanged.
 */
#include "engine/presentation/Reach.h"

#include <algorithm>

Reach Reach::around(std::span<const VX> points, int32_t margin) {
    Reach reach = nowhere();
    for (const VX& p : points)
        reach |= between(p, p);
    // An empty reach must not grow: a margin of 1 would turn nowhere into the rectangle from 0 to
    // 1.
    if (!reach.empty())
        reach = Reach(reach.x1 - margin, reach.y1 - margin, reach.x2 + margin, reach.y2 + margin);
    return reach;
}

Reach& Reach::operator|=(const Reach& other) {
    if (other.empty())
        return *this;
    if (empty())
        return *this = other;
    x1 = std::min(x1, other.x1);
    y1 = std::min(y1, other.y1);
    x2 = std::max(x2, other.x2);
    y2 = std::max(y2, other.y2);
    return *this;
}
