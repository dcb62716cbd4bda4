#include "engine/interaction/Drag.h"

#include "engine/EngineLog.h"
#include "engine/model/Keywords.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/SubPic.h"
#include "engine/presentation/Canvas.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

// A drag starts this many pixels or more from the origin, so that the distances and angles
// measured from the origin are defined.
constexpr int64_t deadZone = 5;

VXF offset(VX p, VXF origin) {
    return VXF{p.x - origin.x, p.y - origin.y};
}

void movePos(DragRecord& d, VX p) {
    d.result = VXF{static_cast<double>(int64_t{p.x} - d.start.x),
                   static_cast<double>(int64_t{p.y} - d.start.y)};
    d.state.pos.x = pixelOf(d.result.x + d.initialOrigin.x);
    d.state.pos.y = pixelOf(d.result.y + d.initialOrigin.y);
}

// The angle from the start to p about the origin, times both distances.
void moveOrient(DragRecord& d, VX p) {
    const VXF a = offset(d.start, d.initialOrigin), b = offset(p, d.initialOrigin);
    d.result = VXF{a.x * b.x + a.y * b.y, a.x * b.y - a.y * b.x};
    d.state.orient = d.initialOrient;
    d.state.orient.compose(Trfn::rotation(d.result, VXXF{0, 0, 1}));
}

// The ratio of p's distance from the origin to the start's stretches x, y or both.
void stretch(DragRecord& d, VX p, bool x, bool y) {
    const double k = Length(offset(p, d.initialOrigin)) / Length(offset(d.start, d.initialOrigin));
    d.result = VXF{k, k};
    if (x)
        d.state.scale.x = d.initialScale.x * k;
    if (y)
        d.state.scale.y = d.initialScale.y * k;
}

// The displacement in picture units of the hit subpicture's frame.
String displacement(const DragRecord& d) {
    return textOf(VXF{d.result.x / d.initialScale.x, d.result.y / d.initialScale.y});
}

// A direction whose length is the ratio of the end distance to the start distance.
String direction(const DragRecord& d) {
    const int64_t dx = d.start.x - static_cast<int64_t>(std::trunc(d.initialOrigin.x));
    const int64_t dy = d.start.y - static_cast<int64_t>(std::trunc(d.initialOrigin.y));
    const double d2 = static_cast<double>(dx * dx + dy * dy);
    return textOf(VXF{d.result.x / d2, d.result.y / d2});
}

String ratio(const DragRecord& d) {
    return textOf(VXXF{d.result.x, d.result.y, 1.0});
}

// The drag modes: how a move changes the state and what the response reports.
struct DragMode {
    int mode;
    void (*move)(DragRecord& d, VX p);
    String (*outcome)(const DragRecord& d);
};

const DragMode dragModes[] = {
    {1, movePos, displacement},
    {2, [](DragRecord& d, VX p) { stretch(d, p, true, true); }, ratio},
    {3, [](DragRecord& d, VX p) { stretch(d, p, true, false); }, ratio},
    {4, [](DragRecord& d, VX p) { stretch(d, p, false, true); }, ratio},
    {5, moveOrient, direction},
};

const DragMode* dragModeOf(int mode) {
    for (const DragMode& m : dragModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

bool nearOrigin(VX pick, const VX3& origin) {
    return std::llabs(int64_t{pick.x} - origin.x) < deadZone &&
           std::llabs(int64_t{pick.y} - origin.y) < deadZone;
}

// Drawing them again in exclusive-or mode would not erase them.
bool keepsItsPixels(int key) {
    return key == keyText || key == keyMenu || key == keyImage || key == keyArray;
}

// The client may erase subpictures while a drag is active, from a posted pick's response.
bool stillInPicture(const PictureSpace& space, const SubPic* pic) {
    for (ListData* element : space.subpics)
        if (asSubPic(element) == pic)
            return true;
    return false;
}

} // namespace

DragRecord::DragRecord(SubPic& pic, const PresentState& state, VX start)
    : pic(&pic), state(state), mode(state.drag.mode), start(start),
      initialOrient(state.orient), initialOrigin{static_cast<double>(state.pos.x),
                                                 static_cast<double>(state.pos.y)},
      initialScale{state.scale.x, state.scale.y} {}

void beginDrag(SubPic& pic, const PresentState& state) {
    PictureSpace& space = state.space();
    if (state.drag.mode <= 0 || space.dragging || !space.canvas ||
        nearOrigin(space.pick, state.pos))
        return;
    space.dragging = std::make_unique<DragRecord>(pic, state, space.pick);
    engineLog() << "Begin drag of subpic " << pic.name() << std::endl;
    space.canvas->reset(false);
    space.canvas->setXor(true);
    space.canvas->setClip(space.dragging->state.window);
    space.path.pushPlain("drag", "0j0");
    space.path.pushPlain("link", state.drag.name);
}

void dragTo(PictureSpace& space, VX point) {
    if (!space.dragging || !space.canvas || !stillInPicture(space, space.dragging->pic))
        return;
    space.correlating = false;
    DragRecord& d = *space.dragging;
    d.moved = true;
    if (!d.first)
        drawPrimitives(*d.pic, d.state);
    d.first = false;
    if (const DragMode* mode = dragModeOf(d.mode))
        mode->move(d, point);
    drawPrimitives(*d.pic, d.state);
}

void stopDrag(PictureSpace& space) {
    if (!space.dragging)
        return;
    engineLog() << "Stop drag" << std::endl;
    const DragRecord& d = *space.dragging;
    if (d.moved) {
        const DragMode* mode = dragModeOf(d.mode);
        space.path.rewrite("drag", mode ? mode->outcome(d) : String("1"));
    }
    if (space.canvas)
        space.canvas->setXor(false);
    space.dragging.reset();
}

void drawPrimitives(SubPic& pic, PresentState& state) {
    for (ListData* element : pic) {
        SubItem& item = asItem(element);
        if (item.keyNumber() > keyLink && !keepsItsPixels(item.keyNumber()))
            item.present(state);
    }
}
