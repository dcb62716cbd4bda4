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
class SubContext {
public:
    SubContext(PictureSpace* space, ResQ* results) : space(space), results(results) {}

    // 0 selects (or makes) the subpicture name; 1 clears it; 2 removes its items of number
    // n; 3 unlinks it from name; 4 copies name's items of number n (0: all); 5 prints it
    // to the results; 6 erases it. Names that no subpicture has are ignored by 3 and 4.
    void command(int code, const String& name, int n);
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
    void putArray(int n, const ValueSet<COLmark>& marks, const VX& dim);
    void putDrag(int n, const SDrag& drag);
    // The values of every item of number n to the results, or "nil".
    void query(int n);

    // The subpicture the statement works on; null before the first and after an erase.
    SubPic* current = nullptr;
    PictureSpace* space;
    ResQ* results;

private:
    bool rename(const String& name);
    // The subpicture of that name; null when there is none.
    SubPic* existing(const String& name);
    SubPic* findOrMake(const String& name);
};
