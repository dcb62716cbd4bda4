#include "engine/language/Keywords.h"

#include <iterator>

namespace {

// By Command, in its order.
const char* const commandWords[] = {"subpic", "clear", "remove", "unlink",
                                    "copy",   "print", "erase"};
// commandOf casts a table index straight to Command, so the table must end at erase.
static_assert(std::size(commandWords) == static_cast<std::size_t>(Command::erase) + 1);

// Every statement's names are looked up among all the words: most differ in their first
// letter.
bool isWord(const String& word, const char* other) {
    return word.c_str()[0] == other[0] && word == other;
}

} // namespace

int keywordIndex(const String& word) {
    if (word.Length() == 0) // the empty entries never match
        return noKeyword;
    for (int i = 0; i < noKeyword; ++i)
        if (isWord(word, keywords[i].word))
            return i;
    return noKeyword;
}

std::optional<Command> commandOf(const String& word) {
    for (std::size_t i = 0; i < std::size(commandWords); ++i)
        if (isWord(word, commandWords[i]))
            return static_cast<Command>(i);
    return std::nullopt;
}
