#pragma once

#include "engine/EngineLog.h"

#include <ostream>
#include <sstream>
#include <string>

// Takes what the engine writes to its log while it lives. The log file itself is shared by
// the test processes that run side by side in one folder, so tests never read it.
class LogCapture {
public:
    LogCapture() : kept(log().rdbuf(&text)) {}
    ~LogCapture() { log().rdbuf(kept); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string str() const { return text.str(); }
    // How often the log was flushed.
    int flushes() const { return text.flushes; }

private:
    // The stream's own buffer setter; the file stream's hides it.
    static std::ostream& log() { return engineLog(); }

    struct CountingBuffer : std::stringbuf {
        int sync() override {
            ++flushes;
            return std::stringbuf::sync();
        }
        int flushes = 0;
    };

    CountingBuffer text;
    std::streambuf* kept;
};

inline int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
