/*
 * Works out the scale and depth of a solid's cross-section from its index alone.
 */
#include "engine/model/Solids.h"

#include <cmath>

VXF Prism::section(int64_t i) const {
    return VXF{value.size.x, depth(i)};
}

VXF Pyram::section(int64_t i) const {
    return VXF{value.size.x - i * perStep(value.size.x), depth(i)};
}

VXF Basket::section(int64_t i) const {
    const double a = i * perStep(3.14159265) - 1.570796325;
    // The cosine at the rounded end angles is not exactly 0, so the ends are set.
    const bool endSection = i == 0 || i == steps();
    return VXF{endSection ? 0 : std::cos(a) * value.size.x, std::sin(a) * value.size.y};
}
