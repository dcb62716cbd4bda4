#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/model/ItemValues.h"
#include "engine/model/MarkList.h"

#include <memory>

class PictureSpace;
class SubItem;
class SubPic;

// The structure commands of the language.
enum class Command {
    subpic, // selects the named subpicture, made when missing
    clear,  // removes every item but the name
    remove, // removes the items of one key number
    unlink, // removes the links to the named subpicture
    copy,   // copies the named subpicture's items of one key number (0: all)
    print,  // writes the items to the results
    erase,  // destroys the subpicture
};

// The statement target: applies the decoded pieces of statements to the current
// subpicture. n is always a key number; each put acts only for the numbers it serves and
// ignores the others. Nothing happens to the current subpicture while there is none.
// Owns nothing.
//
// One target serves one run or query and bounds what its statements may make, so that a
// short text cannot make a run take minutes or gigabytes. What would pass a bound is not
// done; the reason goes to the results, and takeRefusal tells the decoder to refuse the
// token that asked for it.
class SubContext {
public:
    // Items in one subpicture: every statement on a subpicture may look at all of them.
    // Primitives and copies are refused once it would hold more.
    static constexpr int maxItems = 10000;
    // Items that the copies of one run may take: copying a subpicture into itself doubles it.
    // A copy counts the items it takes from its source.
    static constexpr int maxCopiedItems = 10000;
    // Characters that the queries and prints of one run may answer: each one repeats a whole
    // subpicture.
    static constexpr int maxAnswerCharacters = 1000000;

    SubContext(PictureSpace& space, ValueSet<String>& results) : space(space), results(results) {}

    // Runs the command on the current subpicture (subpic also on none). Names that no
    // subpicture has are ignored by unlink and copy. A new subpicture beyond the picture
    // space's bound is refused and leaves no current one.
    void command(Command command, const String& name, int n);
    // pos, scale; a locator at v cut toward zero.
    void putVertex(int n, const VXXF& v);
    // orient (direction a, axis b); skew and window (a and b's x, y); persp (b.x, 0, a.x).
    void putVertexPair(int n, const VXF& a, const VXXF& b);
    // prism, pyram, basket.
    void putSolid(int n, const V3D& v);
    // One circle or box per point; one figure of all points.
    void putVertexList(int n, const ValueSet<VXXF>& points);
    // name (false, and no change, when some subpicture has that name), font (face text,
    // size number), state, link (made when missing), poster, key.
    bool putText(int n, const String& text, int number);
    // colour (blended when style's symbol is not 0), style, render.
    void putColour(int n, ColourValue colour, const GStyle& style);
    // vis, det; text or menu at anchor; an image of the first word (false without words).
    bool putTextList(int n, const VXXF& anchor, const ValueSet<String>& words);
    void putArray(int n, const MarkList& marks, const VX& dim);
    void putDrag(int n, const SDrag& drag);
    // The values of every item of number n to the results, or "nil".
    void query(int n);
    // Appends text to the results; false, and refused, when that passes maxAnswerCharacters.
    bool answer(const String& text);
    // Appends a message of the decoder to the results; messages are not bounded.
    void report(const String& message);
    // Whether something was refused since the last call.
    bool takeRefusal();

    // The subpicture the statement works on; null before the first and after an erase.
    SubPic* current = nullptr;
    PictureSpace& space;

private:
    bool rename(const String& name);
    // The subpicture of that name; null when there is none.
    SubPic* existing(const String& name);
    // Null, and refused, when a new one would pass the picture space's bound.
    SubPic* findOrMake(const String& name);
    void copy(SubPic* source, int n);
    void link(const String& name);
    // Appends a primitive to the current subpicture unless it is full.
    void append(std::unique_ptr<SubItem> item);
    // Notes the refusal; the first reason of a token goes to the results.
    void refuse(const String& reason);

    ValueSet<String>& results;
    int copiesLeft = maxCopiedItems;
    int answerRoom = maxAnswerCharacters;
    bool refused = false;
};
