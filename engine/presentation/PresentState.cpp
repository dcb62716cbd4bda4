/*
 * Carries a point between picture units and canvas pixels for one level of a walk. transform
 * places it with depth in whole pixels, and project then applies perspective and the eye from the
 * walk's canvas size and scale; toPicture runs the steps of transform backwards. All of them read
 * the sines and cosines that addSkew keeps, so skew must change through it alone. Canvas, pick and
 * path are asked of the Walk the state points at, which must therefore outlive it.
 */
#include "engine/presentation/PresentState.h"

#include "engine/EngineLog.h"
#include "engine/presentation/Walk.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ostream>

namespace {

// Skew values are in quarter turns; the factor is deliberately not quite π/2.
constexpr double quarterTurn = 1.5707965;

VXXF times(const VXXF& a, const VXXF& b) {
    return VXXF{a.x * b.x, a.y * b.y, a.z * b.z};
}

// The offset is cut before the base is added, so an item's pixels do not depend on where it
// stands: base 10 and offset −0.5 give 10, where cutting the sum 9.5 would give 9.
int32_t shifted(int32_t base, double offset) {
    return pixelOf(base + std::trunc(offset));
}

// Every phase starts with them, a pick as often as the user clicks.
const GStyle solidLine = GStyle::fromWord("solid", StyleUse::line);
const GStyle solidFill = GStyle::fromWord("solid", StyleUse::fill);
const PresentState::Texts startTexts{"GSW", SDrag{}, SFont{}, "on"};

} // namespace

int32_t pixelOf(double v) {
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(v))
        return 0;
    return static_cast<int32_t>(std::clamp<double>(v, -farPixel, farPixel));
}

int32_t clampPixel(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -farPixel, farPixel));
}

PresentState::PresentState(Walk& walk)
    : style(solidLine), render{solidFill, colourNone}, nameOf(&startTexts.name),
      dragOf(&startTexts.drag), fontOf(&startTexts.font), stateOf(&startTexts.state),
      walkOf(&walk) {}

PresentState::PresentState(const PresentState& state, Walk& walk, Texts& texts)
    : PresentState(state) {
    texts = Texts{state.name(), state.drag(), state.font(), state.state()};
    // The delegated copy still points at the texts of the old walk's items; each pointer has to
    // move to its copy, or it would dangle once those items go.
    nameOf = &texts.name;
    dragOf = &texts.drag;
    fontOf = &texts.font;
    stateOf = &texts.state;
    walkOf = &walk;
}

bool PresentState::skewed() const {
    return skew[0] != 0 || skew[1] != 0 || skew[2] != 0 || skew[3] != 0;
}

VX3 PresentState::transform(const VXXF& p) const {
    VXXF v = p;
    if (skewed())
        v = VXXF{skewCos[1] * p.x + skewSin[0] * p.y + skewSin[2] * p.z,
                 skewSin[1] * p.x + skewCos[0] * p.y + skewSin[3] * p.z,
                 skewCos[2] * skewCos[3] * p.z};
    v = orient.apply(times(v, scale));
    return VX3{shifted(pos.x, v.x), shifted(pos.y, v.y), shifted(pos.z, v.z)};
}

VX PresentState::project(const VX3& p, int eye) const {
    const double sx = walkOf->canvasScale.x;
    const double f = sx * persp.z;
    // Depth f would make the divisor f − z zero, so such a point stays where it is. Without
    // perspective the eye shifts nothing either.
    if (persp.z == noPerspective || p.z == std::trunc(f))
        return VX{p.x, p.y};
    const double k = f / (f - p.z);
    const int64_t e = pixelOf(eye * sx * persp.x);
    const int64_t cx = walkOf->canvasSize.x / 2, cy = walkOf->canvasSize.y / 2;
    const int64_t x = pixelOf(static_cast<double>(p.x - cx - e) * k);
    const int64_t y = pixelOf(static_cast<double>(p.y - cy) * k);
    // Distances from the centre grow by k: with f = 100 and z = 50, k is 2 and a point 30 right of
    // it lands 60 right. At depth 0, k is 1 and only the eye's shift remains: for e = ±10 the left
    // image moves 10 left, the right one 10 right.
    return VX{pixelOf(static_cast<double>(cx + e + x + eye * std::llabs(e))),
              pixelOf(static_cast<double>(cy + y))};
}

VXF PresentState::toPicture(const VX3& d) const {
    const VXXF offset{static_cast<double>(int64_t{d.x} - pos.x),
                      static_cast<double>(int64_t{d.y} - pos.y),
                      static_cast<double>(int64_t{d.z} - pos.z)};
    const VXXF v = orient.applyInverse(offset);
    const double x = v.x / scale.x, y = v.y / scale.y;
    if (!skewed())
        return VXF{x, y};
    // Inverts only the x and y part of the skew; what depth added to x and y in transform is not
    // taken out.
    const double det = skewCos[0] * skewCos[1] - skewSin[0] * skewSin[1];
    if (det == 0)
        return VXF{x, y};
    return VXF{(skewCos[0] * x - skewSin[0] * y) / det, (skewCos[1] * y - skewSin[1] * x) / det};
}

bool PresentState::pickInWindow() const {
    return !correlating() || !positionalPick() || Inside(window, pick());
}

const PictureSpace& PresentState::picture() const {
    return walkOf->picture;
}

Canvas* PresentState::canvas() const {
    return walkOf->canvas;
}

bool PresentState::correlating() const {
    return walkOf->correlating();
}

VX PresentState::pick() const {
    return walkOf->pick.point();
}

bool PresentState::positionalPick() const {
    return walkOf->pick.positional();
}

ResponsePath& PresentState::path() const {
    assert(walkOf->path != nullptr);
    return *walkOf->path;
}

bool PresentState::showsDepth() const {
    return (orient.kind & trfnSpatial) != 0 || persp.z != noPerspective;
}

void PresentState::addSkew(const VPair& p) {
    // Nested skews add up: 0.5 within 0.5 acts as 1. The first two values slant x and y against
    // each other, the last two bring in depth.
    const double added[4] = {p.first.x, p.first.y, p.second.x, p.second.y};
    for (int i = 0; i < 4; ++i) {
        skew[i] += added[i];
        skewSin[i] = std::sin(skew[i] * quarterTurn);
        skewCos[i] = std::cos(skew[i] * quarterTurn);
    }
}
