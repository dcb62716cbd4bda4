#pragma once

#include "core/String.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/model/ItemValues.h"
#include "engine/presentation/Trfn.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

class Canvas;
class ColourMatrix;
class PictureSpace;
class ResponsePath;
class Walk;

// 2^30: a perspective distance that means no perspective, and the upper corner of the window
// before any window has been met.
constexpr double noPerspective = 1073741824.0;
constexpr int32_t farPixel = 1 << 30;

// A canvas coordinate of a picture value: cut toward zero and clamped to ±farPixel, so that
// sums and differences of two stay within 32 bits; an undefined value gives 0.
int32_t pixelOf(double v);
// The same for a sum or difference of pixels.
int32_t clampPixel(int64_t v);

// A look with the stamp of one more item met.
inline uint64_t mixedLook(uint64_t look, uint64_t stamp) {
    return (std::rotl(look, 7) ^ stamp) * 0x9e3779b97f4a7c15u;
}

// The state carried down a walk of the picture space: each subpicture's parameters change
// its own copy, which its links and primitives then use. Geometry maps picture units to
// canvas pixels (origin lower left, y upward); the walk gives the canvas, the pick and
// whether it draws or picks.
//
// Its texts (name, drag, font and state) are those of the items that set them, which outlive
// the walk: a subpicture's copy of the state costs no copy of them. A state kept beyond its walk
// keeps its texts in a Texts of its own.
class PresentState {
public:
    // The start state of a walk.
    explicit PresentState(Walk& walk);
    // The same state in another walk, which must have measured the same canvas, with copies of
    // its texts kept in texts, which must outlive it.
    struct Texts;
    PresentState(const PresentState& state, Walk& walk, Texts& texts);
    PresentState(const PresentState&) = default;
    PresentState& operator=(const PresentState&) = delete;

    struct Texts {
        String name;
        SDrag drag;
        SFont font;
        String state;
    };
    const String& name() const { return *nameOf; }
    const SDrag& drag() const { return *dragOf; }
    const SFont& font() const { return *fontOf; }
    const String& state() const { return *stateOf; }
    // The texts from now on, as the item that sets them holds them.
    void setName(const String& name) { nameOf = &name; }
    void setDrag(const SDrag& drag) { dragOf = &drag; }
    void setFont(const SFont& font) { fontOf = &font; }
    void setState(const String& state) { stateOf = &state; }

    // A picture point to a canvas point with depth: skew, scale, rotation, then pos.
    VX3 transform(const VXXF& p) const;
    // Perspective and stereo: eye −1 and +1 are the left and right images, 0 the plain one.
    VX project(const VX3& p, int eye) const;
    VX toCanvas(const VXXF& p) const { return project(transform(p), 0); }
    // A canvas point back to picture units; perspective is not undone.
    VXF toPicture(const VX3& d) const;
    // True outside correlation and for keyboard and posted picks; else whether the pick lies
    // strictly inside the window.
    bool pickInWindow() const;

    Walk& walk() const { return *walkOf; }
    const PictureSpace& picture() const;
    // The walk's drawing surface; null without one.
    Canvas* canvas() const;
    bool correlating() const;
    // The point the correlation tests: a canvas point, or (−1, key) and (−2, posted event).
    VX pick() const;
    // The pick is a canvas point rather than a key or a posted event.
    bool positionalPick() const;
    // Where the correlation's hits go; only while correlating.
    ResponsePath& path() const;
    // A left and a right image are drawn.
    bool stereo() const { return persp.x != 0; }
    // A spatial rotation or a perspective shows the depth of boxes and solids.
    bool showsDepth() const;
    // No window has been met yet on the way down to this subpicture.
    bool beforeFirstWindow() const { return window.x2 == farPixel && window.y2 == farPixel; }
    // Adds to the skew values and recomputes their sines and cosines.
    void addSkew(const VPair& p);

    // The 7 × 7 marker of the current style; null when the style draws no marker.
    std::shared_ptr<const ColourMatrix> marker;
    VX3 pos;
    VXXF scale{1, 1, 1};
    Trfn orient;
    std::array<double, 4> skew{};
    std::array<double, 4> skewSin{};
    std::array<double, 4> skewCos{1, 1, 1, 1};
    VXXF persp{0, 0, noPerspective};
    VRect window{-farPixel, -farPixel, farPixel, farPixel};
    ColourValue colour = rgb(255, 255, 255);
    GStyle style;
    Patt render;
    // The stamps of the items met on the way here, mixed: every item before in each
    // subpicture walked down to this one, and the links followed. Everything that sets how a
    // primitive draws (the parameters, the canvas settings earlier primitives leave) is among
    // them, so a primitive of the same stamp drawn with the same look, on a canvas of the
    // same size, draws the same pixels again.
    uint64_t look = 0;

private:
    bool skewed() const;

    const String* nameOf;
    const SDrag* dragOf;
    const SFont* fontOf;
    const String* stateOf;
    Walk* walkOf;
};
