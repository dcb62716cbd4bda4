#include "engine/presentation/Walk.h"

#include "engine/EngineLog.h"
#include "engine/interaction/Drag.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/PresentState.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <utility>

namespace {

void dumpState(const PresentState& s) {
    std::ostream& log = engineLog();
    log << "\n--- GSW Parameters ---"
        << "\nname\t" << s.name << "\ndrag\t" << textOf(s.drag) << "\npos \t" << textOf(s.pos)
        << "\nscale\t" << textOf(s.scale) << "\norient\t";
    s.orient.print(log);
    log << "skew\t" << textOf(VXF{s.skew[0], s.skew[1]}) << " " << textOf(VXF{s.skew[2], s.skew[3]})
        << "\npersp\t" << textOf(s.persp) << "\nwindow\t" << textOf(s.window) << "\ncolour\t"
        << colourText(s.colour) << "\nstyle\t" << textOf(s.style) << "\nrender\t"
        << textOf(s.render) << "\nfont\t" << textOf(s.font) << "\nstate\t" << s.state << std::endl;
}

// What waits for a subpicture's first link or primitive: the dump of its state, and for its
// first primitive other than a link, its canvas settings (after its links have set theirs).
struct Pending {
    bool dump = true;
    bool settings = true;

    void before(int key, const PresentState& s) {
        if (key >= keyLink && std::exchange(dump, false) && traceOn)
            dumpState(s);
        if (key > keyLink && std::exchange(settings, false) && !s.correlating())
            applyCanvasSettings(s);
    }
};

// The primitives whose hit can start a drag.
constexpr int draggableKinds[] = {keyLocate, keyCircle, keyBox,   keyFigure,
                                  keyPrism,  keyPyram,  keyBasket};

bool draggable(int key) {
    return std::find(std::begin(draggableKinds), std::end(draggableKinds), key) !=
           std::end(draggableKinds);
}

void traceItem(const char* what, const SubItem& item) {
    if (traceOn)
        engineLog() << what << item.keyword() << std::endl;
}

// A hit on item of pic (only correlation hits): pic's name goes on the path unless it is
// "nil", and a hit on one of its own draggable primitives may start a drag.
void answerHit(SubPic& pic, const SubItem& item, const PresentState& s) {
    const String& name = pic.name();
    if (!(name == "nil"))
        s.path().pushPlain("link", name);
    traceItem("Hit on ", item);
    if (draggable(item.keyNumber()))
        beginDrag(pic, s);
}

} // namespace

bool walk(SubPic& pic, const PresentState& incoming) {
    PresentState local(incoming);
    Pending pending;
    bool hit = false;
    for (ListData* element : pic) {
        SubItem& item = asItem(element);
        const int key = item.keyNumber();
        pending.before(key, local);
        if (!item.present(local))
            continue;
        if (key < keyLink) {
            traceItem("Interrupted on ", item);
            return false;
        }
        hit = true;
        answerHit(pic, item, local);
    }
    return hit;
}

template <>
bool Link::present(PresentState& state) {
    return value != nullptr && walk(*value, state);
}

void presentationPhase(PictureSpace& space, bool paint) {
    space.correlating = false;
    space.paintFlag = paint;
    const PresentState start(space);
    if (traceOn)
        engineLog() << "\n=========== Presentation Phase ============\n";
    if (space.root != nullptr)
        walk(*space.root, start);
}

void applyCanvasSettings(const PresentState& s) {
    if (traceOn)
        engineLog() << "Canvas setting clip: " << textOf(s.window)
                    << ", colour: " << colourText(s.colour) << ", linestyle: " << textOf(s.style)
                    << "\n\t\t rendering: " << textOf(s.render) << ", font: " << textOf(s.font)
                    << std::endl;
    Canvas* canvas = s.canvas();
    if (canvas == nullptr)
        return;
    canvas->setFill(s.render.colour, s.render.style.symbol);
    canvas->setPen(s.colour, s.style.symbol);
    canvas->setFont(s.font.face, s.font.size, false);
    canvas->setTextColours(s.colour, colourNone);
    canvas->setClip(s.window);
}

void openCanvas(PictureSpace& space, ColourValue background) {
    Canvas* canvas = space.canvas.get();
    if (canvas != nullptr && !space.correlating) {
        canvas->reset(space.paintFlag);
        canvas->fillRect(background, VRect{});
    }
    space.canvasSize = canvas != nullptr ? canvas->clientSize() : VX{200, 200};
    if (traceOn)
        engineLog() << "Canvas opened, size: " << textOf(space.canvasSize) << ", background "
                    << colourText(background) << std::endl;
}
