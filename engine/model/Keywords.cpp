/*
 * Looks up the keyword of a key number in a table indexed by that number; the range check lets
 * callers pass any int.
 */
#include "engine/model/Keywords.h"

const char* const keywordTable[keywordCount] = {
    "",       "name", "vis",    "det",    "drag",   "pos",    "orient", "scale", "skew",
    "persp",  "",     "font",   "colour", "style",  "render", "window", "state", "",
    "link",   "",     "poster", "locate", "circle", "box",    "text",   "menu",  "image",
    "figure", "key",  "array",  "prism",  "pyram",  "basket", "",       "",
};

String keywordOf(int n) {
    if (n < 0 || n >= keywordCount)
        return String();
    return keywordTable[n];
}
