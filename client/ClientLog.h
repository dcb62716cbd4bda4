#pragma once

#include "core/LogFile.h"

// The client log "ClientLog.txt", created empty at start in the folder the program chose for
// its logs (the working folder unless it cannot take them).
LogFile& clientLog();

// Chooses the folder of the client's log and its engine's from the environment's state
// folders and has both opened there, created empty; when no folder can take them, says so
// on the standard error and drops them.
void openLogs(const char* xdgStateHome, const char* home);
