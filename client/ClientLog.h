#pragma once

#include <fstream>

// The client log "ClientLog.txt" in the working directory, created empty at start.
std::ofstream& clientLog();
