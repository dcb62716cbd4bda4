/*
 * Builds, combines and applies 3 by 3 rotation matrices for row vectors, so a turn followed by b
 * is the product of its matrix and b's, in that order. The kind bits steer the rest: while
 * trfnRotates is clear, composing, applying and printing take a shortcut and leave the elements
 * unread. Code that fills the matrix must therefore set the kind too.
 */
#include "engine/presentation/Trfn.h"

#include <iomanip>
#include <ostream>

namespace {

bool isHalfTurn(const VXF& direction) {
    return direction.y == 0 && direction.x < 0;
}

int32_t kindOf(const VXF& direction, const VXXF& axis) {
    // A half turn needs its own test because its y is 0, as with no turn: (5, 0) leaves the bit
    // clear, (-3, 0) sets it.
    const bool turns = direction.y != 0 || isHalfTurn(direction);
    const bool spatial = axis.x != 0 || axis.y != 0;
    return (turns ? trfnRotates : 0) | (spatial ? trfnSpatial : 0);
}

// v rotated by the matrix whose rows are the images of the unit vectors, or by its
// transpose.
VXXF times(const double (&m)[3][3], const VXXF& v, bool transposed) {
    const double in[3] = {v.x, v.y, v.z};
    double out[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (transposed)
                out[i] += m[i][j] * in[j];
            else
                out[j] += in[i] * m[i][j];
        }
    return VXXF{out[0], out[1], out[2]};
}

} // namespace

Trfn Trfn::rotation(const VXF& direction, const VXXF& axis) {
    const VXF d = Unit(direction);
    const VXXF a = Unit(axis);
    const double k[3] = {a.x, a.y, a.z};
    const double c = d.x, s = d.y, v = 1 - c;
    double r[3][3];
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, l = (i + 2) % 3;
        // Rodrigues' formula for column vectors; each i fills its diagonal element and one
        // mirrored pair. A quarter turn about z has c = 0, s = 1, v = 1, so i = 0 gives r[0][0] =
        // 0, r[0][1] = -1, r[1][0] = 1.
        r[i][i] = 1 - v * (k[j] * k[j] + k[l] * k[l]);
        r[i][j] = v * k[i] * k[j] - s * k[l];
        r[j][i] = v * k[i] * k[j] + s * k[l];
    }
    Trfn t;
    t.kind = kindOf(direction, axis);
    // Transposed into rows of images: row 0 of that quarter turn becomes (0, 1, 0).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.m[i][j] = r[j][i];
    return t;
}

void Trfn::compose(const Trfn& b) {
    if (!b.rotates())
        return;
    if (!rotates()) {
        *this = b;
        return;
    }
    // Summed aside, since each element needs a whole row of the old m, and b may be this very
    // object.
    double product[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                product[i][j] += m[i][k] * b.m[k][j];
    kind |= b.kind;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = product[i][j];
}

VXXF Trfn::apply(const VXXF& v) const {
    return rotates() ? times(m, v, false) : v;
}

VXXF Trfn::applyInverse(const VXXF& v) const {
    return rotates() ? times(m, v, true) : v;
}

void Trfn::print(std::ostream& out) const {
    if (!rotates()) {
        out << "Unit trfn matrix\n";
        return;
    }
    out << "Trfn matrix of type " << ((kind & trfnSpatial) ? "3D" : "2D") << ":\n";
    // The stream belongs to the caller, so its format is put back after the rows.
    const std::ios::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision(4);
    out.unsetf(std::ios::floatfield);
    for (const auto& row : m) {
        for (double element : row)
            out << '\t' << std::setw(8) << element;
        out << std::endl;
    }
    out.flags(flags);
    out.precision(precision);
}
