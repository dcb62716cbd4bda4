#pragma once

#include "core/Vertex.h"
#include "engine/presentation/Canvas.h"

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
class ShownPicture {
public:
    // Presents picture on canvas; answers the pixels of the image that may have changed.
    QRegion present(const PictureSpace& picture, Canvas& canvas);
    // Whether the last presentation drew the whole picture everywhere.
    bool drewWhole() const { return whole; }
    // The next presentation draws everything: the image was drawn on besides.
    void forget() { known = false; }

    // A presentation walk's steps: the canvas was opened with look, and a primitive draws.
    void opened(uint64_t look);
    void draw(const ItemPresenter& kind, const SubItem& item, const PresentState& state);

private:
    // One primitive as it drew: its stamp and look, where it drew, and when it only filled
    // cells, what it filled.
    struct Drawn {
        uint64_t look;
        uint64_t stamp;
        QRect area;
        std::shared_ptr<const DrawnCells> cells;

        bool sameAs(const Drawn& other) const { return look == other.look && stamp == other.stamp; }
    };
    // What the whole presentation's pixels depend on besides the items.
    struct Setting {
        int32_t width;
        int32_t height;
        uint64_t pixmaps;

        bool operator==(const Setting&) const = default;
    };
    enum class Phase { recording, measuring, drawing };

    void walk(const PictureSpace& picture, Phase phase);
    void measure(const ItemPresenter& kind, const SubItem& item, const PresentState& state);
    // Draws tracked; the canvas stays as it is when dry.
    Drawn tracked(const ItemPresenter& kind, const SubItem& item, const PresentState& state);
    // The pixels that were before drew and now draws; none: there was nothing at that place.
    QRegion changed(const Drawn* before, const Drawn& now) const;
    QRect wholeImage() const;

    Canvas* canvas = nullptr;
    Phase phase = Phase::recording;
    std::vector<Drawn> last, now;
    std::size_t next = 0;
    QRegion damage;
    Setting setting{};
    // Of the picture last presented: while it stays, nothing is drawn again.
    uint64_t revision = 0;
    // last holds the presentation the image shows.
    bool known = false;
    bool whole = true;
    // Of the walk: whether it has opened the canvas, and whether a primitive drew before.
    bool opening = false;
    bool drewUnopened = false;
};
