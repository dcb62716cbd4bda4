#include "engine/EngineLog.h"

bool traceOn = false;

std::ofstream& engineLog() {
    static std::ofstream log("aKVM.txt", std::ios::out | std::ios::trunc);
    return log;
}

namespace {
// The log exists from the moment the engine is loaded, not from its first message.
const bool logOpenedAtLoad = (engineLog(), true);
} // namespace
