#pragma once

#include "core/String.h"
#include "korvi/platform_export.h"

// Programs read their scripts and help files by name from the working folder. A program
// started elsewhere, from a desktop menu say, still finds the copies installed with the
// libraries: memFile reads every file through FindDataFile.

// name itself when it is empty, absolute or found from the working folder; else the regular
// file of that name in installedFolder when there is one; else name.
KORVI_PLATFORM_EXPORT String FindDataFile(const String& name, const String& installedFolder);
// The same with the data folder installed beside this library (share/korvi of its prefix).
KORVI_PLATFORM_EXPORT String FindDataFile(const String& name);
