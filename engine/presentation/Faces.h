#pragma once

#include "core/String.h"
#include "core/Vertex.h"
#include "engine/presentation/Reach.h"
#include "engine/presentation/ResponsePath.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Canvas;
class PresentState;

// Circles and solid sections have at most this many points: far more than a circle needs to
// be smooth (a 4096-gon strays from its circle by under a pixel up to a radius of three
// million pixels), and it keeps every shape's cost bounded.
constexpr int maxOutlinePoints = 4096;

// Whether every point lies where the canvas can take it unbent (canvasCoordinateLimit).
bool withinReach(std::span<const VX> points);

// The canvas points of a shape: the left (or only) image, and in stereo the right one.
struct StereoPoints {
    // Projects t for each eye the state shows.
    void add(const VX3& t, const PresentState& s);

    std::vector<VX> left;
    std::vector<VX> right; // empty without stereo
};

// Draws the polygon of each image; an image that reaches beyond the canvas's coordinates is
// left out.
void drawPolygons(Canvas& canvas, const StereoPoints& points, bool closed);

// Whether p lies less than √50 pixels from a: a pick on a point.
bool nearPoint(VX a, VX p);
// Whether the foot of the perpendicular from p falls on the segment from a to b and p lies at
// most √50 pixels from it. A segment of zero length is a point at that place, so that it
// does not catch every pick.
bool nearSegment(VX a, VX b, VX p);
// Whole pixels beyond √50: a pick near a point or segment lies within this of its rectangle.
constexpr int32_t nearMargin = 8;

// The numbers of the parts of one primitive that a pick hit, written out as they come and
// answered as one merged element of the response path.
class MergedHits {
public:
    void add(int64_t number);
    // The merged hit under key of every number added; none when there was none.
    std::optional<Hit> answer(const char* key) const;

private:
    std::string numbers;
};

// A flat outline, counter-clockwise, of count points of which the first limit are used.
class Outline {
public:
    // The corners (−a, −b), (a, −b), (a, b), (−a, b).
    static Outline rectangle(double a, double b);
    // n points of the unit circle from (1, 0) at steps of 6.2831853 / n; limit below 0 or
    // above n means n.
    static Outline unitCircle(int n, int64_t limit);

    bool closed() const { return static_cast<int64_t>(points.size()) == count; }

    std::vector<VXF> points; // the used ones
    int count = 0;
};

// The canvas image of an outline scaled by s at depth z (rising from 0 to z along the
// outline when ramp). Its points are what the face draws and what a pick is tested on.
class Face {
public:
    Face(const Outline& outline, double s, double z, bool ramp, const PresentState& state);

    // The edges in the plain outline pen; a closed face filled with the render pattern.
    void draw(Canvas& canvas) const;
    // Whether the pick lies inside the face (a convex face of either turning sense), or with
    // inside false, near one of its edges. Faces in stereo, of zero scale or of fewer than
    // three outline points are never hit.
    bool faceHit(VX pick, bool inside) const;
    // Where faceHit(pick, inside) can be true. Inside counts a pick that no edge has on its
    // left, or none on its right: for a closed face that is within its points' rectangle,
    // unless they all lie on one line, which every pick on that line shares.
    Reach reach(bool inside) const;

    StereoPoints points;
    bool closed;

private:
    bool encloses(VX pick) const;
    bool onOneLine() const;
    bool touches(VX pick) const;
    // Calls each(a, b) for every edge of the left image, the closing one last.
    template <typename Each>
    void forEachEdge(Each each) const;

    bool pickable;
};

// Lines in the subpicture's pen between the corresponding points of two faces of one outline.
void connectFaces(Canvas& canvas, const Face& a, const Face& b);
