#pragma once

#include "core/Vertex.h"

class Canvas;
class PixMap;

// Draws the bitmap with its upper left corner at the canvas point; true when drawn. Nothing
// is drawn when its pixel data do not lie within the bytes it kept.
bool drawPixMap(Canvas& canvas, const PixMap& map, VX upperLeft);
