#include "engine/presentation/ItemPresenters.h"

#include <array>

namespace {

using Present = bool (*)(const SubItem& item, PresentState& state);

struct Presenter {
    int key;
    Present present;
};

// The presenter of an item class, called with the item as that class.
template <typename Item, bool (*present)(const Item&, PresentState&)>
bool as(const SubItem& item, PresentState& state) {
    return present(static_cast<const Item&>(item), state);
}

bool nothing(const SubItem&, PresentState&) {
    return false;
}

// Entry n presents the items of key number n.
constexpr std::array<Presenter, keywordCount> presenters{{
    {0, nothing},
    {keyName, as<NamePar, presentName>},
    {keyVis, as<VisPar, presentVis>},
    {keyDet, as<DetPar, presentDet>},
    {keyDrag, as<DragPar, presentDrag>},
    {keyPos, as<PosPar, presentPos>},
    {keyOrient, as<OrientPar, presentOrient>},
    {keyScale, as<ScalePar, presentScale>},
    {keySkew, as<SkewPar, presentSkew>},
    {keyPersp, as<PerspPar, presentPersp>},
    {10, nothing},
    {keyFont, as<FontPar, presentFont>},
    {keyColour, as<ColourPar, presentColour>},
    {keyStyle, as<StylePar, presentStyle>},
    {keyRender, as<RenderPar, presentRender>},
    {keyWindow, as<WindowPar, presentWindow>},
    {keyState, as<StatePar, presentState>},
    {17, nothing},
    {keyLink, as<Link, presentLink>},
    {19, nothing},
    {keyPoster, as<Poster, presentPoster>},
    {keyLocate, as<Locate, presentLocate>},
    {keyCircle, as<Circle, presentCircle>},
    {keyBox, as<Box, presentBox>},
    {keyText, as<Text, presentText>},
    {keyMenu, as<Text, presentText>},
    {keyImage, as<Image, presentImage>},
    {keyFigure, as<Figure, presentFigure>},
    {keyKey, as<Key, presentKey>},
    {keyArray, as<Array, presentArray>},
    {keyPrism, as<Prim3D, presentSolid>},
    {keyPyram, as<Prim3D, presentSolid>},
    {keyBasket, as<Prim3D, presentSolid>},
}};
static_assert(coversEveryKeyInOrder(presenters), "one presenter per key number");

} // namespace

bool presentItem(const SubItem& item, PresentState& state) {
    return presenters[item.keyNumber()].present(item, state);
}
