#include "engine/model/PixMap.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/PixMapDrawing.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFile.h"

#include <climits>

namespace {

constexpr int32_t canvasSide = 64;

// Inside, across each edge, and as far out as a point can lie.
constexpr VX drawPoints[] = {
    {0, 0}, {20, 20}, {-40, -40}, {50, 60}, {-30, 50}, {INT32_MIN, INT32_MAX},
};

} // namespace

void runPixMap(FuzzInput input) {
    const ScratchFile file(input, ".bmp");
    ValueSet<NPixMap> pixmaps;
    loadPixMap(pixmaps, file.path().c_str());
    Canvas canvas(canvasSide, canvasSide);
    for (const NPixMap& map : pixmaps) {
        map.size();
        for (const VX& point : drawPoints)
            drawPixMap(canvas, map, point);
    }
}
