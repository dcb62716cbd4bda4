#pragma once

#include "engine/model/Par.h"
#include "engine/model/Prim.h"
#include "engine/model/Solids.h"

class PresentState;

// Applies an item in a walk of the picture. A parameter sets the state for what follows in
// its subpicture and answers true to skip the rest of it. A link walks its target. A
// primitive draws itself in a presentation and, in a correlation, tests the pick against
// the same geometry and answers whether it was hit, adding its element to the path.
bool presentItem(const SubItem& item, PresentState& state);

// What each kind does, beside its geometry: parameters in AttributeParameters.cpp and
// GeometricParameters.cpp, flat primitives in FlatPrimitives.cpp, boxes, circles and solids in
// FacePrimitives.cpp, links in Walk.cpp. The table of ItemPresenters.cpp joins them.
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
bool presentPoster(const Poster& item, PresentState& state);
bool presentLocate(const Locate& item, PresentState& state);
bool presentCircle(const Circle& item, PresentState& state);
bool presentBox(const Box& item, PresentState& state);
// Also a menu's: a menu shows the line of the current state on white.
bool presentText(const Text& item, PresentState& state);
bool presentImage(const Image& item, PresentState& state);
bool presentFigure(const Figure& item, PresentState& state);
bool presentKey(const Key& item, PresentState& state);
bool presentArray(const Array& item, PresentState& state);
// The stack of sections of a prism, a pyram or a basket.
bool presentSolid(const Prim3D& item, PresentState& state);
