#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"
#include "engine/model/PixMap.h"
#include "engine/model/ResQ.h"
#include "engine/model/ResponsePath.h"
#include "engine/model/SubPic.h"
#include "engine/presentation/Canvas.h"

#include <iosfwd>
#include <memory>

struct DragRecord;

// The engine object: the subpictures, newest first, which it owns; the root the picture is
// walked from, which is one of them; the request, result and response queues.
class PictureSpace {
public:
    // Statements make no subpicture beyond this many: every statement looks its subpictures
    // up by name.
    static constexpr int maxSubpictures = 1000;
    // The walks of the picture recurse once per level of links.
    static constexpr int maxDepth = 100;
    // Elements one walk of the picture may meet: subpictures and items, a text's characters,
    // a figure's points, an array's cells, a solid's corners. A subpicture reached along
    // several paths counts once for each.
    static constexpr double maxWalkWeight = 1e6;

    // What the structure test found.
    enum class Structure { sound, loop, tooDeep, tooLarge };

    PictureSpace();
    ~PictureSpace();
    PictureSpace(const PictureSpace&) = delete;
    PictureSpace& operator=(const PictureSpace&) = delete;

    // A new subpicture of that name (none for the empty text) at the front of subpics. It
    // does not look for one of the same name.
    SubPic* newSubPic(const String& name);
    // The newest subpicture of that exact name, or nullSubPic.
    SubPic* findSubPic(const String& name) const;
    // Removes every link to pic, then destroys it. Erasing the root leaves a new, empty
    // root named "root", so the picture always has one.
    void eraseSubPic(SubPic* pic);
    // Every subpicture, newest first, in the statement form that makes it again.
    void save(std::ostream& out) const;
    // Whether the links reachable from the root are free of loops. A loop is repaired by
    // removing every link of the root, so the walk of the picture cannot loop.
    bool acyclicTest();
    // The loop test, then whether a walk from the root stays within maxDepth and
    // maxWalkWeight. A picture beyond them is repaired as a loop is, so that no walk of it
    // can take minutes.
    Structure structureTest();

    List subpics;
    ResQ results;
    // Null until the picture space is first cleared.
    SubPic* root = nullptr;

    // --- The queues, as the interface drives them ---

    // The initial program load: empties the picture space, makes the root, and sets the
    // response path to "init", "end". The queues and pixel maps stay.
    void ipl(const String& rootName);
    // Reads every queued request with one statement decoder, stopping at the first refused
    // one, and drops the queue; then the structure test, even after a refused request. The
    // outcome is also results' ok flag.
    bool runRequests();
    // Decodes one statement at once, without the request queue. A statement may change the
    // links, so the structure test follows; only its failure is reported.
    bool query(const String& statement);
    // The names of all subpictures, newest first, as the results.
    void listSubpictures();
    // The names of all pixel maps, newest first, as the results.
    void listImages();
    // The next result, or the empty text when none is left.
    String nextResult();
    // The lines of the named subpicture's menu primitive; empty when it has none.
    ValueSet<String> menuLines(const String& name);

    ResQ requests;
    ResponsePath path;
    // The next path element and result to hand out; null past the end.
    List::Node* pathPos = nullptr;
    List::Node* resultPos = nullptr;

    // --- Presentation: what the walks of the picture read and set ---
    // Destroys the current canvas, then keeps c.
    void setCanvas(std::unique_ptr<Canvas> c);
    // The newest pixel map of that exact name; null when there is none.
    const NPixMap* findPixMap(const String& name) const;

    // The drawing surface of the open canvas dialog; null without one.
    std::unique_ptr<Canvas> canvas;
    // Width and height of the canvas area, measured by each first window of a walk.
    VX canvasSize;
    // Pixels per picture unit along x and y that the first window set.
    VXF canvasScale;
    // The presentation runs inside a paint message.
    bool paintFlag = false;
    // The walk tests pick instead of drawing.
    bool correlating = false;
    VX pick;
    // Loaded pixel maps, newest first.
    ValueSet<NPixMap> pixmaps;
    // The drag between a button's press and its release; null when none is active.
    std::unique_ptr<DragRecord> dragging;

private:
    // Empties the results for an operation that fills them.
    void restartResults();
    // Points the reading of the results at their first text and sets their outcome.
    void finishResults(bool outcome);
    // After statements: the structure test. Its verdict goes to the results when the
    // picture is not sound, or when it is, the statements were accepted and reportSound is
    // set. Answers whether both the statements and the picture are sound.
    bool checkStructure(bool accepted, bool reportSound);
    // Takes pic out of subpics and destroys it; false when pic is not there.
    bool destroy(SubPic* pic);
};

// Whether no walk along the links from pic comes back to a subpicture of path (the
// subpictures above pic, most recent first) or to one it passed itself. path is left as it
// was when the answer is true, and holds the walk that found the loop when it is false.
bool isAcyclic(SubPic* pic, List& path);
