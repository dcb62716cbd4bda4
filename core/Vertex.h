#pragma once

#include "String.h"

#include <cstdint>

// Points, sizes and directions of the picture. Their text forms put "j" and "k" between
// the components: 50j50, 1.000j2.000k0.500.

// An integer point: canvas pixels, array cells, pick points.
struct VX {
    int32_t x = 0;
    int32_t y = 0;
};

// An integer rectangle; its corners may come in any order.
struct VRect {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

// An integer point in three dimensions (a canvas position with depth).
struct VX3 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

// A floating point in the plane, a direction, or a pair of factors.
struct VXF {
    double x = 0;
    double y = 0;

    // Written out: the installed headers also serve C++17 programs.
    bool operator==(const VXF& o) const { return x == o.x && y == o.y; }
};

// A floating point in three dimensions, or a size triple.
struct VXXF {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const VXXF& o) const { return x == o.x && y == o.y && z == o.z; }
};

// Two floating points (skew and window values).
struct VPair {
    VXF first;
    VXF second;

    bool operator==(const VPair& o) const { return first == o.first && second == o.second; }
};

// The dimensions of a solid: a size pair and two counts.
struct V3D {
    VXF size;
    int32_t a = 0;
    int32_t b = 0;
};

// How the floating numbers of a text form are written: with three decimals, as the logs,
// prints and answers show them; or so that each reads back as the same number: with three
// decimals where they do, otherwise with as many as it takes, never with an exponent (the
// picture language reads none).
enum class Decimals { three, readBack };

String textOf(const VX& v);
String textOf(const VRect& r);
String textOf(const VX3& v);
String textOf(double value, Decimals decimals);
String textOf(const VXF& v, Decimals decimals = Decimals::three);
String textOf(const VXXF& v, Decimals decimals = Decimals::three);
String textOf(const VPair& p, Decimals decimals = Decimals::three);
String textOf(const V3D& d, Decimals decimals = Decimals::three);

// Reads "XjY" as two signed decimals; reading stops at the first character that does not fit
// and what was not read is 0.
VX readVX(const char* text);

// Strictly inside: a point on an edge is outside.
bool Inside(const VRect& r, const VX& v);
double Length(const VXF& v);
// The zero vector's unit is the zero vector.
VXF Unit(const VXF& v);
VXXF Unit(const VXXF& v);
