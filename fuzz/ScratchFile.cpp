/*
 * Keeps raw fuzz bytes on disk for one object's lifetime.
 */
#include "fuzz/ScratchFile.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

ScratchFile::ScratchFile(FuzzInput input, const char* extension)
    : name("fuzz-input-" + std::to_string(getpid()) + extension) {
    // The temporary stream closes as this statement ends, so the bytes are written out before a
    // reader opens path().
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
}

ScratchFile::~ScratchFile() {
    std::remove(name.c_str());
}
