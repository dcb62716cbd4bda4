#include "engine/presentation/ItemPresenters.h"

#include <array>

namespace {

// The operation f of an item class, called with the item as that class.
template <auto f>
struct As;
template <typename Item, typename Result, typename State, Result (*f)(const Item&, State&)>
struct As<f> {
    static Result call(const SubItem& item, State& state) {
        return f(static_cast<const Item&>(item), state);
    }
};

bool presentsNothing(const SubItem&, PresentState&) {
    return false;
}

void drawsNothing(const SubItem&, const PresentState&) {}

std::optional<Hit> hitsNothing(const SubItem&, const PresentState&) {
    return std::nullopt;
}

Reach reachesNowhere(const SubItem&, const PresentState&) {
    return Reach::nowhere();
}

Reach reachesAnywhere(const SubItem&, const PresentState&) {
    return Reach::anywhere();
}

constexpr ItemPresenter nothing(int key) {
    return {key, presentsNothing, drawsNothing, hitsNothing, reachesNowhere};
}

template <auto present>
constexpr ItemPresenter parameter(int key) {
    return {key, As<present>::call, drawsNothing, hitsNothing, reachesNowhere};
}

template <auto draw, auto hit, auto reach>
constexpr ItemPresenter primitive(int key) {
    return {key, presentsNothing, As<draw>::call, As<hit>::call, As<reach>::call};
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
    primitive<drawPoster, hitPoster, reachesNowhere>(keyPoster),
    primitive<drawLocate, hitLocate, reachesAnywhere>(keyLocate),
    primitive<drawCircle, hitCircle, reachCircle>(keyCircle),
    primitive<drawBox, hitBox, reachBox>(keyBox),
    primitive<drawText, hitText, reachText>(keyText),
    primitive<drawText, hitText, reachText>(keyMenu),
    primitive<drawImage, hitImage, reachImage>(keyImage),
    primitive<drawFigure, hitFigure, reachFigure>(keyFigure),
    primitive<drawKey, hitKey, reachesNowhere>(keyKey),
    primitive<drawArray, hitArray, reachesAnywhere>(keyArray),
    primitive<drawSolid, hitSolid, reachesAnywhere>(keyPrism),
    primitive<drawSolid, hitSolid, reachesAnywhere>(keyPyram),
    primitive<drawSolid, hitSolid, reachesAnywhere>(keyBasket),
}};
static_assert(coversEveryKeyInOrder(presenters), "one presenter per key number");

} // namespace

const ItemPresenter& presenterOf(int n) {
    return presenters[n];
}
