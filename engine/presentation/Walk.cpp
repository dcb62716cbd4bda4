#include "engine/presentation/Walk.h"

#include "engine/EngineLog.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/ItemPresenters.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/ResponsePath.h"
#include "engine/presentation/ShownPicture.h"

#include <ostream>
#include <utility>

namespace {

void dumpState(const PresentState& s) {
    const TextForm form = s.picture().textForm;
    std::ostream& log = engineLog();
    log << "\n--- GSW Parameters ---"
        << "\nname\t" << s.name() << "\ndrag\t" << textOf(s.drag()) << "\npos \t" << textOf(s.pos)
        << "\nscale\t" << textOf(s.scale) << "\norient\t";
    s.orient.print(log);
    log << "skew\t" << textOf(VXF{s.skew[0], s.skew[1]}) << " " << textOf(VXF{s.skew[2], s.skew[3]})
        << "\npersp\t" << textOf(s.persp) << "\nwindow\t" << textOf(s.window) << "\ncolour\t"
        << colourText(s.colour, form) << "\nstyle\t" << textOf(s.style) << "\nrender\t"
        << textOf(s.render, form) << "\nfont\t" << textOf(s.font()) << "\nstate\t" << s.state()
        << std::endl;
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

void tracePath(const ResponsePath& path) {
    if (!traceOn)
        return;
    engineLog() << "\n--- Response Path ---\n";
    path.dump(engineLog());
}

void traceItem(const char* what, const SubItem& item) {
    if (traceOn)
        engineLog() << what << item.keyword() << std::endl;
}

// A hit on item of pic (only correlation hits): pic's name goes on the path unless it is
// "nil", and a hit on one of its own draggable primitives is reported to the walk.
void answerHit(const SubPic& pic, const SubItem& item, const PresentState& s) {
    const String& name = pic.name();
    if (!(name == "nil"))
        s.path().pushPlain("link", name);
    traceItem("Hit on ", item);
    const Walk& w = s.walk();
    if (itemKind(item.keyNumber()).draggable && w.onDraggableHit)
        w.onDraggableHit(pic, s);
}

// A primitive's hit goes on the path here, its draw and its hit test only answer. What a
// presentation draws goes through its record of what it showed, when it keeps one; a
// correlation does not test a primitive the pick lies beyond the reach of.
bool presentPrimitive(const ItemPresenter& kind, const SubItem& item, const PresentState& s) {
    Walk& w = s.walk();
    if (!s.correlating()) {
        if (w.shown != nullptr)
            w.shown->draw(kind, item, s);
        else
            kind.draw(item, s);
        return false;
    }
    if (w.reaching && w.reaching->beyondNextPrimitive())
        return false;
    const std::optional<Hit> hit = kind.hit(item, s);
    if (hit)
        s.path().push(*hit);
    return hit.has_value();
}

// The walk of one subpicture as the record of a presentation knows it: a presentation
// records it, a correlation follows the record and may skip it whole.
class Visit {
public:
    explicit Visit(Walk& w) : w(w) {
        if (w.shown != nullptr)
            number = w.shown->enter();
        else if (w.reaching)
            number = w.reaching->enter();
    }
    ~Visit() {
        if (w.shown != nullptr)
            w.shown->leave(number);
        else if (w.reaching)
            w.reaching->leave(number);
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    bool beyondReach() const { return w.reaching && w.reaching->beyond(number); }

private:
    Walk& w;
    std::size_t number = 0;
};

} // namespace

Walk::Walk(Walk&&) noexcept = default;
Walk::~Walk() = default;

Walk::Walk(const PictureSpace& picture, Canvas* canvas, Pick pick, ResponsePath* path)
    : picture(picture), canvas(canvas), pick(pick), path(path) {}

Walk Walk::presentation(const PictureSpace& picture, Canvas* canvas) {
    return Walk(picture, canvas, Pick(VX{}), nullptr);
}

Walk Walk::correlation(const PictureSpace& picture, Canvas* canvas, Pick pick, ResponsePath& path,
                       DraggableHit onDraggableHit) {
    Walk w(picture, canvas, pick, &path);
    w.onDraggableHit = std::move(onDraggableHit);
    return w;
}

void Walk::run() {
    if (picture.root != nullptr)
        walk(*picture.root, PresentState(*this));
}

void Walk::openCanvas(ColourValue background, uint64_t look) {
    if (canvas != nullptr && !correlating()) {
        canvas->reset();
        if (shown != nullptr)
            shown->opened(look);
        canvas->fillBackground(background);
    }
    if (reaching)
        reaching->opened();
    canvasSize = canvas != nullptr ? canvas->clientSize() : VX{200, 200};
    if (traceOn)
        engineLog() << "Canvas opened, size: " << textOf(canvasSize) << ", background "
                    << colourText(background, picture.textForm) << std::endl;
}

void presentationPhase(const PictureSpace& picture, Canvas* canvas, ShownPicture* shown) {
    if (traceOn)
        engineLog() << "\n=========== Presentation Phase ============\n";
    Walk w = Walk::presentation(picture, canvas);
    w.shown = shown;
    w.run();
}

void correlationPhase(const PictureSpace& picture, Canvas* canvas, Pick pick, ResponsePath& path,
                      Walk::DraggableHit onDraggableHit, const ShownPicture* shown) {
    if (traceOn)
        engineLog() << "\n=========== Correlation Phase ============\n"
                    << "Pointing at " << textOf(pick.point()) << std::endl;
    path.clear();
    path.pushPlain("*", "end");
    Walk w = Walk::correlation(picture, canvas, pick, path, std::move(onDraggableHit));
    // A traced correlation logs the state of every subpicture, as it always did.
    if (shown != nullptr && pick.positional() && !traceOn)
        w.reaching.emplace(*shown, pick.point());
    w.run();
    tracePath(path);
}

bool presentItem(const SubItem& item, PresentState& state) {
    const ItemPresenter& kind = presenterOf(item.keyNumber());
    if (item.keyNumber() <= keyLink)
        return kind.present(item, state);
    return presentPrimitive(kind, item, state);
}

bool walk(const SubPic& pic, const PresentState& incoming) {
    const Visit visit(incoming.walk());
    if (visit.beyondReach())
        return false;
    PresentState local(incoming);
    Pending pending;
    bool hit = false;
    for (ListData* element : pic) {
        const SubItem& item = asItem(element);
        const int key = item.keyNumber();
        const bool primitive = key > keyLink;
        if (!primitive)
            local.look = mixedLook(local.look, item.stamp());
        pending.before(key, local);
        const bool answered = presentItem(item, local);
        // A primitive may leave canvas settings to those after it.
        if (primitive)
            local.look = mixedLook(local.look, item.stamp());
        if (!answered)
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

void applyCanvasSettings(const PresentState& s) {
    if (traceOn)
        engineLog() << "Canvas setting clip: " << textOf(s.window)
                    << ", colour: " << colourText(s.colour, s.picture().textForm)
                    << ", linestyle: " << textOf(s.style)
                    << "\n\t\t rendering: " << textOf(s.render, s.picture().textForm)
                    << ", font: " << textOf(s.font()) << std::endl;
    Canvas* canvas = s.canvas();
    if (canvas == nullptr)
        return;
    canvas->setFill(s.render.colour, s.render.style.symbol);
    canvas->setPen(s.colour, s.style.symbol);
    canvas->setFont(s.font().face, s.font().size, false);
    canvas->setTextColours(s.colour, colourNone);
    canvas->setClip(s.window);
}

bool presentLink(const Link& item, PresentState& state) {
    return item.value != nullptr && walk(*item.value, state);
}
