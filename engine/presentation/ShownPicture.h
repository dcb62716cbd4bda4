#pragma once

#include "core/Vertex.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/Reach.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QRect>
#include <QRegion>

class PictureSpace;
class PresentState;
class SubItem;
struct ItemPresenter;

// What the last presentation drew, and where on the image: the next presentation first finds
// out, without drawing, which primitives now draw otherwise than then (a primitive is known by
// its stamp and the look of its state), and then fills the background and draws again only
// where those drew before or draw now; elsewhere the image already holds what a presentation
// of the whole picture would draw. A new canvas size, changed pixel maps or a canvas opened
// by another window make it draw everything; a picture of the same revision draws nothing.
// After a presentation that changed most of the image, the next draws everything at once.
// It also keeps where each primitive, and each subpicture walked, can be hit, which lets a
// correlation of the same picture skip what lies far from its pick (PickReach).
class ShownPicture {
public:
    // Presents picture on canvas; answers the pixels of the image that may have changed.
    QRegion present(const PictureSpace& picture, Canvas& canvas);
    // Whether the last presentation drew the whole picture everywhere.
    bool drewWhole() const { return whole; }
    // The next presentation draws everything: the image was drawn on besides.
    void forget() { known = false; }
    // Whether the last presentation showed picture as it is now, at its revision, on a canvas of
    // this size.
    bool shows(const PictureSpace& picture, uint64_t revision, const Canvas& canvas) const;

    // A presentation walk's steps: the canvas was opened with look, a subpicture's walk
    // begins (its visit number) and ends, and a primitive draws.
    void opened(uint64_t look);
    std::size_t enter();
    void leave(std::size_t visit);
    void draw(const ItemPresenter& kind, const SubItem& item, const PresentState& state);

private:
    friend class PickReach;
    // One primitive as it drew: its stamp and look, where it drew, and when it only filled
    // cells, what it filled.
    struct Drawn {
        uint64_t look;
        uint64_t stamp;
        QRect area;
        std::shared_ptr<const DrawnCells> cells;
        Reach reach;

        bool sameAs(const Drawn& other) const { return look == other.look && stamp == other.stamp; }
    };
    // What the whole presentation's pixels depend on besides the items.
    struct Setting {
        int32_t width;
        int32_t height;
        uint64_t pixmaps;

        bool operator==(const Setting&) const = default;
    };
    // One walk of a subpicture: the reach of all it walked, and the visits and drawn entries
    // that come after it.
    struct Visit {
        Reach reach;
        std::size_t endVisit;
        std::size_t endDrawn;
    };
    enum class Phase { recording, measuring, drawing };

    void walk(const PictureSpace& picture, Phase phase);
    void measure(const ItemPresenter& kind, const SubItem& item, const PresentState& state);
    // Draws tracked; the canvas stays as it is when dry.
    Drawn tracked(const ItemPresenter& kind, const SubItem& item, const PresentState& state);
    // A primitive was recorded: its reach is its subpicture's too.
    void reached();
    // A primitive was recorded while comparing: where it changed goes to the damage.
    void compare();
    // What the last presentation drew at the walk's place; none past its end.
    const Drawn* previous() const;
    QRegion vanished() const;
    // Whether the region holds more than half of the image's pixels.
    bool coversMost(const QRegion& region) const;
    // The pixels that were before drew and now draws; none: there was nothing at that place.
    QRegion changed(const Drawn* before, const Drawn& now) const;
    QRect wholeImage() const;
    static Setting settingOf(const PictureSpace& picture, const Canvas& canvas);

    Canvas* canvas = nullptr;
    Phase phase = Phase::recording;
    std::vector<Drawn> last, now;
    std::vector<Visit> lastVisits, nowVisits;
    // The visits of the subpictures being walked, innermost last.
    std::vector<std::size_t> openVisits;
    std::size_t next = 0;
    QRegion damage;
    Setting setting{};
    // Of the picture last presented: while it stays, nothing is drawn again.
    uint64_t revision = 0;
    // last holds the presentation the image shows.
    bool known = false;
    // The last presentation changed most of the image: the next draws everything at once,
    // rather than first finding where, and compares what it records with the last to find
    // whether its changes are smaller.
    bool mostChanged = false;
    bool comparing = false;
    bool whole = true;
    // Of the walk: whether it has opened the canvas, and whether a primitive drew before.
    bool opening = false;
    bool drewUnopened = false;
};

// A correlation's way through the record of the last presentation. It meets the same
// subpictures and primitives in the same order, only fewer where a window or det ends a
// subpicture early, and tells which of them the pick lies beyond the reach of.
class PickReach {
public:
    PickReach(const ShownPicture& shown, VX pick) : shown(shown), pick(pick) {}

    // A subpicture's walk begins: its visit number.
    std::size_t enter() { return nextVisit++; }
    bool beyond(std::size_t visit) const;
    // The walk of visit ends, early or not: what it held is passed.
    void leave(std::size_t visit);
    void opened() { ++nextDrawn; }
    // A primitive is met: whether the pick lies beyond its reach.
    bool beyondNextPrimitive();

private:
    const ShownPicture& shown;
    VX pick;
    std::size_t nextVisit = 0;
    std::size_t nextDrawn = 0;
};
