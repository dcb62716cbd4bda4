/*
 * Makes the engine's one log at the first call; tracing starts off.
 */
#include "engine/EngineLog.h"

bool traceOn = false;

LogFile& engineLog() {
    static LogFile log("aKVM.txt");
    return log;
}
