/*
 * Passes a pixel map's file bytes to the canvas only when the map reports itself drawable.
 */
#include "engine/presentation/PixMapDrawing.h"

#include "engine/model/PixMap.h"
#include "engine/presentation/Canvas.h"

bool drawPixMap(Canvas& canvas, const PixMap& map, VX upperLeft) {
    return map.drawable() && canvas.drawBitmap(map.fileBytes(), upperLeft);
}
