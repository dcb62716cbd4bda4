#pragma once

#include "core/String.h"
#include "core/Vertex.h"

class PictureSpace;

// Walks the picture from the root as the presentation does, but testing pick instead of
// drawing: a canvas point (x ≥ 0), a typed key (−1, code) or a posted event (−2, number).
// Leaves the response path rebuilt, front first: the names of the subpictures down to each
// hit, its element, and "end"; the path is read from its front.
void correlationPhase(PictureSpace& space, VX pick);

// A choice from the popup menu of the subpicture called name: puts the chosen word and the
// name in front of the path of the right click that opened the menu and reads it again from
// the front. An empty word changes nothing.
void popupCorrelation(PictureSpace& space, const String& name, const String& word);
