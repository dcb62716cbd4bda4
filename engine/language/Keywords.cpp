#include "engine/language/Keywords.h"

namespace {
const char* const commands[] = {"subpic", "clear", "remove", "unlink", "copy", "print", "erase"};
}

int keywordIndex(const String& word) {
    if (word.Length() == 0) // the empty entries never match
        return noKeyword;
    for (int i = 0; i < noKeyword; ++i)
        if (word == keywordTable[i])
            return i;
    return noKeyword;
}

int commandCode(const String& word) {
    for (int code = subpicCommand; code <= eraseCommand; ++code)
        if (word == commands[code])
            return code;
    return -1;
}
