#pragma once

#include "core/Vertex.h"

#include <cstdint>
#include <span>

// Where a hit test can answer a pick on a canvas point: the points of a rectangle, its edges
// included, anywhere, or nowhere. A pick outside the reach of a primitive, or of everything a
// subpicture walks, need not be tested there.
class Reach {
public:
    static Reach nowhere() { return Reach(1, 1, 0, 0); }
    static Reach anywhere() { return Reach(INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX); }
    // From low to high along both axes, the ends included.
    static Reach between(VX low, VX high) { return Reach(low.x, low.y, high.x, high.y); }
    // The rectangle around the points grown by margin on every side; nowhere without points.
    static Reach around(std::span<const VX> points, int32_t margin);

    Reach& operator|=(const Reach& other);
    bool holds(VX point) const {
        return x1 <= point.x && point.x <= x2 && y1 <= point.y && point.y <= y2;
    }
    bool operator==(const Reach&) const = default;

private:
    Reach(int64_t x1, int64_t y1, int64_t x2, int64_t y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}
    bool empty() const { return x1 > x2 || y1 > y2; }

    int64_t x1, y1, x2, y2;
};
