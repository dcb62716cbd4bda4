#pragma once

#include "engine/EngineLog.h"
#include "tests/support/StreamCapture.h"

#include <string>

// Takes what the engine writes to its log while it lives. The log file itself is shared by
// the test processes that run side by side in one folder, so tests never read it.
class LogCapture : public StreamCapture {
public:
    LogCapture() : StreamCapture(engineLog()) {}
};

inline int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
