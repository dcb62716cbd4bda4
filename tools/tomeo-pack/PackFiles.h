#pragma once

#include <string>

// The bytes of a file as Tomeo reads it, a zero byte included; false when it cannot be read.
bool readBytes(const std::string& path, std::string& bytes);

// "cannot read 'path'" and why, worded alike by every command.
std::string cannotRead(const std::string& path);

// Whether two paths name one file.
bool sameFile(const std::string& a, const std::string& b);

// A new file of its own in a folder, removed at the end unless it replaced another.
class TempFile {
public:
    explicit TempFile(const std::string& folder);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool created() const { return !name.empty(); }
    const std::string& path() const { return name; }
    // Writes a plain help text as a help file, scrambled by Tomeo's own Cipher so that
    // packing and reading can never disagree.
    bool writeScrambled(const std::string& plain);
    // Renames it over target, keeping target's permissions when it exists.
    bool replace(const std::string& target);

private:
    bool write(const std::string& bytes);

    std::string name;
};
