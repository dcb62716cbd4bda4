#pragma once

#include "core/Vertex.h"
#include "engine/model/Prim.h"

#include <cstdint>

// A solid drawn as cross-sections along the depth axis. Its value holds the radius r
// (size.x), the half height h (size.y), the corners of each section (a) and the number of
// sections between the two end sections (b).
class Prim3D : public Prim<V3D, keyPrism> {
public:
    using Prim::Prim;

    // The scale and depth (s, z) of cross-section i, for i from 0 to b + 1.
    virtual VXF section(int64_t i) const = 0;

protected:
    // The number of steps between the end sections, b + 1 (b may be the largest int).
    int64_t steps() const { return int64_t{value.b} + 1; }
    // span divided into the steps; no steps (b = -1) gives 0 rather than a division by zero.
    double perStep(double span) const { return steps() > 0 ? span / steps() : 0; }
    // Depth of section i, rising evenly from -h to +h.
    double depth(int64_t i) const { return i * perStep(2 * value.size.y) - value.size.y; }
};

// Equal sections from depth -h to +h.
class Prism : public Prim3D {
public:
    using Prim3D::Prim3D;
    Prism(const Prism&) = default;
    ~Prism() override { traceDestroyed(); }

    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Prism>(*this); }
    VXF section(int64_t i) const override;
};

// Sections shrinking to a point at +h.
class Pyram : public Prim3D {
public:
    using Prim3D::Prim3D;
    Pyram(const Pyram&) = default;
    ~Pyram() override { traceDestroyed(); }

    int keyNumber() const override { return keyPyram; }
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Pyram>(*this); }
    VXF section(int64_t i) const override;
};

// An ellipsoid of radii r and h whose end sections are points.
class Basket : public Prim3D {
public:
    using Prim3D::Prim3D;
    Basket(const Basket&) = default;
    ~Basket() override { traceDestroyed(); }

    int keyNumber() const override { return keyBasket; }
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Basket>(*this); }
    VXF section(int64_t i) const override;
};
