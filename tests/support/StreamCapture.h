#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Takes what is written to a stream while it lives. Through the stream's own buffer setter:
// a file stream's hides it.
class StreamCapture {
public:
    explicit StreamCapture(std::ostream& stream)
        : stream(stream), kept(stream.rdbuf(text.rdbuf())) {}
    ~StreamCapture() { stream.rdbuf(kept); }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    std::string str() const { return text.str(); }

private:
    std::ostream& stream;
    std::ostringstream text;
    std::streambuf* kept;
};
