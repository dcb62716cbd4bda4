/*
 * Reads a regular file whole into a zero-terminated buffer, or line by line from the stream, and
 * logs opening and reading to logg. The constructor opens the file; readFile has allo measure it
 * and allocate, then fills the buffer. getLine cuts lines out of that buffer by writing zero bytes
 * into it, so Cipher, which ends at the first zero byte, has to run before it. readLine bypasses
 * the buffer but overwrites the same length.
 */
#include "core/Bytes.h"
#include "korvi/DataFiles.h"
#include "korvi/Tomeo.h"

#include <climits>
#include <cstring>
#include <filesystem>

namespace {

// A size the stream reports beyond this is no real file size; such a file counts as one
// whose size cannot be told.
constexpr std::streamoff largestLength = INT_MAX - 1;

bool isRegularFile(const String& path) {
    std::error_code error;
    // The overload with an error code answers false for a missing or unreachable path instead of
    // throwing.
    return std::filesystem::is_regular_file(path.c_str(), error);
}

} // namespace

memFile::memFile(const String& path) {
    const String found = FindDataFile(path);
    // A stream that was never opened still counts as good, so failbit is set by hand for anything
    // that is not a regular file; the log line and allo both rely on it.
    if (isRegularFile(found))
        open(found.c_str(), std::ios::in | std::ios::binary);
    else
        setstate(std::ios::failbit);
    *logg.stream << (good() ? "Input file opened '" : "Input file could not open '") << found
                 << "'\n";
}

memFile::~memFile() = default;

bool memFile::allo() {
    if (!fail())
        seekg(0, std::ios::end);
    const std::streamoff size = fail() ? -1 : std::streamoff(tellg());
    length = size >= 0 && size <= largestLength ? int(size) : -1;
    // Tests the reported size, not length, which is -1 beyond largestLength, so a 3 GB file also
    // counts as too large. Exactly 4194304 bytes are still accepted.
    tooLarge = size > maxLength;
    if (!good() || length < 0 || tooLarge)
        return false;
    buffer = std::make_unique<char[]>(size_t(length) + 1);
    seekg(0, std::ios::beg);
    cur = buffer.get();
    return true;
}

void memFile::readFile() {
    if (!allo()) {
        if (tooLarge)
            *logg.stream << " ...not read: larger than " << MaxSize() << "\n";
        return;
    }
    read(buffer.get(), length);
    // Fewer bytes than measured may arrive, for instance when the file has shrunk meanwhile, so
    // length and the closing zero byte follow what was really read.
    length = int(gcount());
    buffer[length] = '\0';
    *logg.stream << " ..." << length << " bytes\n";
    // bad is asked first because fail is true for a bad stream as well.
    if (bad())
        *logg.stream << " ...read-file irrecoverable error" << std::endl;
    else if (fail())
        *logg.stream << " ...read-file error encountered" << std::endl;
    else
        *logg.stream << " ...end-of-file encountered\n";
}

char* memFile::getLine() {
    if (!cur)
        return nullptr;
    char* end = cur + std::strcspn(cur, "\n");
    // Text after the last line feed is not handed out: "a\nb" gives "a", then null. A carriage
    // return before the line feed stays in the line.
    if (*end != '\n')
        return nullptr;
    *end = '\0';
    char* start = cur;
    cur = end + 1;
    return start;
}

char* memFile::readLine() {
    getline(line.data(), lineArea);
    if (!good())
        return nullptr;
    const int taken = int(gcount());
    length = taken;
    // gcount includes the line feed: "abc\n" counts 4, so the blank replaces it at index 3 and the
    // zero byte goes to 4. A line of 179 bytes counts 180, where index 180 would lie outside the
    // area; it is returned without the blank.
    if (taken < lineArea) {
        line[taken - 1] = ' ';
        line[taken] = '\0';
    }
    return line.data();
}

void Scramble(char* bytes, size_t length) {
    // Negation is modulo 256: 65 becomes 191 and 191 becomes 65 again. Only 0 gives 0, so
    // scrambling neither adds nor removes a zero byte, and Cipher finds the same end both ways.
    for (char* p = bytes; p < bytes + length; ++p)
        *p = char(-static_cast<unsigned char>(*p));
}

void memFile::Cipher() {
    if (buffer)
        Scramble(buffer.get(), std::strlen(buffer.get()));
}

int64_t memFile::ZeroByteLine() const {
    // Tests buffer and not length, since length keeps the measured size of a file refused as too
    // large.
    return buffer ? zeroByteLine(std::string_view(buffer.get(), size_t(length))) : 0;
}

String memFile::MaxSize() {
    // The shift gives 4 for 4 << 20. It drops any remainder, so the text is exact only while
    // maxLength is a whole number of megabytes.
    return String(maxLength >> 20) + " MB";
}
