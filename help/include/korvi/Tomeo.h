#pragma once

#include "korvi/tomeo_export.h"

#include <fstream>

// Where every message of the help module goes: the stream handed over with SetLog. Until
// then it points to a stream that is never opened, so messages are dropped.
struct TOMEO_EXPORT Logfile {
    std::ofstream* stream;
};

TOMEO_EXPORT extern Logfile logg;

// The caller keeps owning the stream and keeps it alive while the module is in use.
TOMEO_EXPORT void SetLog(std::ofstream& stream);
