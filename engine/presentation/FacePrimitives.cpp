#include "engine/EngineLog.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/Faces.h"
#include "engine/presentation/ItemPresenters.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/ResponsePath.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

// A solid draws at most this many points over all its sections; taller stacks are drawn
// through evenly spaced sections, always including both ends.
constexpr int64_t maxSolidPoints = 1 << 16;

// The front (z = −c) and back (z = +c) faces of a box of half sides (a, b, c).
struct BoxFaces {
    BoxFaces(const VXXF& v, const PresentState& s)
        : front(Outline::rectangle(v.x, v.y), 1, -v.z, false, s),
          back(Outline::rectangle(v.x, v.y), 1, v.z, false, s) {}

    // A pick tests both faces, whether or not the back one is drawn.
    Reach reach() const {
        Reach reach = front.reach(true);
        reach |= back.reach(true);
        return reach;
    }

    Face front;
    Face back;
};

// A circle, or an arc from the positive x axis counter-clockwise to the direction of (x, y),
// of radius |(x, y)| about the origin; its end rises to depth z.
struct Arc {
    Arc(const VXXF& v, const PresentState& s);
    Face face(const PresentState& s) const;

    VXXF v;
    int subdivisions; // points of the whole circle
    int64_t points;   // points of the arc, its end included
    double radius;
};

// About one point per five pixels of circumference: a multiple of 4 from 4 up to the cap.
int subdivisionsFor(double radiusPixels) {
    const double m = std::trunc(1.25663706 * radiusPixels);
    if (!(m < maxOutlinePoints))
        return maxOutlinePoints;
    const int whole = static_cast<int>(m);
    return whole >= 1 ? 4 * (1 + (whole - 1) / 4) : 4;
}

// An angle below one subdivision gives one point more than the circle: a full circle.
int64_t arcPointsFor(const VXXF& v, int subdivisions) {
    if (v.y == 0 && v.x > 0)
        return subdivisions;
    int64_t d = pixelOf(std::atan2(v.y, v.x) * 0.15915494327375637 * subdivisions);
    if (d <= 0)
        d += subdivisions;
    return d + 1;
}

Arc::Arc(const VXXF& v, const PresentState& s)
    : v(v), subdivisions(subdivisionsFor(std::hypot(v.x * s.scale.x, v.y * s.scale.y))),
      points(arcPointsFor(v, subdivisions)), radius(std::hypot(v.x, v.y)) {}

Face Arc::face(const PresentState& s) const {
    return Face(Outline::unitCircle(subdivisions, points), radius, v.z, true, s);
}

// A solid's stack of faces: section i is its outline scaled and set at a depth, as the item
// says.
class Sections {
public:
    explicit Sections(const Prim3D& item)
        : item(item), outline(Outline::unitCircle(corners(), -1)) {}

    Face face(int64_t i, const PresentState& s) const {
        const VXF sz = item.section(i);
        return Face(outline, sz.x, sz.y, false, s);
    }
    int64_t last() const { return int64_t{item.value.b} + 1; }
    int corners() const { return std::clamp(item.value.a, 0, maxOutlinePoints); }
    // Calls each(i) for the sections from 0 to last, evenly thinned so that all of them
    // together hold at most maxPoints points; both end sections always come.
    template <typename Each>
    void forEach(int64_t last, int64_t maxPoints, Each each) const {
        const int64_t faces = std::max<int64_t>(2, maxPoints / std::max(corners(), 1));
        const int64_t stride = last < faces ? 1 : (last + faces - 2) / (faces - 1);
        each(int64_t{0});
        for (int64_t i = 0; i < last;) {
            i = std::min(i + stride, last);
            each(i);
        }
    }

private:
    const Prim3D& item;
    Outline outline;
};

} // namespace

Reach drawBox(const Box& item, const PresentState& state) {
    Canvas* canvas = state.canvas();
    if (canvas == nullptr)
        return Reach::nowhere();
    if (traceOn)
        engineLog() << "Canvas showing box: " << textOf(item.value) << std::endl;
    const BoxFaces faces(item.value, state);
    faces.front.draw(*canvas);
    if (state.showsDepth()) {
        connectFaces(*canvas, faces.front, faces.back);
        faces.back.draw(*canvas);
    }
    return faces.reach();
}

// A pick inside the front face reports 0, inside the back face 1.
std::optional<Hit> hitBox(const Box& item, const PresentState& state) {
    if (!state.positionalPick())
        return std::nullopt;
    const BoxFaces faces(item.value, state);
    MergedHits hits;
    for (const Face* face : {&faces.front, &faces.back})
        if (face->faceHit(state.pick(), true))
            hits.add(face == &faces.back);
    return hits.answer("box");
}

Reach drawCircle(const Circle& item, const PresentState& state) {
    const Arc arc(item.value, state);
    Canvas* canvas = state.canvas();
    if (arc.radius == 0 || canvas == nullptr)
        return Reach::nowhere();
    if (traceOn)
        engineLog() << "Canvas showing circle " << textOf(VXF{item.value.x, item.value.y})
                    << ", # subdiv=" << arc.subdivisions << std::endl;
    const Face face = arc.face(state);
    face.draw(*canvas);
    return face.reach(false);
}

// A pick near the outline reports the unit direction from the centre to the pick.
std::optional<Hit> hitCircle(const Circle& item, const PresentState& state) {
    if (!state.positionalPick())
        return std::nullopt;
    const Arc arc(item.value, state);
    const VX pick = state.pick();
    if (arc.radius == 0 || !arc.face(state).faceHit(pick, false))
        return std::nullopt;
    const VXF offset{static_cast<double>(int64_t{pick.x} - state.pos.x),
                     static_cast<double>(int64_t{pick.y} - state.pos.y)};
    return Hit{"circle", textOf(Unit(offset))};
}

// In the flat view a prism's sections all cover its base, which alone is drawn. A pick tests
// more sections than are drawn, so it may hit anywhere.
Reach drawSolid(const Prim3D& item, const PresentState& state) {
    Canvas* canvas = state.canvas();
    if (canvas == nullptr)
        return Reach::anywhere();
    if (traceOn)
        engineLog() << "Canvas showing " << item.keyword() << ": "
                    << item.valueText(state.picture().textForm) << std::endl;
    const Sections sections(item);
    const bool stacked = state.showsDepth() || item.keyNumber() != keyPrism;
    std::optional<Face> previous;
    sections.forEach(stacked ? sections.last() : 0, maxSolidPoints, [&](int64_t i) {
        Face face = sections.face(i, state);
        if (previous)
            connectFaces(*canvas, *previous, face);
        face.draw(*canvas);
        previous = std::move(face);
    });
    return Reach::anywhere();
}

// A pick inside sections reports their numbers: in the flat view a prism's sections all
// cover its base, so a pick on it lists every one. A pick tests every section a walk may
// meet, the drawing only as many as it can show; no section of fewer than three corners can
// be hit.
std::optional<Hit> hitSolid(const Prim3D& item, const PresentState& state) {
    const Sections sections(item);
    if (!state.positionalPick() || item.value.b < -1 || sections.corners() < 3)
        return std::nullopt;
    MergedHits hits;
    const auto maxPoints = static_cast<int64_t>(PictureSpace::maxWalkWeight);
    sections.forEach(sections.last(), maxPoints, [&](int64_t i) {
        if (sections.face(i, state).faceHit(state.pick(), true))
            hits.add(i);
    });
    return hits.answer(keywords[item.keyNumber()].word);
}
