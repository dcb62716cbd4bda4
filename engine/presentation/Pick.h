#pragma once

#include "core/Vertex.h"

#include <cstdint>

// What a correlation walk tests. It travels as the point the log and the tools write: a
// canvas point (x, y) with x ≥ 0, a typed key (−1, code) or a posted event (−2, number);
// other points hit nothing.
class Pick {
public:
    enum class Kind { point, key, posted, none };

    explicit Pick(VX raw) : raw(raw) {}
    static Pick key(int8_t code) { return Pick(VX{-1, code}); }
    static Pick posted(int32_t number) { return Pick(VX{-2, number}); }
    // A pick of nothing: its path holds only its end.
    static Pick none() { return Pick(VX{-3, 0}); }

    Kind kind() const {
        return raw.x >= 0    ? Kind::point
               : raw.x == -1 ? Kind::key
               : raw.x == -2 ? Kind::posted
                             : Kind::none;
    }
    bool positional() const { return kind() == Kind::point; }
    // The canvas point, key code or event number in y.
    VX point() const { return raw; }

private:
    VX raw;
};
