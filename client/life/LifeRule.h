#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Why a pattern's rule is not the one the board plays; empty when it is. Life's rule, birth
// on 3 and survival on 2 or 3, is read in the spellings pattern files use (B3/S23, B3S23,
// S23/B3, 23/3, in any case, the digits in any order), on an unbounded grid or after ':' on
// the bounded plane of the board's own size (B3/S23:P40,40 for a side of 40). A torus or any
// other bounded grid plays otherwise at its edges and is refused as such.
std::string ruleProblem(std::string_view rule, int32_t side);
