#pragma once

#include <string>

// The bytes of a file as Tomeo reads it, a zero byte included; false when it cannot be read.
bool readBytes(const std::string& path, std::string& bytes);

// "cannot read 'path'" and why, worded alike by every command.
std::string cannotRead(const std::string& path);

// Whether two paths name one file.
bool sameFile(const std::string& a, const std::string& b);

// The bytes as help files hold them, scrambled by Tomeo's own Scramble.
std::string scrambled(std::string bytes);

// A help file made of a plain text that exists only in memory, for Tomeo's reader, which
// reads files by name: a killed run leaves nothing behind, and TMPDIR plays no part. Throws
// std::system_error when the system cannot hold it.
class HelpFileInMemory {
public:
    explicit HelpFileInMemory(const std::string& plain);
    ~HelpFileInMemory();
    HelpFileInMemory(const HelpFileInMemory&) = delete;
    HelpFileInMemory& operator=(const HelpFileInMemory&) = delete;

    // The name Tomeo opens it by.
    std::string path() const;

private:
    int descriptor;
};
