#pragma once

#include "engine/model/Colour.h"

class PictureSpace;
class PresentState;
class SubPic;

// Applies pic's items in order to a copy of incoming: parameters set the state (one that
// answers true ends the walk of pic), links walk their targets, primitives draw or test the
// pick. The canvas settings of pic are applied at its first primitive other than a link.
// True when a link or primitive was hit. The structure test that follows every run and query
// keeps the links free of loops and the walk within its depth and size bounds.
bool walk(SubPic& pic, const PresentState& incoming);

// Draws the whole picture from the root; paint: inside the canvas control's paint event.
void presentationPhase(PictureSpace& space, bool paint);

// Hands the state's fill, pen, font, text colours and clip to the engine's canvas.
void applyCanvasSettings(const PresentState& state);

// The first window of a walk: outside correlation the canvas gets a fresh context filled
// with background; canvasSize becomes the canvas size, or 200 × 200 without a canvas.
void openCanvas(PictureSpace& space, ColourValue background);
