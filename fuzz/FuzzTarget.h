#pragma once

#include "fuzz/FuzzEntries.h"

#include <cstddef>
#include <cstdint>

// The start every fuzz target shares: an off-screen QGuiApplication for the drawing surface,
// and the engine log sent to /dev/null, so that millions of runs do not fill the disk.
void startFuzzTarget();

// One fuzz target: libFuzzer's two entry points around an entry function.
#define KORVI_FUZZ_TARGET(entry)                                                                   \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                           \
        startFuzzTarget();                                                                         \
        return 0;                                                                                  \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                      \
        entry(FuzzInput(data, size));                                                              \
        return 0;                                                                                  \
    }
