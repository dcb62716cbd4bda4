#include "korvi/DataFiles.h"
#include "korvi/Tomeo.h"

#include <climits>
#include <cstring>

namespace {

constexpr int lineArea = 180;
char sharedLine[lineArea];

// A size the stream reports beyond this is no real file size (a directory can report
// LLONG_MAX); such a file counts as one whose size cannot be told.
constexpr std::streamoff largestLength = INT_MAX - 1;

} // namespace

memFile::memFile(const String& path) {
    const String found = FindDataFile(path);
    open(found.c_str(), std::ios::in | std::ios::binary);
    *logg.stream << (good() ? "Input file opened '" : "Input file could not open '") << found
                 << "'\n";
}

memFile::~memFile() {
    delete[] buffer;
}

bool memFile::allo() {
    if (!fail())
        seekg(0, std::ios::end);
    const std::streamoff size = fail() ? -1 : std::streamoff(tellg());
    length = size >= 0 && size <= largestLength ? int(size) : -1;
    if (!good() || length < 0)
        return false;
    delete[] buffer;
    buffer = new char[length + 1];
    seekg(0, std::ios::beg);
    cur = buffer;
    return true;
}

void memFile::readFile() {
    if (!allo())
        return;
    read(buffer, length);
    length = int(gcount());
    buffer[length] = '\0';
    *logg.stream << " ..." << length << " bytes\n";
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
    if (*end != '\n')
        return nullptr;
    *end = '\0';
    char* line = cur;
    cur = end + 1;
    return line;
}

char* memFile::readLine() {
    getline(sharedLine, lineArea);
    if (!good())
        return nullptr;
    const int taken = int(gcount());
    length = taken;
    if (taken < lineArea) {
        sharedLine[taken - 1] = ' ';
        sharedLine[taken] = '\0';
    }
    return sharedLine;
}

void memFile::Cipher() {
    for (char* p = buffer; p && *p; ++p)
        *p = char(-static_cast<unsigned char>(*p));
}
