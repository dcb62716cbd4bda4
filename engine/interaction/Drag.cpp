#include "engine/interaction/Drag.h"

#include "engine/EngineLog.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/SubPic.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/ItemPresenters.h"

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

void movePos(Drag& d, VX p) {
    d.result = VXF{static_cast<double>(int64_t{p.x} - d.start.x),
                   static_cast<double>(int64_t{p.y} - d.start.y)};
    d.state.pos.x = pixelOf(d.result.x + d.initialOrigin.x);
    d.state.pos.y = pixelOf(d.result.y + d.initialOrigin.y);
}

// The angle from the start to p about the origin, times both distances.
void moveOrient(Drag& d, VX p) {
    const VXF a = offset(d.start, d.initialOrigin), b = offset(p, d.initialOrigin);
    d.result = VXF{a.x * b.x + a.y * b.y, a.x * b.y - a.y * b.x};
    d.state.orient = d.initialOrient;
    d.state.orient.compose(Trfn::rotation(d.result, VXXF{0, 0, 1}));
}

// The ratio of p's distance from the origin to the start's stretches x, y or both.
void stretch(Drag& d, VX p, bool x, bool y) {
    const double k = Length(offset(p, d.initialOrigin)) / Length(offset(d.start, d.initialOrigin));
    d.result = VXF{k, k};
    if (x)
        d.state.scale.x = d.initialScale.x * k;
    if (y)
        d.state.scale.y = d.initialScale.y * k;
}

// The displacement in picture units of the hit subpicture's frame.
String displacement(const Drag& d) {
    return textOf(VXF{d.result.x / d.initialScale.x, d.result.y / d.initialScale.y});
}

// A direction whose length is the ratio of the end distance to the start distance.
String direction(const Drag& d) {
    const int64_t dx = d.start.x - static_cast<int64_t>(std::trunc(d.initialOrigin.x));
    const int64_t dy = d.start.y - static_cast<int64_t>(std::trunc(d.initialOrigin.y));
    const double d2 = static_cast<double>(dx * dx + dy * dy);
    return textOf(VXF{d.result.x / d2, d.result.y / d2});
}

String ratio(const Drag& d) {
    return textOf(VXXF{d.result.x, d.result.y, 1.0});
}

// How a move changes the state and what the response reports, by drag mode.
struct DragRule {
    DragMode mode;
    void (*move)(Drag& d, VX p);
    String (*outcome)(const Drag& d);
};

const DragRule dragRules[] = {
    {DragMode::pos, movePos, displacement},
    {DragMode::scale, [](Drag& d, VX p) { stretch(d, p, true, true); }, ratio},
    {DragMode::xscale, [](Drag& d, VX p) { stretch(d, p, true, false); }, ratio},
    {DragMode::yscale, [](Drag& d, VX p) { stretch(d, p, false, true); }, ratio},
    {DragMode::orient, moveOrient, direction},
};

const DragRule* ruleOf(DragMode mode) {
    for (const DragRule& rule : dragRules)
        if (rule.mode == mode)
            return &rule;
    return nullptr;
}

bool dragsAtAll(DragMode mode) {
    return static_cast<int>(mode) > static_cast<int>(DragMode::none);
}

bool nearOrigin(VX pick, const VX3& origin) {
    return std::llabs(int64_t{pick.x} - origin.x) < deadZone &&
           std::llabs(int64_t{pick.y} - origin.y) < deadZone;
}

} // namespace

Drag::Drag(const SubPic& pic, const PresentState& state)
    : pic(&pic), walk(Walk::presentation(state.picture(), state.canvas())),
      state(state, walk, texts), mode(state.drag().mode), start(state.pick()),
      initialOrient(state.orient), initialOrigin{static_cast<double>(state.pos.x),
                                                 static_cast<double>(state.pos.y)},
      initialScale{state.scale.x, state.scale.y} {
    walk.canvasSize = state.walk().canvasSize;
    walk.canvasScale = state.walk().canvasScale;
}

std::unique_ptr<Drag> Drag::begin(const SubPic& pic, const PresentState& state) {
    if (!dragsAtAll(state.drag().mode) || nearOrigin(state.pick(), state.pos))
        return nullptr;
    std::unique_ptr<Drag> drag(new Drag(pic, state));
    engineLog() << "Begin drag of subpic " << pic.name() << std::endl;
    drag->drawInXor();
    return drag;
}

void Drag::drawInXor() {
    Canvas& canvas = *state.canvas();
    canvas.reset();
    canvas.setXor(true);
    canvas.setClip(state.window);
}

void Drag::showAgain() {
    drawInXor();
    if (!first)
        drawImage();
}

void Drag::moveTo(VX point) {
    wasMoved = true;
    if (!first)
        drawImage();
    first = false;
    if (const DragRule* rule = ruleOf(mode))
        rule->move(*this, point);
    drawImage();
}

String Drag::outcome() const {
    const DragRule* rule = ruleOf(mode);
    return rule ? rule->outcome(*this) : String("1");
}

void Drag::drawImage() {
    for (ListData* element : *pic) {
        const SubItem& item = asItem(element);
        if (itemKind(item.keyNumber()).role == ItemRole::primitive &&
            itemKind(item.keyNumber()).redrawnWhileDragged)
            presenterOf(item.keyNumber()).draw(item, state);
    }
}
