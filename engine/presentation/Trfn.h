#pragma once

#include "core/Vertex.h"

#include <cstdint>
#include <iosfwd>

// Kind bits of a Trfn.
constexpr int32_t trfnRotates = 1; // clear: the unit matrix, whose elements are never read
constexpr int32_t trfnSpatial = 2; // the rotation leaves the drawing plane

// A rotation matrix. Row i holds the image of the i-th unit vector, so rotating v gives
// v.x·row 0 + v.y·row 1 + v.z·row 2.
class Trfn {
public:
    // The turn about axis by the angle of direction, counter-clockwise about an axis that
    // points at the viewer. A direction along the negative x axis is a half turn; any other
    // direction with y = 0 gives the unit matrix. Zero-length vectors give no NaN.
    static Trfn rotation(const VXF& direction, const VXXF& axis);

    // This rotation followed by b.
    void compose(const Trfn& b);
    VXXF apply(const VXXF& v) const;
    // Rotates back with the transposed matrix.
    VXXF applyInverse(const VXXF& v) const;
    // The log form: "Unit trfn matrix", or the kind and the three stored rows.
    void print(std::ostream& out) const;

    bool rotates() const { return (kind & trfnRotates) != 0; }

    int32_t kind = 0;
    double m[3][3] = {};
};
