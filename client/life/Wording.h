#pragma once

#include "core/String.h"

#include <cstdint>

// How the Life game's messages to the player write what they count.

// A board of size × size cells: "40 × 40".
String boardName(int32_t size);

// A count with its thousands separated: "17,352".
String withThousands(int64_t count);
