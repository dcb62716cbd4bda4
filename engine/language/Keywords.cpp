#include "engine/language/Keywords.h"

namespace {

const char* const keywords[keywordCount] = {
    "",       "name", "vis",    "det",    "drag",   "pos",    "orient", "scale", "skew",
    "persp",  "",     "font",   "colour", "style",  "render", "window", "state", "",
    "link",   "",     "poster", "locate", "circle", "box",    "text",   "menu",  "image",
    "figure", "key",  "array",  "prism",  "pyram",  "basket", "",       "",
};

const char* const commands[] = {"subpic", "clear", "remove", "unlink", "copy", "print", "erase"};

} // namespace

const char* keywordOf(int n) {
    return (n >= 0 && n < keywordCount) ? keywords[n] : "";
}

int keywordIndex(const String& word) {
    if (word.Length() == 0)
        return noKeyword;
    for (int i = 0; i < noKeyword; ++i)
        if (word == keywords[i])
            return i;
    return noKeyword;
}

int commandCode(const String& word) {
    for (int code = subpicCommand; code <= eraseCommand; ++code)
        if (word == commands[code])
            return code;
    return -1;
}
