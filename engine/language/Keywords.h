#pragma once

#include "core/String.h"
#include "engine/model/Keywords.h"

// The index of a word that is no keyword.
constexpr int noKeyword = 33;

// The number of the first keyword equal to word among entries 0 to 32, or noKeyword.
int keywordIndex(const String& word);

// The command words, in the order of their codes; -1 for any other word.
enum CommandCode {
    subpicCommand,
    clearCommand,
    removeCommand,
    unlinkCommand,
    copyCommand,
    printCommand,
    eraseCommand
};
int commandCode(const String& word);
