#pragma once

#include "core/Vertex.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/Trfn.h"

class PictureSpace;
class SubPic;

// A drag in progress: the subpicture whose own primitives follow the mouse, drawn in
// exclusive-or mode with a changed copy of the state it was hit with. The engine owns it
// from the press to the release.
struct DragRecord {
    DragRecord(SubPic& pic, const PresentState& state, VX start);

    SubPic* pic; // not owned
    PresentState state;
    int mode;
    bool first = true;  // no image drawn yet
    bool moved = false; // at least one mouse move
    VX start;
    VXF result;
    Trfn initialOrient;
    VXF initialOrigin;
    VXF initialScale;
};

// From the walk, for a hit on a draggable primitive of pic walked with state: starts a drag
// when the state's drag mode asks for one, none is active, the engine has a canvas and the
// pick lies 5 pixels or more from the origin in x or y. Adds the drag's "drag" and "link"
// elements to the response path.
void beginDrag(SubPic& pic, const PresentState& state);
// A mouse move to a canvas point while a drag is active: erases the last image, changes the
// state by the drag mode and draws the new image. Nothing without a drag or a canvas.
void dragTo(PictureSpace& space, VX point);
// The button's release: writes the outcome into the path's "drag" element when the mouse
// moved, and ends the drag.
void stopDrag(PictureSpace& space);
// Presents the primitives of pic, but no links, with state. Texts, images and arrays are
// left out: drawing them again in exclusive-or mode would not erase them.
void drawPrimitives(SubPic& pic, PresentState& state);
