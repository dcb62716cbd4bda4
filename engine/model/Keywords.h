#pragma once

#include "core/String.h"

// Key numbers: the index of an item's keyword in the keyword table. Numbers below
// firstPrimitive are parameters, at most one of each in a subpicture; the rest are primitives.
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
};

constexpr int firstPrimitive = keyLink;
constexpr int keywordCount = 35;

// Entry n is the keyword of key number n; the empty entries (0, 10, 17, 19, 33, 34) name
// nothing.
extern const char* const keywordTable[keywordCount];

// The keyword of key number n; the empty text outside the table.
String keywordOf(int n);
