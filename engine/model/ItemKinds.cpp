/*
 * Describes the kinds of items in one compile-time table indexed by key number, and answers
 * questions about an item from its row. The row holds data and function pointers, so the functions
 * at the end need no switch over kinds: they fetch the row through itemKind and call what it
 * points to, if anything. Static assertions compare the table with the keyword table, so the two
 * cannot drift apart unnoticed.
 */
#include "engine/model/ItemKinds.h"

#include "engine/model/Par.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/Prim.h"
#include "engine/model/Solids.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Gives the table a plain function pointer for creating a P. The caller owns the result; newParam
// wraps it at once.
template <typename P>
SubItem* make() {
    return new P;
}

// Each line counts its bytes and one more, so lines of 2 and 3 characters weigh 3 + 4 = 7.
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

// Converted to double before the arithmetic, so large counts do not overflow: a = 10 and b = 20
// give 10 * 22 = 220.
double solidWeight(const SubItem& item, const PictureSpace&) {
    const V3D& solid = static_cast<const Prim3D&>(item).value;
    return double(solid.a) * (double(solid.b) + 2);
}

// Pixels of a bitmap per element: every presentation decodes the whole file again.
constexpr double pixelsPerElement = 256;

// A bitmap of 640 by 480 weighs 307200 / 256 = 1200. A name without a loaded bitmap takes the
// default size, and weightOf sees to the minimum.
double imageWeight(const SubItem& item, const PictureSpace& space) {
    const NPixMap* map = space.findPixMap(static_cast<const Image&>(item).value);
    const VX size = map ? map->size() : VX{};
    return double(size.x) * double(size.y) / pixelsPerElement;
}

constexpr ItemRole none = ItemRole::none, parameter = ItemRole::parameter,
                   primitive = ItemRole::primitive;

// Entry n describes key number n.
constexpr std::array<ItemKind, keywordCount> itemKinds{{
    {0, none, nullptr, nullptr, false, false},
    {keyName, parameter, make<NamePar>, nullptr, false, false},
    {keyVis, parameter, make<VisPar>, nullptr, false, false},
    {keyDet, parameter, make<DetPar>, nullptr, false, false},
    {keyDrag, parameter, make<DragPar>, nullptr, false, false},
    {keyPos, parameter, make<PosPar>, nullptr, false, false},
    {keyOrient, parameter, make<OrientPar>, nullptr, false, false},
    {keyScale, parameter, make<ScalePar>, nullptr, false, false},
    {keySkew, parameter, make<SkewPar>, nullptr, false, false},
    {keyPersp, parameter, make<PerspPar>, nullptr, false, false},
    {10, none, nullptr, nullptr, false, false},
    {keyFont, parameter, make<FontPar>, nullptr, false, false},
    {keyColour, parameter, make<ColourPar>, nullptr, false, false},
    {keyStyle, parameter, make<StylePar>, nullptr, false, false},
    {keyRender, parameter, make<RenderPar>, nullptr, false, false},
    {keyWindow, parameter, make<WindowPar>, nullptr, false, false},
    {keyState, parameter, make<StatePar>, nullptr, false, false},
    {17, none, nullptr, nullptr, false, false},
    {keyLink, ItemRole::link, nullptr, nullptr, false, false},
    {19, none, nullptr, nullptr, false, false},
    {keyPoster, primitive, nullptr, nullptr, false, true},
    {keyLocate, primitive, nullptr, nullptr, true, true},
    {keyCircle, primitive, nullptr, nullptr, true, true},
    {keyBox, primitive, nullptr, nullptr, true, true},
    {keyText, primitive, nullptr, textWeight, false, false},
    {keyMenu, primitive, nullptr, textWeight, false, false},
    {keyImage, primitive, nullptr, imageWeight, false, false},
    {keyFigure, primitive, nullptr, figureWeight, true, true},
    {keyKey, primitive, nullptr, nullptr, false, true},
    {keyArray, primitive, nullptr, arrayWeight, false, false},
    {keyPrism, primitive, nullptr, solidWeight, true, true},
    {keyPyram, primitive, nullptr, solidWeight, true, true},
    {keyBasket, primitive, nullptr, solidWeight, true, true},
}};

// Every named key below the links is a parameter, and only they are.
constexpr bool parametersBelowLinks() {
    for (int n = 0; n < keywordCount; ++n) {
        const ItemKind& kind = itemKinds[n];
        const bool named = keywords[n].word[0] != '\0';
        // Compares both directions at once: number 10 lies below the links but has no word, so its
        // row must not be a parameter, and neither may a row from 18 on.
        if ((kind.role == ItemRole::parameter) != (n < firstPrimitive && named))
            return false;
    }
    return true;
}
// A row left out at the end still compiles as an element of the array, but it is zero-filled, and
// its key 0 then fails this check.
static_assert(coversEveryKeyInOrder(itemKinds), "one row per key number");
static_assert(parametersBelowLinks(), "parameters below the links");

} // namespace

// The result is a valid row for any int, so callers need no range check. keywordCount, the number
// of a word that is no keyword, also gets row 0.
const ItemKind& itemKind(int n) {
    return n >= 0 && n < keywordCount ? itemKinds[n] : itemKinds[0];
}

String keywordOf(int n) {
    return n >= 0 && n < keywordCount ? keywords[n].word : "";
}

bool isParameterNumber(int n) {
    return itemKind(n).role == ItemRole::parameter;
}

// A row without a maker gives an empty pointer, which is how numbers outside the table end up as
// null too.
std::unique_ptr<SubItem> newParam(int n) {
    const ItemKind& kind = itemKind(n);
    return std::unique_ptr<SubItem>(kind.makeParameter ? kind.makeParameter() : nullptr);
}

// The minimum of 1 matters for empty values: a figure without points has weight 0 by its own
// function but is still an element the walk meets.
double weightOf(const SubItem& item, const PictureSpace& space) {
    const ItemKind& kind = itemKind(item.keyNumber());
    return kind.weight ? std::max(1.0, kind.weight(item, space)) : 1.0;
}
