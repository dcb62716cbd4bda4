#include "engine/presentation/Faces.h"

#include "engine/presentation/Canvas.h"
#include "engine/presentation/PresentState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double fullTurn = 6.2831853;

// Products of pixel differences need more than 64 bits for points far off the canvas.
__extension__ using Wide = __int128;

// Beyond this a perpendicular's measure g has g² above any 50 × length² of 32-bit points;
// testing it first keeps g² itself within range.
constexpr Wide farOff = Wide{1} << 40;

bool samePoint(VX a, VX b) {
    return a.x == b.x && a.y == b.y;
}

// Positive when p lies to the left of the line from a to b, 0 on it.
Wide side(VX a, VX b, VX p) {
    return (Wide{b.y} - a.y) * (Wide{p.x} - a.x) - (Wide{b.x} - a.x) * (Wide{p.y} - a.y);
}

bool reachable(VX p) {
    return std::abs(p.x) <= canvasCoordinateLimit && std::abs(p.y) <= canvasCoordinateLimit;
}

void connect(Canvas& canvas, const std::vector<VX>& a, const std::vector<VX>& b) {
    std::vector<std::pair<VX, VX>> lines;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (reachable(a[i]) && reachable(b[i]))
            lines.emplace_back(a[i], b[i]);
    canvas.drawLines(lines);
}

// Puts (c, s) at k and its mirror images at the points that share its sine or cosine.
void placeMirrored(std::vector<VXF>& points, int k, double c, double s) {
    const int n = static_cast<int>(points.size());
    if (k > 0)
        points[n - k] = VXF{c, -s};
    if (n % 2 == 0) {
        points[n / 2 - k] = VXF{-c, s};
        points[n / 2 + k] = VXF{-c, -s};
    }
    points[k] = VXF{c, s};
}

} // namespace

bool nearPoint(VX a, VX p) {
    const Wide dx = Wide{p.x} - a.x, dy = Wide{p.y} - a.y;
    return dx * dx + dy * dy < 50;
}

bool nearSegment(VX a, VX b, VX p) {
    if (samePoint(a, b))
        return nearPoint(a, p);
    const Wide dx = Wide{b.x} - a.x, dy = Wide{b.y} - a.y;
    const Wide px = Wide{p.x} - a.x, py = Wide{p.y} - a.y;
    const Wide length = dx * dx + dy * dy;
    const Wide along = dx * px + dy * py;
    const Wide g = dy * px - dx * py;
    if (along < 0 || along > length || g > farOff || g < -farOff)
        return false;
    return 50 * length >= g * g;
}

void MergedHits::add(int64_t number) {
    if (!numbers.empty())
        numbers += ' ';
    numbers += std::to_string(number);
}

std::optional<Hit> MergedHits::answer(const char* key) const {
    if (numbers.empty())
        return std::nullopt;
    return Hit{key, numbers.c_str(), true};
}

bool withinReach(std::span<const VX> points) {
    for (const VX& p : points)
        if (!reachable(p))
            return false;
    return true;
}

void StereoPoints::add(const VX3& t, const PresentState& s) {
    left.push_back(s.project(t, -1));
    if (s.stereo())
        right.push_back(s.project(t, 1));
}

void drawPolygons(Canvas& canvas, const StereoPoints& points, bool closed) {
    for (const std::vector<VX>* image : {&points.left, &points.right})
        if (!image->empty() && withinReach(*image))
            canvas.drawPolygon(*image, closed);
}

Outline Outline::rectangle(double a, double b) {
    Outline o;
    o.points = {VXF{-a, -b}, VXF{a, -b}, VXF{a, b}, VXF{-a, b}};
    o.count = 4;
    return o;
}

// Angles are added up step by step only to a quarter turn (half a turn for odd n); the
// rest are mirrored. Points beyond the limit are not needed.
Outline Outline::unitCircle(int n, int64_t limit) {
    Outline o;
    o.count = n;
    o.points.resize(static_cast<std::size_t>(n));
    const int64_t used = limit < 0 || limit > n ? n : limit;
    const int last = n % 2 == 0 ? n / 4 : n / 2;
    const double step = fullTurn / n;
    double angle = 0;
    for (int k = 0; k <= last && k < used; ++k, angle += step)
        placeMirrored(o.points, k, std::cos(angle), std::sin(angle));
    o.points.resize(static_cast<std::size_t>(used));
    return o;
}

Face::Face(const Outline& outline, double s, double z, bool ramp, const PresentState& state)
    : closed(outline.closed()), pickable(!state.stereo() && s != 0 && outline.count > 2) {
    const std::size_t n = outline.points.size();
    const VX3 centre = state.transform(VXXF{0, 0, z});
    for (std::size_t i = 0; i < n; ++i) {
        const VXF u = outline.points[i];
        const double zi = ramp ? static_cast<double>(i) * (z / static_cast<double>(n)) : z;
        points.add(s == 0 ? centre : state.transform(VXXF{s * u.x, s * u.y, zi}), state);
    }
}

void Face::draw(Canvas& canvas) const {
    canvas.outline(true);
    drawPolygons(canvas, points, closed);
    canvas.outline(false);
}

bool Face::faceHit(VX pick, bool inside) const {
    if (!pickable)
        return false;
    return inside ? encloses(pick) : touches(pick);
}

Reach Face::reach(bool inside) const {
    if (!pickable)
        return Reach::nowhere();
    if (inside && (!closed || onOneLine()))
        return Reach::anywhere();
    return Reach::around(points.left, inside ? 0 : nearMargin);
}

bool Face::onOneLine() const {
    const std::vector<VX>& p = points.left;
    if (p.empty())
        return true;
    const auto other = std::find_if(p.begin(), p.end(), [&](VX q) { return !samePoint(q, p[0]); });
    return other == p.end() ||
           std::all_of(p.begin(), p.end(), [&](VX q) { return side(p[0], *other, q) == 0; });
}

template <typename Each>
void Face::forEachEdge(Each each) const {
    const std::vector<VX>& p = points.left;
    for (std::size_t i = 1; i < p.size(); ++i)
        each(p[i - 1], p[i]);
    if (closed && !p.empty())
        each(p.back(), p.front());
}

// A pick on an edge's line counts with the right-hand side. Edges of zero length have no
// side: a face that has no other edges, all of its points in one, encloses nothing.
bool Face::encloses(VX pick) const {
    int64_t left = 0, right = 0;
    forEachEdge([&](VX a, VX b) {
        if (!samePoint(a, b))
            ++(side(a, b, pick) > 0 ? left : right);
    });
    return (left == 0) != (right == 0);
}

bool Face::touches(VX pick) const {
    bool near = false;
    forEachEdge([&](VX a, VX b) { near = near || nearSegment(a, b, pick); });
    return near;
}

void connectFaces(Canvas& canvas, const Face& a, const Face& b) {
    connect(canvas, a.points.left, b.points.left);
    connect(canvas, a.points.right, b.points.right);
}
