#pragma once

#include "manual/Manual.h"

#include <vector>

// The manual of each installed program.
const Manual& korviManual();
const Manual& tomeoPackManual();
const Manual& korviClientManual();

// All of them, for the manual pages the build makes.
std::vector<const Manual*> everyManual();
