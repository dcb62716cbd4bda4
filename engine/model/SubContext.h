#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/model/ItemValues.h"

class PictureSpace;
class ResQ;
class SubPic;

// The statement target: applies the decoded pieces of statements to the current
// subpicture. n is always a key number; each put acts only for the numbers it serves and
// ignores the others. Nothing happens to the current subpicture while there is none.
// Owns nothing.
//
// One target serves one run or query, and bounds what its statements may make, so that a
// short text cannot make a run take minutes or gigabytes: the operations that would pass a
// bound do nothing, put the reason into the results and answer false.
class SubContext {
public:
    // Items that the copies of one run may make: copying a subpicture into itself doubles it.
    static constexpr int maxCopiedItems = 100000;
    // Characters that the queries and prints of one run may answer: each one repeats a whole
    // subpicture.
    static constexpr int maxAnswerCharacters = 1000000;

    SubContext(PictureSpace* space, ResQ* results) : space(space), results(results) {}

    // 0 selects (or makes) the subpicture name; 1 clears it; 2 removes its items of number
    // n; 3 unlinks it from name; 4 copies name's items of number n (0: all); 5 prints it
    // to the results; 6 erases it. Names that no subpicture has are ignored by 3 and 4.
    // False when a bound refused it: a new subpicture beyond the picture space's bound, a
    // copy beyond maxCopiedItems (a copy counts every item of its source), a print beyond
    // maxAnswerCharacters.
    bool command(int code, const String& name, int n);
    // pos, scale; a locator at v cut toward zero.
    void putVertex(int n, const VXXF& v);
    // orient (direction a, axis b); skew and window (a and b's x, y); persp (b.x, 0, a.x).
    void putVertexPair(int n, const VXF& a, const VXXF& b);
    // prism, pyram, basket.
    void putSolid(int n, const V3D& v);
    // One circle or box per point; one figure of all points.
    void putVertexList(int n, const ValueSet<VXXF>& points);
    // name (false, and no change, when some subpicture has that name), font (face text,
    // size number), state, link (made when missing; false when that passes the bound of
    // subpictures), poster, key.
    bool putText(int n, const String& text, int number);
    // colour (blended when style's symbol is not 0), style, render.
    void putColour(int n, ColourValue colour, const GStyle& style);
    // vis, det; text or menu at anchor; an image of the first word (false without words).
    bool putTextList(int n, const VXXF& anchor, const ValueSet<String>& words);
    void putArray(int n, const ValueSet<COLmark>& marks, const VX& dim);
    void putDrag(int n, const SDrag& drag);
    // The values of every item of number n to the results, or "nil"; false when they pass
    // maxAnswerCharacters.
    bool query(int n);
    // Appends text to the results, unless that passes maxAnswerCharacters; then false.
    bool answer(const String& text);

    // The subpicture the statement works on; null before the first and after an erase.
    SubPic* current = nullptr;
    PictureSpace* space;
    ResQ* results;

private:
    bool rename(const String& name);
    // The subpicture of that name; null when there is none.
    SubPic* existing(const String& name);
    // Null, with the reason in the results, when a new one would pass the bound.
    SubPic* findOrMake(const String& name);
    bool copy(const String& name, int n);
    bool link(const String& name);
    bool print();
    // Puts the reason into the results and answers false.
    bool refuse(const String& reason);

    int copiesLeft = maxCopiedItems;
    int answerRoom = maxAnswerCharacters;
};
