#pragma once

#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/presentation/Pick.h"
#include "engine/presentation/ShownPicture.h"

#include <cstdint>
#include <functional>
#include <optional>

class Canvas;
class PictureSpace;
class PresentState;
class ResponsePath;
class SubItem;
class SubPic;

// One walk of the picture from its root: whether it draws or picks, the canvas it draws on
// or measures, the pick and the response path a correlation builds. Every subpicture's
// PresentState on the way down refers to it; the first window of the walk measures the
// canvas into it.
class Walk {
public:
    // Called for a hit on a draggable primitive, with its subpicture and the state it was
    // walked with; may add to the path.
    using DraggableHit = std::function<void(const SubPic&, const PresentState&)>;

    // Draws the picture on canvas (none: the walk only applies the parameters).
    static Walk presentation(const PictureSpace& picture, Canvas* canvas);
    // Tests pick, building path: the names of the subpictures down to each hit, its element,
    // and "end", front first. The canvas is only measured, and texts are measured in it.
    static Walk correlation(const PictureSpace& picture, Canvas* canvas, Pick pick,
                            ResponsePath& path, DraggableHit onDraggableHit);
    Walk(Walk&&) noexcept;
    ~Walk();

    // Walks the picture from its root.
    void run();

    bool correlating() const { return path != nullptr; }
    // The first window of the walk, met with look: outside correlation the canvas gets a
    // fresh context filled with background; canvasSize becomes the canvas size, or 200 × 200
    // without one.
    void openCanvas(ColourValue background, uint64_t look);

    const PictureSpace& picture;
    Canvas* canvas;
    Pick pick;
    // Where a correlation's hits go; null in a presentation.
    ResponsePath* path;
    DraggableHit onDraggableHit;
    // What a presentation showed, which draws its primitives; none: they draw themselves.
    ShownPicture* shown = nullptr;
    // Of a correlation of a point: what the last presentation found within reach; none: every
    // subpicture and primitive is tested.
    std::optional<PickReach> reaching;
    // Width and height of the canvas area, and pixels per picture unit along x and y, as
    // the first window set them.
    VX canvasSize;
    VXF canvasScale;

private:
    Walk(const PictureSpace& picture, Canvas* canvas, Pick pick, ResponsePath* path);
};

// Draws the whole picture on canvas (none: the walk only applies the parameters), its
// primitives through shown when given.
void presentationPhase(const PictureSpace& picture, Canvas* canvas, ShownPicture* shown = nullptr);
// Walks the whole picture for the pick and leaves path rebuilt: for each hit the names of the
// subpictures down to it and its element, then "end". onDraggableHit may add to it. With shown,
// the presentation of this very picture on this canvas, a pick on a point skips what lies
// beyond the reach it found, unless the walk is traced.
void correlationPhase(const PictureSpace& picture, Canvas* canvas, Pick pick, ResponsePath& path,
                      Walk::DraggableHit onDraggableHit = {}, const ShownPicture* shown = nullptr);

// Applies one item in a walk, as the presenter of its kind says: a parameter sets the state
// and answers true to skip the rest of its subpicture, a link walks its target, a primitive
// draws in a presentation and, in a correlation, puts its hit on the path. True when a
// parameter skips or a link or primitive was hit.
bool presentItem(const SubItem& item, PresentState& state);

// Applies pic's items in order to a copy of incoming: parameters set the state (one that
// answers true ends the walk of pic), links walk their targets, primitives draw or test the
// pick. The canvas settings of pic are applied at its first primitive other than a link.
// True when a link or primitive was hit. The structure test that follows every run and query
// keeps the links free of loops and the walk within its depth and size bounds.
bool walk(const SubPic& pic, const PresentState& incoming);

// Hands the state's fill, pen, font, text colours and clip to the walk's canvas.
void applyCanvasSettings(const PresentState& state);
