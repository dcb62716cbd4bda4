#pragma once

#include "core/LogFile.h"

// The client log "ClientLog.txt", created empty at start in the folder the program chose for
// its logs (the working folder unless it cannot take them).
LogFile& clientLog();
