/*
 * Runs statements on a picture, draws the picture on a canvas and turns picks into a response path
 * that the client reads value by value. Statements pass through a SubDec working on a SubContext,
 * which ties the picture to the result queue; the structure test then decides the outcome together
 * with the decoder. A pick refills the path and may begin a drag, and reading past the path's end
 * runs the queued requests and presents the picture. Two pieces of shared state tie the steps
 * together: the cached revision, dropped before work that may change the picture, and the record
 * of what the canvas shows, forgotten whenever a drag has drawn over it.
 */
#include "engine/interaction/Engine.h"

#include "engine/EngineLog.h"
#include "engine/interaction/Drag.h"
#include "engine/language/SubDec.h"
#include "engine/model/SubContext.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/Walk.h"

#include <cstdlib>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>

#include <QImage>

namespace {

void traceQueue(const char* heading, const ValueSet<String>& queue) {
    if (traceOn)
        engineLog() << heading << queue.AsText() << std::endl;
}

// What a run says about its picture, by PictureSpace::Structure.
const String& verdictOn(PictureSpace::Structure structure) {
    // The structure's value is the index, so the texts must keep the order of the enumerators.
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

// What the initial program load makes: a root of this name, and these statements run.
const char* const rootName = "root";
const char* const initialStatements[] = {"root window 50j50;", "root colour 200 200 255;"};

// Gives the empty picture the root that clear() leaves, from where a save is read back.
void makeClearedRoot(PictureSpace& picture) {
    // The same statements as in clear() run here, so both roots agree; the answers are thrown
    // away.
    picture.root = picture.newSubPic(rootName);
    ValueSet<String> answers;
    SubContext target(picture, answers);
    SubDec decoder(target);
    for (const char* statement : initialStatements)
        decoder.read(statement);
}

// The way of presenting the environment asks for.
Engine::Presenting presentingAsked() {
    // Only the exact value "1" switches a variable on; "0", "yes" or an empty value count as
    // unset.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && std::string(value) == "1";
    };
    // Tested first, so checking wins when both variables are set.
    if (set("KORVI_CHECK_PRESENT"))
        return Engine::Presenting::checked;
    return set("KORVI_FULL_PRESENT") ? Engine::Presenting::whole : Engine::Presenting::changes;
}

[[noreturn]] void abortOnMismatch(const std::string& difference) {
    std::cerr << "Korvi: " << difference << std::endl;
    std::abort();
}

// The first pixel where two images of one size differ, and how.
std::string firstDifference(const QImage& drawn, const QImage& whole) {
    // Goes row by row over the size of drawn, so whole must be at least as large. An empty text
    // means no difference.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != whole.pixel(x, y))
                return "the presentation drew pixel " + std::to_string(x) + "," +
                       std::to_string(y) + " as " + std::to_string(drawn.pixel(x, y)) +
                       ", the whole picture as " + std::to_string(whole.pixel(x, y));
    return std::string();
}

} // namespace

Engine::Engine() : mismatchReport(abortOnMismatch), presenting(presentingAsked()) {}

// Defined here, where Canvas and Drag are complete types; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
Engine::~Engine() = default;

// --- Statements and their answers ---

void Engine::ipl() {
    engineLog() << "\n=========== Korvi IPL ============\n";
    knownRevision.reset();
    picture.reset(rootName);
    path.clear();
    // Each push goes to the front, so "end" is pushed first for the path to read "init", "end".
    path.pushPlain("*", "end");
    path.pushPlain("*", "init");
    pathRead = 0;
    // Remembered as well as applied, so that a canvas set later gets the same direction from
    // setCanvas.
    yUp = true;
    if (surface)
        surface->setYUp(true);
}

void Engine::clear() {
    ipl();
    for (const char* statement : initialStatements)
        queueRequest(statement);
    runRequests();
}

bool Engine::queueRequest(const String& statement) {
    if (statement.IsBlank())
        return false;
    requests.Add(statement);
    return true;
}

bool Engine::runRequests() {
    traceQueue("\n--- Request queue ---\n", requests);
    knownRevision.reset();
    restartResults();
    SubContext target(picture, results);
    // One decoder serves the whole queue, so its state carries over from one request to the next,
    // and only after the last can it tell whether a statement was left open.
    SubDec decoder(target);
    int read = 0;
    refusedText = String();
    for (const String& request : requests) {
        decoder.read(request);
        if (!decoder.ok()) {
            // Copied now, because the queue that holds the request is cleared below.
            refusedText = request;
            break;
        }
        ++read;
    }
    // The count of accepted requests is also the place of the refused one: when the second of
    // three is refused, read is 1 and so is refusedAt.
    refusedAt = decoder.ok() ? std::nullopt : std::optional<int>(read);
    unfinished = decoder.ok() && decoder.unfinished();
    requests.Clear();
    const bool outcome = checkStructure(decoder.ok(), true);
    traceQueue("\n--- Result queue ---\n", results);
    finishResults(outcome);
    return outcome;
}

// Leaves the request queue alone, as well as what the last run recorded about a refused or
// unfinished request.
bool Engine::query(const String& statement) {
    if (traceOn)
        engineLog() << "\nQuery request: " << statement << std::endl;
    restartResults();
    knownRevision.reset();
    SubContext target(picture, results);
    SubDec decoder(target);
    decoder.read(statement);
    const bool outcome = checkStructure(decoder.ok(), false);
    traceQueue("\nResult queue: ", results);
    finishResults(outcome);
    return outcome;
}

String Engine::nextResult() {
    if (!resultPos)
        return String();
    const String& text = ResQ::valueOf(resultPos->element);
    resultPos = resultPos->next;
    return text;
}

bool Engine::runOK() const {
    return results.ok;
}

void Engine::listSubpictures() {
    restartResults();
    for (ListData* element : picture.subpics)
        results.Add(asSubPic(element)->name());
    finishResults(true);
}

void Engine::listImages() {
    restartResults();
    for (const NPixMap& map : picture.pixmaps)
        results.Add(map.name());
    finishResults(true);
}

bool Engine::save(std::ostream& out) {
    restartResults();
    knownRevision.reset();
    PictureSpace cleared;
    makeClearedRoot(cleared);
    // An empty refusal means that the picture was written; otherwise its text becomes the only
    // result.
    const String refusal = picture.save(out, cleared.root);
    if (refusal.Length() > 0)
        results.Add(refusal);
    finishResults(refusal.Length() == 0);
    return refusal.Length() == 0;
}

PixMapError Engine::loadImage(const String& path) {
    knownRevision.reset();
    return picture.loadPixMap(path);
}

ValueSet<String> Engine::menuLines(const String& name) const {
    return picture.menuLines(name);
}

// Statements that were refused may still have linked a loop before, so the test follows
// every run and query.
bool Engine::checkStructure(bool accepted, bool reportSound) {
    const PictureSpace::Structure structure = picture.structureTest();
    const bool sound = structure == PictureSpace::Structure::sound;
    // An unsound picture is reported even after a refused statement. A sound one gets its verdict
    // only after an accepted run: a query, or a run that was refused, adds nothing here.
    if (!sound || (accepted && reportSound))
        results.Add(verdictOn(structure));
    return accepted && sound;
}

// The reading position still refers to the old list after this, so finishResults must follow
// before a result is read.
void Engine::restartResults() {
    results.ok = true;
    results.Clear();
}

void Engine::finishResults(bool outcome) {
    results.ok = outcome;
    resultPos = results.First();
}

// --- The response path ---

String Engine::nextResponse() {
    // After clear() the first two calls answer "init" and "end"; the third runs the queue and
    // answers the empty text, as does each later call until a pick or popup choice sets the
    // reading back.
    if (pathRead < path.size())
        return path[pathRead++].value;
    if (runRequests())
        present(false);
    return String();
}

// --- The canvas and the picks ---

void Engine::setCanvas(std::unique_ptr<Canvas> canvas) {
    // The drag draws on the canvas it began on, so it has to go before that canvas is replaced.
    drag.reset();
    shown.forget();
    surface = std::move(canvas);
    if (surface)
        surface->setYUp(yUp);
}

void Engine::setRepaintRequest(std::function<void(const QRegion&)> request) {
    repaintRequest = std::move(request);
}

void Engine::setMismatchReport(std::function<void(const std::string&)> report) {
    mismatchReport = std::move(report);
}

// The image of a drag holds its exclusive-or image too, which only a whole presentation
// draws over everywhere.
void Engine::present(bool paint) {
    if (!surface)
        return presentationPhase(picture, nullptr);
    if (drag || presenting == Presenting::whole)
        shown.forget();
    // A copy of its own, taken before drawing, since the check needs the pixels the presentation
    // started from.
    const QImage before = presenting == Presenting::checked ? surface->image().copy() : QImage();
    damage = shown.present(picture, *surface);
    if (presenting == Presenting::checked && !shown.drewWhole())
        checkPresentation(before);
    if (drag) {
        // Drawn after the check, so that the drag's image is not taken for a mismatch. The canvas
        // then no longer shows just the picture, hence the second forget.
        drag->showAgain();
        shown.forget();
    }
    if (!paint)
        canvasChanged();
}

void Engine::checkPresentation(const QImage& before) const {
    // A second canvas of equal size, direction and starting image, so that only the way of
    // presenting can cause a difference.
    Canvas whole(surface->clientSize().x, surface->clientSize().y);
    whole.setYUp(yUp);
    whole.setImage(before);
    presentationPhase(picture, &whole);
    const std::string difference = firstDifference(surface->image(), whole.image());
    if (!difference.empty())
        mismatchReport(difference);
}

void Engine::pick(Pick pick) {
    // Skipping relies on what the canvas shows, so it needs a record that matches the picture's
    // present revision and this canvas.
    const bool skipping =
        presenting != Presenting::whole && surface && shown.shows(picture, revision(), *surface);
    if (skipping && presenting == Presenting::checked)
        checkPick(pick);
    correlationPhase(
        picture, surface.get(), pick, path,
        [this](const SubPic& pic, const PresentState& s) { beginDrag(pic, s); },
        skipping ? &shown : nullptr);
    pathRead = 0;
}

void Engine::checkPick(Pick pick) const {
    // Both walks fill paths of their own and are given no drag function, so the check leaves the
    // engine's path and drag as they were.
    ResponsePath skipping, whole;
    correlationPhase(picture, surface.get(), pick, skipping, {}, &shown);
    correlationPhase(picture, surface.get(), pick, whole);
    std::ostringstream skipped, walked;
    skipping.dump(skipped);
    whole.dump(walked);
    if (skipped.str() != walked.str())
        mismatchReport("the pick at " + std::string(textOf(pick.point()).c_str()) + " answered\n" +
                       skipped.str() + "where the whole walk answers\n" + walked.str());
}

void Engine::choosePopup(const String& name, const String& word) {
    if (traceOn)
        engineLog() << "\n=========== Popup correlation ============\n"
                    << "Popup item " << name << ", " << word << std::endl;
    if (word.Length() == 0)
        return;
    path.pushPlain("popup", word);
    // Pushed last and so read first: the client gets the subpicture's name, then the word, then
    // the right click's path.
    path.pushPlain("link", name);
    pathRead = 0;
}

void Engine::beginDrag(const SubPic& pic, const PresentState& state) {
    // The first subpicture that begins a drag keeps it; later calls during the same pick change
    // nothing.
    if (drag || !surface)
        return;
    drag = Drag::begin(pic, state);
    if (!drag)
        return;
    // Stands as the outcome if the button is released without a move; otherwise stopDrag rewrites
    // this entry by its key.
    path.pushPlain("drag", "0j0");
    path.pushPlain("link", state.drag().name);
}

// The client may erase subpictures while a drag is active, from a posted pick's response.
void Engine::dragTo(VX point) {
    if (!drag || !picture.holds(&drag->subpicture()))
        return;
    drag->moveTo(point);
    shown.forget();
    damage = wholeCanvas();
    canvasChanged();
}

void Engine::stopDrag() {
    if (!drag)
        return;
    engineLog() << "Stop drag" << std::endl;
    // The outcome is computed by the drag, so it must be written before the drag is destroyed.
    if (drag->moved())
        path.rewrite("drag", drag->outcome());
    drag.reset();
    // A canvas is sure to exist here: beginDrag requires one, and setCanvas ends the drag before
    // replacing it.
    surface->setXor(false);
}

void Engine::canvasChanged() const {
    if (repaintRequest)
        repaintRequest(damage);
}

uint64_t Engine::revision() const {
    // Whatever changes the picture must reset the cached value first, or a pick could take an
    // outdated canvas for a current one.
    if (!knownRevision)
        knownRevision = picture.revision();
    return *knownRevision;
}

QRegion Engine::wholeCanvas() const {
    const VX size = surface->clientSize();
    return QRegion(0, 0, size.x, size.y);
}
