#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Takes what is written to a stream while it lives. Through the stream's own buffer setter:
// a file stream's hides it.
class StreamCapture {
public:
    explicit StreamCapture(std::ostream& stream) : stream(stream), kept(stream.rdbuf(&text)) {}
    ~StreamCapture() { stream.rdbuf(kept); }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    std::string str() const { return text.str(); }
    // How often the stream was flushed.
    int flushes() const { return text.flushes; }

private:
    struct CountingBuffer : std::stringbuf {
        int sync() override {
            ++flushes;
            return std::stringbuf::sync();
        }
        int flushes = 0;
    };

    std::ostream& stream;
    CountingBuffer text;
    std::streambuf* kept;
};
