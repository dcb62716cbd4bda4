/*
 * Rebuilds the response path for a pick, and extends it for a popup choice. Entries are pushed at
 * the front, so the last one pushed is the first one read. Both operations therefore end by
 * setting the read position to the new front.
 */
#include "engine/interaction/Correlation.h"

#include "engine/EngineLog.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/PresentState.h"
#include "engine/presentation/Walk.h"

#include <ostream>

namespace {

void tracePath(const ResponsePath& path) {
    if (!traceOn)
        return;
    engineLog() << "\n--- Response Path ---\n";
    path.dump(engineLog());
}

} // namespace

// correlating stays set until a presentation or a drag step clears it.
void correlationPhase(PictureSpace& space, VX pick) {
    space.correlating = true;
    space.pick = pick;
    const PresentState start(space);
    if (traceOn)
        engineLog() << "\n=========== Correlation Phase ============\n"
                    << "Pointing at " << textOf(pick) << std::endl;
    space.path.clear();
    // Pushed before the walk, "end" stays behind every hit; without a root it is the whole path.
    space.path.pushPlain("*", "end");
    if (space.root != nullptr)
        walk(*space.root, start);
    tracePath(space.path);
    space.pathPos = space.path.front();
}

void popupCorrelation(PictureSpace& space, const String& name, const String& word) {
    if (traceOn)
        engineLog() << "\n=========== Popup correlation ============\n"
                    << "Popup item " << name << ", " << word << std::endl;
    if (word.Length() == 0)
        return;
    // The word goes in before the name, so a reader meets the name, then the word, then the
    // earlier path.
    space.path.pushPlain("popup", word);
    space.path.pushPlain("link", name);
    space.pathPos = space.path.front();
}
