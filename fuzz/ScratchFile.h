#pragma once

#include "fuzz/FuzzEntries.h"

#include <string>

// The input written as a file in the working folder, for the readers that take a path; the
// file is removed again when the object dies. Its name holds the process id, so fuzzers
// working side by side in one folder do not share it.
class ScratchFile {
public:
    ScratchFile(FuzzInput input, const char* extension);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return name; }

private:
    std::string name;
};
