#pragma once

#include "core/LogFile.h"

// The engine log "aKVM.txt", created empty at its first line, in the folder the program names
// (KVIfc::SetLogFolder) or else the working folder, and kept open until the engine is
// unloaded.
LogFile& engineLog();

// Trace lines are written only while this is on; no interface operation turns it on.
extern bool traceOn;
