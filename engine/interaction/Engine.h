#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"
#include "engine/interaction/ResQ.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Pick.h"
#include "engine/presentation/ResponsePath.h"
#include "engine/presentation/ShownPicture.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include <QRegion>

class Canvas;
class Drag;
class PresentState;

// The engine as its front ends use it: the picture, the request and result queues a client
// drives it with, the canvas the picture is shown on, and the response path of the last pick,
// drag or popup choice. The interface KVIfc and its canvas window, the korvi tool and the fuzz
// targets all go through it and nothing else.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Statements and their answers ---

    // The initial program load, then "root window 50j50;" and "root colour 200 200 255;" run:
    // the picture holds only its root, and the response path reads "init", "end".
    void clear();
    // Queues a statement; blank texts are ignored (false).
    bool queueRequest(const String& statement);
    // Reads every queued request with one statement decoder, stopping at the first refused
    // one, and drops the queue; then the structure test, even after a refused request. The
    // outcome is also runOK.
    bool runRequests();
    // Where the last run stopped: the refused request's place in its queue, from 0; none when
    // the run read every request.
    std::optional<int> refusedRequest() const { return refusedAt; }
    // The text of that request; the empty text when there is none.
    const String& refusedRequestText() const { return refusedText; }
    // Whether the last run's requests ended inside a statement, which was then not made.
    bool endedInsideStatement() const { return unfinished; }
    // Decodes one statement at once, without the queue; the structure test follows, and only
    // its failure is reported.
    bool query(const String& statement);
    // The next result, or the empty text when none is left.
    String nextResult();
    // Whether a result is left to read: a listing may hold empty texts.
    bool resultsLeft() const { return resultPos != nullptr; }
    // The outcome of the last run or query; true after a listing.
    bool runOK() const;
    // The names of all subpictures, newest first, as the results.
    void listSubpictures();
    // The names of all pixel maps, newest first, as the results.
    void listImages();
    // Every subpicture as statements that make the picture again in an engine after clear().
    // Answers like a listing: the results
    // are empty; or, when the picture cannot be written so that it reads back, nothing is
    // written, the results hold the reason and the outcome is false.
    bool save(std::ostream& out);
    // Loads a bitmap file as the pixel map named after it; the log tells how it went.
    PixMapError loadImage(const String& path);
    // The lines of the named subpicture's menu; empty when it has none.
    ValueSet<String> menuLines(const String& name) const;

    // --- The response path ---

    // The next value of the response path. At its end it runs the queued requests, presents
    // the picture when they succeeded, and answers the empty text.
    String nextResponse();

    // --- The canvas and the picks ---

    // The canvas the picture is drawn on; the engine owns it. Its y points upward once the
    // picture has been cleared.
    void setCanvas(std::unique_ptr<Canvas> canvas);
    // Null until a canvas is set.
    Canvas* canvas() const { return surface.get(); }
    // Called with the pixels of the image that changed outside a paint (a presentation after
    // a run, a drag step), so that whoever shows it copies them again.
    void setRepaintRequest(std::function<void(const QRegion&)> request);
    // How a presentation draws: only where the picture changed since the last one, the whole
    // picture, or only where it changed and then checked against the whole picture drawn on
    // the image as it was before. A pick on a point skips what lies far from it, except when
    // the whole picture is drawn; checked, its path is compared with a pick that skips
    // nothing. KORVI_FULL_PRESENT=1 in the environment makes a new engine draw the whole
    // picture, KORVI_CHECK_PRESENT=1 check.
    enum class Presenting { changes, whole, checked };
    void setPresenting(Presenting way) { presenting = way; }
    // Called in checked presenting when a presentation's pixels differ from the whole
    // picture's, or a pick's path from the whole walk's, with where; by default the difference is
    // written to the error output and the program aborts.
    void setMismatchReport(std::function<void(const std::string&)> report);
    // Draws the picture; paint: on behalf of whoever shows the canvas, who copies it then.
    void present(bool paint);
    // The pixels of the image the last presentation changed.
    const QRegion& presented() const { return damage; }
    // Walks the picture for the pick and leaves a new response path to read. A canvas point
    // may begin a drag.
    void pick(Pick pick);
    // A popup menu choice: puts the chosen word and the menu's subpicture name in front of the
    // path of the right click that opened the menu. An empty word changes nothing.
    void choosePopup(const String& name, const String& word);
    bool dragging() const { return drag != nullptr; }
    // While dragging: moves the dragged image to the canvas point.
    void dragTo(VX point);
    // Ends a drag, writing its outcome into the path; nothing without one.
    void stopDrag();

private:
    void ipl();
    // Empties the results for an operation that fills them.
    void restartResults();
    // Points the reading of the results at their first text and sets their outcome.
    void finishResults(bool outcome);
    // After statements: the structure test. Its verdict goes to the results when the
    // picture is not sound, or when it is, the statements were accepted and reportSound is
    // set. Answers whether both the statements and the picture are sound.
    bool checkStructure(bool accepted, bool reportSound);
    void beginDrag(const SubPic& pic, const PresentState& state);
    void canvasChanged() const;
    // Draws the whole picture on a copy of before, the image before the last presentation, and
    // reports where it differs from the canvas.
    void checkPresentation(const QImage& before) const;
    // Reports where a pick that skips what lies beyond reach answers otherwise than one that
    // tests everything.
    void checkPick(Pick pick) const;
    QRegion wholeCanvas() const;
    // The picture's revision, found once after each change through the engine: a pick asks for
    // it as often as the user clicks.
    uint64_t revision() const;

    PictureSpace picture;
    ResQ requests;
    ResQ results;
    ResponsePath path;
    // The next path element to hand out, counted from the front, and the next result, null
    // past the end.
    std::size_t pathRead = 0;
    List::Node* resultPos = nullptr;
    std::unique_ptr<Canvas> surface;
    std::unique_ptr<Drag> drag;
    std::function<void(const QRegion&)> repaintRequest;
    std::function<void(const std::string&)> mismatchReport;
    Presenting presenting;
    ShownPicture shown;
    mutable std::optional<uint64_t> knownRevision;
    QRegion damage;
    // Set by the initial program load, never cleared: canvas y then points upward.
    bool yUp = false;
    // Of the last run.
    std::optional<int> refusedAt;
    String refusedText;
    bool unfinished = false;
};
