#pragma once

#include <fstream>

// The engine log "aKVM.txt" in the working directory, created empty when the engine is
// loaded and kept open until it is unloaded.
std::ofstream& engineLog();

// Trace lines are written only while this is on; no interface operation turns it on.
extern bool traceOn;
