#pragma once

#include <array>
#include <cstddef>

// Key numbers: the index of an item's keyword in the keyword table. Numbers below
// firstPrimitive are parameters, at most one of each in a subpicture; the rest are primitives.
// A new kind takes the next number, before keywordCount, and a row in every table that
// coversEveryKeyInOrder checks. This header needs nothing else, so that the client's
// statements can take their keywords from it.
enum KeyNumber {
    keyName = 1,
    keyVis,
    keyDet,
    keyDrag,
    keyPos,
    keyOrient,
    keyScale,
    keySkew,
    keyPersp,
    keyFont = 11,
    keyColour,
    keyStyle,
    keyRender,
    keyWindow,
    keyState,
    keyLink = 18,
    keyPoster = 20,
    keyLocate,
    keyCircle,
    keyBox,
    keyText,
    keyMenu,
    keyImage,
    keyFigure,
    keyKey,
    keyArray,
    keyPrism,
    keyPyram,
    keyBasket,
    // Not a key: the number of key numbers, 0 to keywordCount − 1, of which 0, 10, 17 and 19
    // name nothing. It is also the number of a word that is no keyword.
    keywordCount
};

constexpr int firstPrimitive = keyLink;

// Whether a table with a row per key number has keywordCount rows, row n for key number n.
template <typename Table>
constexpr bool coversEveryKeyInOrder(const Table& table) {
    if (table.size() != keywordCount)
        return false;
    for (std::size_t n = 0; n < table.size(); ++n)
        if (table[n].key != static_cast<int>(n))
            return false;
    return true;
}

struct Keyword {
    int key;
    const char* word; // empty: the number names nothing
};

// The keyword table: the word of every key number.
inline constexpr std::array<Keyword, keywordCount> keywords{{
    {0, ""},
    {keyName, "name"},
    {keyVis, "vis"},
    {keyDet, "det"},
    {keyDrag, "drag"},
    {keyPos, "pos"},
    {keyOrient, "orient"},
    {keyScale, "scale"},
    {keySkew, "skew"},
    {keyPersp, "persp"},
    {10, ""},
    {keyFont, "font"},
    {keyColour, "colour"},
    {keyStyle, "style"},
    {keyRender, "render"},
    {keyWindow, "window"},
    {keyState, "state"},
    {17, ""},
    {keyLink, "link"},
    {19, ""},
    {keyPoster, "poster"},
    {keyLocate, "locate"},
    {keyCircle, "circle"},
    {keyBox, "box"},
    {keyText, "text"},
    {keyMenu, "menu"},
    {keyImage, "image"},
    {keyFigure, "figure"},
    {keyKey, "key"},
    {keyArray, "array"},
    {keyPrism, "prism"},
    {keyPyram, "pyram"},
    {keyBasket, "basket"},
}};
static_assert(coversEveryKeyInOrder(keywords), "one keyword per key number");
