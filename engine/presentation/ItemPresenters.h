#pragma once

#include "engine/model/Par.h"
#include "engine/model/Prim.h"
#include "engine/model/Solids.h"
#include "engine/presentation/Reach.h"
#include "engine/presentation/ResponsePath.h"

#include <optional>

class PresentState;

// What each kind of item does in a walk of the picture, the operations of one row per key
// number; an operation a kind lacks does nothing. A parameter (and a link) is presented: it
// sets the state for what follows in its subpicture and answers true to skip the rest of it
// (a link walks its target and answers whether that was hit). A primitive is drawn in a
// presentation and, in a correlation, hit-tested against the same geometry: the test answers
// what the response path gets, and the walk writes it. Its reach, found in a presentation,
// bounds where the test can answer a pick on a canvas point in the same state.
struct ItemPresenter {
    int key;
    bool (*present)(const SubItem& item, PresentState& state);
    void (*draw)(const SubItem& item, const PresentState& state);
    std::optional<Hit> (*hit)(const SubItem& item, const PresentState& state);
    Reach (*reach)(const SubItem& item, const PresentState& state);
};

// The row of key number n.
const ItemPresenter& presenterOf(int n);

// The kinds' operations, written beside their geometry: parameters in AttributeParameters.cpp
// and GeometricParameters.cpp, flat primitives in FlatPrimitives.cpp, boxes, circles and
// solids in FacePrimitives.cpp, links in Walk.cpp. The table of ItemPresenters.cpp joins them;
// posters and keys answer only posted events and keys, locates, arrays and solids reach
// anywhere (a solid's bounds cost what its test does).
bool presentName(const NamePar& item, PresentState& state);
bool presentVis(const VisPar& item, PresentState& state);
bool presentDet(const DetPar& item, PresentState& state);
bool presentDrag(const DragPar& item, PresentState& state);
bool presentPos(const PosPar& item, PresentState& state);
bool presentOrient(const OrientPar& item, PresentState& state);
bool presentScale(const ScalePar& item, PresentState& state);
bool presentSkew(const SkewPar& item, PresentState& state);
bool presentPersp(const PerspPar& item, PresentState& state);
bool presentFont(const FontPar& item, PresentState& state);
bool presentColour(const ColourPar& item, PresentState& state);
bool presentStyle(const StylePar& item, PresentState& state);
bool presentRender(const RenderPar& item, PresentState& state);
bool presentWindow(const WindowPar& item, PresentState& state);
bool presentState(const StatePar& item, PresentState& state);
bool presentLink(const Link& item, PresentState& state);

void drawPoster(const Poster& item, const PresentState& state);
std::optional<Hit> hitPoster(const Poster& item, const PresentState& state);
void drawLocate(const Locate& item, const PresentState& state);
std::optional<Hit> hitLocate(const Locate& item, const PresentState& state);
void drawCircle(const Circle& item, const PresentState& state);
std::optional<Hit> hitCircle(const Circle& item, const PresentState& state);
Reach reachCircle(const Circle& item, const PresentState& state);
void drawBox(const Box& item, const PresentState& state);
std::optional<Hit> hitBox(const Box& item, const PresentState& state);
Reach reachBox(const Box& item, const PresentState& state);
// Also a menu's: a menu shows the line of the current state on white, and a hit on a menu
// line answers its first word.
void drawText(const Text& item, const PresentState& state);
std::optional<Hit> hitText(const Text& item, const PresentState& state);
Reach reachText(const Text& item, const PresentState& state);
void drawImage(const Image& item, const PresentState& state);
std::optional<Hit> hitImage(const Image& item, const PresentState& state);
Reach reachImage(const Image& item, const PresentState& state);
void drawFigure(const Figure& item, const PresentState& state);
std::optional<Hit> hitFigure(const Figure& item, const PresentState& state);
Reach reachFigure(const Figure& item, const PresentState& state);
void drawKey(const Key& item, const PresentState& state);
std::optional<Hit> hitKey(const Key& item, const PresentState& state);
void drawArray(const Array& item, const PresentState& state);
std::optional<Hit> hitArray(const Array& item, const PresentState& state);
// The stack of sections of a prism, a pyram or a basket.
void drawSolid(const Prim3D& item, const PresentState& state);
std::optional<Hit> hitSolid(const Prim3D& item, const PresentState& state);
