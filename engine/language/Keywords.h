#pragma once

#include "core/String.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/SubContext.h"

#include <optional>

// The index of a word that is no keyword: one past the keyword table.
constexpr int noKeyword = keywordCount;

// The number of the first keyword equal to word, or noKeyword.
int keywordIndex(const String& word);

// The structure command a word names; none for any other word.
std::optional<Command> commandOf(const String& word);
