/*
 * Maps an item's key number to the three functions that present, draw and hit-test it. Parameters
 * get only a presenting function, which changes the state; primitives get only drawing and hit
 * functions, and shared do-nothing functions fill the other slots. The table is built at compile
 * time and only read afterwards.
 */
#include "engine/presentation/ItemPresenters.h"

#include <array>

namespace {

// The operation f of an item class, called with the item as that class.
template <auto f>
struct As;
// Deduces the item class, result and state from f's own signature, so State becomes const
// PresentState for drawing and hit functions.
template <typename Item, typename Result, typename State, Result (*f)(const Item&, State&)>
struct As<f> {
    static Result call(const SubItem& item, State& state) {
        // The cast is unchecked: an entry's functions must take the class that items of its key
        // really have.
        return f(static_cast<const Item&>(item), state);
    }
};

// False lets the subpicture go on; true, as from presentWindow for an empty window, skips it.
bool presentsNothing(const SubItem&, PresentState&) {
    return false;
}

Reach drawsNothing(const SubItem&, const PresentState&) {
    return Reach::nowhere();
}

std::optional<Hit> hitsNothing(const SubItem&, const PresentState&) {
    return std::nullopt;
}

// Fills numbers such as 10 and 17, so that later entries keep their index.
constexpr ItemPresenter nothing(int key) {
    return {key, presentsNothing, drawsNothing, hitsNothing};
}

template <auto present>
constexpr ItemPresenter parameter(int key) {
    return {key, As<present>::call, drawsNothing, hitsNothing};
}

template <auto draw, auto hit>
constexpr ItemPresenter primitive(int key) {
    return {key, presentsNothing, As<draw>::call, As<hit>::call};
}

// Entry n presents the items of key number n.
constexpr std::array<ItemPresenter, keywordCount> presenters{{
    nothing(0),
    parameter<presentName>(keyName),
    parameter<presentVis>(keyVis),
    parameter<presentDet>(keyDet),
    parameter<presentDrag>(keyDrag),
    parameter<presentPos>(keyPos),
    parameter<presentOrient>(keyOrient),
    parameter<presentScale>(keyScale),
    parameter<presentSkew>(keySkew),
    parameter<presentPersp>(keyPersp),
    nothing(10),
    parameter<presentFont>(keyFont),
    parameter<presentColour>(keyColour),
    parameter<presentStyle>(keyStyle),
    parameter<presentRender>(keyRender),
    parameter<presentWindow>(keyWindow),
    parameter<presentState>(keyState),
    nothing(17),
    parameter<presentLink>(keyLink),
    nothing(19),
    primitive<drawPoster, hitPoster>(keyPoster),
    primitive<drawLocate, hitLocate>(keyLocate),
    primitive<drawCircle, hitCircle>(keyCircle),
    primitive<drawBox, hitBox>(keyBox),
    primitive<drawText, hitText>(keyText),
    primitive<drawText, hitText>(keyMenu),
    primitive<drawImage, hitImage>(keyImage),
    primitive<drawFigure, hitFigure>(keyFigure),
    primitive<drawKey, hitKey>(keyKey),
    primitive<drawArray, hitArray>(keyArray),
    primitive<drawSolid, hitSolid>(keyPrism),
    primitive<drawSolid, hitSolid>(keyPyram),
    primitive<drawSolid, hitSolid>(keyBasket),
}};
// Too short a list would still compile, leaving null functions at the end.
static_assert(coversEveryKeyInOrder(presenters), "one presenter per key number");

} // namespace

// n is not checked and must lie from 0 to keywordCount − 1.
const ItemPresenter& presenterOf(int n) {
    return presenters[n];
}
