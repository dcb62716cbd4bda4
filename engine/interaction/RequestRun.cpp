/*
 * Runs a picture's queued requests or a single query, and hands out the answers one at a time.
 * Each operation empties the shared result list, fills it, and then sets its outcome and read
 * position. Runs and queries pass through a structure test that can turn accepted statements into
 * a failed outcome, while listings always succeed.
 */
#include "engine/EngineLog.h"
#include "engine/interaction/Drag.h"
#include "engine/language/SubDec.h"
#include "engine/model/Keywords.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/SubContext.h"
#include "engine/presentation/Canvas.h"

namespace {

void traceQueue(const char* heading, const ValueSet<String>& queue) {
    if (traceOn)
        engineLog() << heading << queue.AsText() << std::endl;
}

// What a run says about its picture, by PictureSpace::Structure.
const String& verdictOn(PictureSpace::Structure structure) {
    // Indexed by the enumerator's number, so the order must match PictureSpace::Structure. Being
    // static, the texts outlive the call, and a reference to one can be returned.
    static const String verdicts[] = {
        "Script run OK",
        "Loop in picture structure",
        "Picture structure too deep: links reach at most " + String(PictureSpace::maxDepth) +
            " levels",
        "Picture too large to show: a walk meets at most " +
            String(int(PictureSpace::maxWalkWeight)) + " elements",
    };
    return verdicts[static_cast<int>(structure)];
}

} // namespace

// Out of line, where the drag record is a complete type.
PictureSpace::PictureSpace() = default;

PictureSpace::~PictureSpace() {
    canvas.reset();
    if (traceOn)
        engineLog() << "Picture Space will be destroyed\n";
}

void PictureSpace::ipl(const String& rootName) {
    engineLog() << "\n=========== Korvi IPL ============\n";
    engineLog() << "Picture Space will be cleared\n";
    subpics.Clear();
    // Made after the list is cleared, so that the new root is the one subpicture left and root
    // does not point at an old one.
    root = newSubPic(rootName);
    path.clear();
    path.pushPlain("*", "end");
    path.pushPlain("*", "init");
    pathPos = path.front();
    canvasYUp = true;
}

bool PictureSpace::runRequests() {
    traceQueue("\n--- Request queue ---\n", requests);
    restartResults();
    SubContext target(this, &results);
    SubDec decoder(target);
    for (const String& request : requests) {
        decoder.read(request);
        if (!decoder.ok())
            break;
    }
    // Requests after a refused one are dropped with the rest, so the next run starts from an empty
    // queue.
    requests.Clear();
    const bool outcome = checkStructure(decoder.ok(), true);
    traceQueue("\n--- Result queue ---\n", results);
    finishResults(outcome);
    return outcome;
}

bool PictureSpace::query(const String& statement) {
    if (traceOn)
        engineLog() << "\nQuery request: " << statement << std::endl;
    restartResults();
    SubContext target(this, &results);
    SubDec decoder(target);
    decoder.read(statement);
    const bool outcome = checkStructure(decoder.ok(), false);
    traceQueue("\nResult queue: ", results);
    finishResults(outcome);
    return outcome;
}

void PictureSpace::listSubpictures() {
    restartResults();
    for (ListData* element : subpics)
        results.Add(asSubPic(element)->name());
    finishResults(true);
}

void PictureSpace::listImages() {
    restartResults();
    for (const NPixMap& map : pixmaps)
        results.Add(map.name());
    finishResults(true);
}

String PictureSpace::nextResult() {
    if (!resultPos)
        return String();
    const String& text = ResQ::valueOf(resultPos->element);
    resultPos = resultPos->next;
    return text;
}

ValueSet<String> PictureSpace::menuLines(const String& name) {
    SubPic* pic = findSubPic(name);
    // A subpicture with an empty name is taken to mean that none was found, so no null test is
    // made here.
    if (pic->name().Length() == 0)
        return ValueSet<String>();
    const SubItem& menu = pic->item(keyMenu, 0);
    // Key number 0 marks a missing item. The cast below is valid only after this test, as it
    // assumes that the item is a Menu.
    if (menu.keyNumber() == 0)
        return ValueSet<String>();
    return static_cast<const Menu&>(menu).value;
}

// Statements that were refused may still have linked a loop before, so the test follows
// every run and query.
bool PictureSpace::checkStructure(bool accepted, bool reportSound) {
    const Structure structure = structureTest();
    const bool sound = structure == Structure::sound;
    // An accepted query on a sound picture adds no verdict, so its results hold only its own
    // answers.
    if (!sound || (accepted && reportSound))
        results.Add(verdictOn(structure));
    return accepted && sound;
}

void PictureSpace::restartResults() {
    results.ok = true;
    results.Clear();
}

void PictureSpace::finishResults(bool outcome) {
    // The position is taken once the list is full, so reading starts at the first text, or at null
    // when there is none.
    results.ok = outcome;
    resultPos = results.First();
}
