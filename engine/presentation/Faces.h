#pragma once

#include "core/Vertex.h"

#include <cstdint>
#include <span>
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

    StereoPoints points;
    bool closed;
};

// Lines in the subpicture's pen between the corresponding points of two faces of one outline.
void connectFaces(Canvas& canvas, const Face& a, const Face& b);
