#include "engine/model/ItemKinds.h"

#include "engine/model/Par.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/Prim.h"
#include "engine/model/Solids.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

template <typename P>
SubItem* make() {
    return new P;
}

double textWeight(const SubItem& item, const PictureSpace&) {
    double characters = 0;
    for (const String& line : static_cast<const Text&>(item).value)
        characters += 1 + std::strlen(line.c_str());
    return characters;
}

double figureWeight(const SubItem& item, const PictureSpace&) {
    return static_cast<const Figure&>(item).value.Count();
}

double arrayWeight(const SubItem& item, const PictureSpace&) {
    return static_cast<const Array&>(item).value.Count();
}

double solidWeight(const SubItem& item, const PictureSpace&) {
    const V3D& solid = static_cast<const Prim3D&>(item).value;
    return double(solid.a) * (double(solid.b) + 2);
}

// Pixels of a bitmap per element: every presentation decodes the whole file again.
constexpr double pixelsPerElement = 256;

double imageWeight(const SubItem& item, const PictureSpace& space) {
    const NPixMap* map = space.findPixMap(static_cast<const Image&>(item).value);
    const VX size = map ? map->size() : VX{};
    return double(size.x) * double(size.y) / pixelsPerElement;
}

constexpr ItemRole none = ItemRole::none, parameter = ItemRole::parameter,
                   primitive = ItemRole::primitive;

// Entry n describes key number n.
constexpr std::array<ItemKind, keywordCount> itemKinds{{
    {0, "", none, nullptr, nullptr, false, false},
    {keyName, "name", parameter, make<NamePar>, nullptr, false, false},
    {keyVis, "vis", parameter, make<VisPar>, nullptr, false, false},
    {keyDet, "det", parameter, make<DetPar>, nullptr, false, false},
    {keyDrag, "drag", parameter, make<DragPar>, nullptr, false, false},
    {keyPos, "pos", parameter, make<PosPar>, nullptr, false, false},
    {keyOrient, "orient", parameter, make<OrientPar>, nullptr, false, false},
    {keyScale, "scale", parameter, make<ScalePar>, nullptr, false, false},
    {keySkew, "skew", parameter, make<SkewPar>, nullptr, false, false},
    {keyPersp, "persp", parameter, make<PerspPar>, nullptr, false, false},
    {10, "", none, nullptr, nullptr, false, false},
    {keyFont, "font", parameter, make<FontPar>, nullptr, false, false},
    {keyColour, "colour", parameter, make<ColourPar>, nullptr, false, false},
    {keyStyle, "style", parameter, make<StylePar>, nullptr, false, false},
    {keyRender, "render", parameter, make<RenderPar>, nullptr, false, false},
    {keyWindow, "window", parameter, make<WindowPar>, nullptr, false, false},
    {keyState, "state", parameter, make<StatePar>, nullptr, false, false},
    {17, "", none, nullptr, nullptr, false, false},
    {keyLink, "link", ItemRole::link, nullptr, nullptr, false, false},
    {19, "", none, nullptr, nullptr, false, false},
    {keyPoster, "poster", primitive, nullptr, nullptr, false, true},
    {keyLocate, "locate", primitive, nullptr, nullptr, true, true},
    {keyCircle, "circle", primitive, nullptr, nullptr, true, true},
    {keyBox, "box", primitive, nullptr, nullptr, true, true},
    {keyText, "text", primitive, nullptr, textWeight, false, false},
    {keyMenu, "menu", primitive, nullptr, textWeight, false, false},
    {keyImage, "image", primitive, nullptr, imageWeight, false, false},
    {keyFigure, "figure", primitive, nullptr, figureWeight, true, true},
    {keyKey, "key", primitive, nullptr, nullptr, false, true},
    {keyArray, "array", primitive, nullptr, arrayWeight, false, false},
    {keyPrism, "prism", primitive, nullptr, solidWeight, true, true},
    {keyPyram, "pyram", primitive, nullptr, solidWeight, true, true},
    {keyBasket, "basket", primitive, nullptr, solidWeight, true, true},
    {33, "", none, nullptr, nullptr, false, false},
    {34, "", none, nullptr, nullptr, false, false},
}};

// Every named key below the links is a parameter, and only they are.
constexpr bool parametersBelowLinks() {
    for (int n = 0; n < keywordCount; ++n) {
        const ItemKind& kind = itemKinds[n];
        const bool named = kind.keyword[0] != '\0';
        if ((kind.role == ItemRole::parameter) != (n < firstPrimitive && named))
            return false;
    }
    return true;
}
static_assert(coversEveryKeyInOrder(itemKinds), "one row per key number");
static_assert(parametersBelowLinks(), "parameters below the links");

} // namespace

const ItemKind& itemKind(int n) {
    return n >= 0 && n < keywordCount ? itemKinds[n] : itemKinds[0];
}

String keywordOf(int n) {
    return itemKind(n).keyword;
}

bool isParameterNumber(int n) {
    return itemKind(n).role == ItemRole::parameter;
}

std::unique_ptr<SubItem> newParam(int n) {
    const ItemKind& kind = itemKind(n);
    return std::unique_ptr<SubItem>(kind.makeParameter ? kind.makeParameter() : nullptr);
}

double weightOf(const SubItem& item, const PictureSpace& space) {
    const ItemKind& kind = itemKind(item.keyNumber());
    return kind.weight ? std::max(1.0, kind.weight(item, space)) : 1.0;
}
