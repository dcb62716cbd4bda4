/*
 * Reads vertices written as x, x j y or x j y k z, where d after x makes it an angle. The vertex
 * being read stays in current and joins registered only once a following token shows that it is
 * complete. A refused token ends the reading.
 */
#include "engine/language/VxDec.h"

#include <cmath>

namespace {
constexpr double radiansPerDegree = 0.0174532925;
}

VxDec::VxDec(Decoder& parent, int maxVertices, bool uniformVertex)
    : CompDec(parent), max(maxVertices), uniform(uniformVertex) {}

bool VxDec::Option(char feature) const {
    return feature != '9';
}

VXXF VxDec::a() const {
    return count() > 0 ? ValueSet<VXXF>::valueOf(registered.First()->element) : VXXF{};
}

// With a single vertex, b() equals a().
VXXF VxDec::b() const {
    return count() > 1 ? ValueSet<VXXF>::valueOf(registered.First()->next->element) : a();
}

bool VxDec::Token(int kind, const String& text) {
    if (count() >= max)
        return false;
    if (kind == numberToken) {
        // Too many digits read as infinity, which no picture and no save form can hold.
        const double value = text.ToReal();
        return std::isfinite(value) && number(value);
    }
    if (kind == wordToken)
        return word(text);
    return (substate == afterX || substate == afterY) ? registerAndRefuse() : false;
}

// A number after a complete vertex starts the next one: in "1 j 2 3" the 3 registers (1, 2, 0) and
// becomes the new x. If that fills max, the 3 is refused. With uniform, a lone 5 gives (5, 5, 5).
bool VxDec::number(double value) {
    const double copied = uniform ? value : 0;
    switch (substate) {
    case afterJ:
        current.y = value;
        substate = afterY;
        return true;
    case afterK:
        current.z = value;
        substate = afterX;
        return true;
    case afterX:
    case afterY:
        registerCurrent();
        if (count() >= max)
            return false;
        break;
    }
    current = VXXF{value, copied, copied};
    substate = afterX;
    return true;
}

bool VxDec::word(const String& text) {
    if (substate == afterX && text == "j") {
        substate = afterJ;
        return true;
    }
    if (substate == afterX && text == "d") {
        // The angle is saved because x is overwritten before the sine is taken; 90 gives x near 0
        // and y near 1.
        const double degrees = current.x;
        current.x = std::cos(degrees * radiansPerDegree);
        current.y = std::sin(degrees * radiansPerDegree);
        return true;
    }
    if (substate == afterY && text == "k") {
        substate = afterK;
        return true;
    }
    return (substate == afterX || substate == afterY) ? registerAndRefuse() : false;
}

bool VxDec::registerAndRefuse() {
    registerCurrent();
    return false;
}

void VxDec::registerCurrent() {
    registered.Add(current);
}
