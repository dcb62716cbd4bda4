#pragma once

#include "core/String.h"
#include "core/Vertex.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/Trfn.h"
#include "engine/presentation/Walk.h"

#include <memory>

class SubPic;

// A drag in progress: the subpicture whose own primitives follow the mouse, drawn in
// exclusive-or mode with a changed copy of the state it was hit with, each new image erasing
// the one before. It lives from the button's press to its release.
class Drag {
public:
    // A drag of pic, hit with state at the walk's pick on the walk's canvas: none unless the
    // state's drag mode asks for one and the pick lies 5 pixels or more from the origin in x or
    // y. A drag that begins sets the canvas to exclusive-or drawing in the state's window.
    static std::unique_ptr<Drag> begin(const SubPic& pic, const PresentState& state);
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;

    // Erases the last image, changes the state by the drag mode and draws the new image.
    void moveTo(VX point);
    // Draws the last image again after a presentation has drawn over the canvas, so that the
    // next move erases an image that is there.
    void showAgain();
    bool moved() const { return wasMoved; }
    // The outcome text of the drag mode.
    String outcome() const;
    const SubPic& subpicture() const { return *pic; }

private:
    const SubPic* pic;
    // A presentation on the canvas the drag began on, measured as the walk that hit pic.
    Walk walk;
    // The texts of the state: the client may remove the items that set them while it drags.
    PresentState::Texts texts;

public:
    // What the drag modes read and change.
    PresentState state;
    const DragMode mode;
    const VX start; // the pick that began the drag
    VXF result;     // the outcome so far
    const Trfn initialOrient;
    const VXF initialOrigin;
    const VXF initialScale;

private:
    Drag(const SubPic& pic, const PresentState& state);
    // A new context drawing in exclusive-or mode within the state's window.
    void drawInXor();
    // Presents the primitives of pic, but no links, with the drag's state. Texts, images and
    // arrays are left out: drawing them again in exclusive-or mode would not erase them.
    void drawImage();

    bool first = true; // no image drawn yet
    bool wasMoved = false;
};
