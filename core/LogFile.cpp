/*
 * A log stream that opens its file at the first write or flush and pushes text through to it at
 * each line end. Output goes to LineBuffer, which forwards it to the ofstream's own filebuf.
 */
#include "core/LogFile.h"

#include <string_view>
#include <utility>

LogFile::LogFile(std::string name) : name(std::move(name)) {
    // ofstream's rdbuf hides the setter of its base, hence the qualified call.
    std::ostream::rdbuf(&lines);
}

void LogFile::setFolder(const std::string& newFolder) {
    // Once the file is open, a new folder is ignored.
    if (!is_open())
        folder = newFolder;
}

// Null when the file cannot be opened: the log is then dropped.
std::filebuf* LogFile::LineBuffer::file() {
    std::filebuf* file = log.std::ofstream::rdbuf();
    if (!file->is_open()) {
        const std::string path = log.folder.empty() ? log.name : log.folder + "/" + log.name;
        // Opening empties a file left from an earlier run.
        file->open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    }
    return file->is_open() ? file : nullptr;
}

LogFile::LineBuffer::int_type LogFile::LineBuffer::overflow(int_type c) {
    std::filebuf* to = file();
    // An overflow with eof carries no character, so it succeeds without writing.
    if (to == nullptr || traits_type::eq_int_type(c, traits_type::eof()))
        return to == nullptr ? traits_type::eof() : traits_type::not_eof(c);
    if (traits_type::eq_int_type(to->sputc(traits_type::to_char_type(c)), traits_type::eof()))
        return traits_type::eof();
    if (c == '\n')
        to->pubsync();
    return c;
}

// The finished lines go to the file now, the unfinished rest when it is ended.
std::streamsize LogFile::LineBuffer::xsputn(const char* text, std::streamsize length) {
    std::filebuf* to = file();
    if (to == nullptr)
        return 0;
    const std::string_view all(text, std::size_t(length));
    // For "ab\ncd" this is 3: "ab\n" is flushed and "cd" stays buffered.
    const std::size_t lines = all.rfind('\n') + 1; // 0 without a line end
    std::streamsize written = to->sputn(text, std::streamsize(lines));
    if (lines > 0)
        to->pubsync();
    // After a short write the rest is held back, so the count answered covers an unbroken start of
    // the text.
    if (written == std::streamsize(lines))
        written += to->sputn(text + lines, length - std::streamsize(lines));
    return written;
}

int LogFile::LineBuffer::sync() {
    std::filebuf* to = file();
    return to == nullptr ? -1 : to->pubsync();
}
