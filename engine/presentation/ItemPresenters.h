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
// what the response path gets, and the walk writes it. Drawing with a canvas answers the
// reach of the test: where, in the same state, it can answer a pick on a canvas point.
struct ItemPresenter {
    int key;
    bool (*present)(const SubItem& item, PresentState& state);
    Reach (*draw)(const SubItem& item, const PresentState& state);
    std::optional<Hit> (*hit)(const SubItem& item, const PresentState& state);
};

// The row of key number n.
const ItemPresenter& presenterOf(int n);

// The kinds' operations, written beside their geometry: parameters in AttributeParameters.cpp
// and GeometricParameters.cpp, flat primitives in FlatPrimitives.cpp, boxes, circles and
// solids in FacePrimitives.cpp, links in Walk.cpp. The table of ItemPresenters.cpp joins them.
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

Reach drawPoster(const Poster& item, const PresentState& state);
std::optional<Hit> hitPoster(const Poster& item, const PresentState& state);
Reach drawLocate(const Locate& item, const PresentState& state);
std::optional<Hit> hitLocate(const Locate& item, const PresentState& state);
Reach drawCircle(const Circle& item, const PresentState& state);
std::optional<Hit> hitCircle(const Circle& item, const PresentState& state);
Reach drawBox(const Box& item, const PresentState& state);
std::optional<Hit> hitBox(const Box& item, const PresentState& state);
// Also a menu's: a menu shows the line of the current state on white, and a hit on a menu
// line answers its first word.
Reach drawText(const Text& item, const PresentState& state);
std::optional<Hit> hitText(const Text& item, const PresentState& state);
Reach drawImage(const Image& item, const PresentState& state);
std::optional<Hit> hitImage(const Image& item, const PresentState& state);
Reach drawFigure(const Figure& item, const PresentState& state);
std::optional<Hit> hitFigure(const Figure& item, const PresentState& state);
Reach drawKey(const Key& item, const PresentState& state);
std::optional<Hit> hitKey(const Key& item, const PresentState& state);
Reach drawArray(const Array& item, const PresentState& state);
std::optional<Hit> hitArray(const Array& item, const PresentState& state);
// The stack of sections of a prism, a pyram or a basket.
Reach drawSolid(const Prim3D& item, const PresentState& state);
std::optional<Hit> hitSolid(const Prim3D& item, const PresentState& state);
