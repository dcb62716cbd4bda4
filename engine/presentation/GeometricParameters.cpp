#include "engine/presentation/ItemPresenters.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/Walk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

VXF pictureSize(const VPair& w) {
    return VXF{std::abs(w.first.x - w.second.x), std::abs(w.first.y - w.second.y)};
}

// Opens the canvas and fixes the pixels per picture unit so that the window fills the
// canvas. False when the window's size gives no finite scale (a window of zero size).
bool openFirstWindow(PresentState& s, const VPair& w) {
    Walk& walk = s.walk();
    walk.openCanvas(s.colour, s.look);
    const VXF size = pictureSize(w);
    const double sx = walk.canvasSize.x / size.x, sy = walk.canvasSize.y / size.y;
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return false;
    walk.canvasScale = VXF{sx, sy};
    s.scale = VXXF{sx, sy, sy};
    s.pos = VX3{pixelOf(-sx * std::min(w.first.x, w.second.x)),
                pixelOf(-sy * std::min(w.first.y, w.second.y)), 0};
    s.window = VRect{0, 0, walk.canvasSize.x, walk.canvasSize.y};
    return true;
}

// Half the window's side in pixels: the picture size cut to whole units, scaled and cut to
// whole pixels, then halved.
int32_t halfSide(double size, double scale) {
    return static_cast<int32_t>(std::abs(pixelOf(std::trunc(size) * scale) / 2));
}

// An upright rectangle about the window's centre, intersected with the inherited window.
void nestWindow(PresentState& s, const VPair& w) {
    const VX3 c = s.transform(VXXF{(w.first.x + w.second.x) / 2, (w.first.y + w.second.y) / 2, 0});
    const VXF size = pictureSize(w);
    const int32_t hw = halfSide(size.x, s.scale.x), hh = halfSide(size.y, s.scale.y);
    const VRect old = s.window;
    s.window = VRect{std::max(old.x1, c.x - hw), std::max(old.y1, c.y - hh),
                     std::min(old.x2, c.x + hw), std::min(old.y2, c.y + hh)};
}

} // namespace

bool presentPos(const PosPar& item, PresentState& state) {
    state.pos = state.transform(item.value);
    return false;
}

bool presentOrient(const OrientPar& item, PresentState& state) {
    state.orient.compose(Trfn::rotation(item.value.direction, item.value.axis));
    return false;
}

bool presentScale(const ScalePar& item, PresentState& state) {
    state.scale = VXXF{state.scale.x * item.value.x, state.scale.y * item.value.y,
                       state.scale.z * item.value.z};
    return false;
}

bool presentSkew(const SkewPar& item, PresentState& state) {
    state.addSkew(item.value);
    return false;
}

bool presentPersp(const PerspPar& item, PresentState& state) {
    state.persp = item.value;
    return false;
}

// The first window met on the way down fixes the scale; later ones only narrow the clip.
// An empty window skips the subpicture, and so does a pick outside it.
bool presentWindow(const WindowPar& item, PresentState& state) {
    if (!state.beforeFirstWindow())
        nestWindow(state, item.value);
    else if (!openFirstWindow(state, item.value))
        return true;
    const VRect& w = state.window;
    if (w.x1 == w.x2 || w.y1 == w.y2)
        return true;
    return !state.pickInWindow();
}
