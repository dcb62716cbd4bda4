#pragma once

#include "HelpText.h"

#include <utility>
#include <vector>

class HelpMgr;

// Each topic's cross-references as Tomeo found them: the topic referred to and the place.
using References = std::vector<std::vector<std::pair<int, int>>>;

References referencesOf(const HelpMgr& help);

// What a reader misses in text once Tomeo has read it into help: topics no other topic refers
// to, subjects the index does not find, heads split by a line end. joinedReferences are those
// Tomeo found in joined, the text with its line ends joined.
Problems readingProblems(const HelpText& text, const HelpMgr& help, const JoinedText& joined,
                         const References& joinedReferences);
