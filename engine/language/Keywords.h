#pragma once

#include "core/String.h"

// The keyword table: a keyword's index is the key number of its items. Numbers below
// firstPrimitive are parameters; empty entries never match a word.
constexpr int keywordCount = 35;
constexpr int firstPrimitive = 18;
constexpr int noKeyword = 33;

// The keyword of number n; the empty text for empty entries and numbers outside the table.
const char* keywordOf(int n);
// The number of the first keyword equal to word among entries 0 to 32, or noKeyword.
int keywordIndex(const String& word);

// The command words, in the order of their codes (0 "subpic" to 6 "erase"); -1 for others.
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
