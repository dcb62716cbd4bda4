/*
 * Replays stored fuzz inputs through the fuzz targets as ordinary tests. Each target is a test
 * parameter whose name also selects its folder of inputs; every file there is read whole and
 * passed to the target's function.
 */
#include "fuzz/FuzzEntries.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    void (*run)(FuzzInput);
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

const Target targets[] = {
    {"statements", runStatements}, {"roundtrip", runRoundTrip}, {"pixmap", runPixMap},
    {"help", runHelpFile},         {"gamefile", runGameFile},   {"rle", runRlePattern},
    {"cells", runCellsPattern},
};

// A file that cannot be opened yields an empty vector, not an error.
std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public testing::TestWithParam<Target> {};

// Each input once crashed its target, broke a sanitizer check, or ran without bound; the run
// under the sanitizers and the test's time-out is the check.
TEST_P(Replay, EveryStoredInputRunsCleanly) {
    const fs::path folder = fs::path(KORVI_FUZZ_REGRESSIONS) / GetParam().name;
    int replayed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<uint8_t> bytes = bytesOf(entry.path());
        GetParam().run(FuzzInput(bytes));
        ++replayed;
    }
    // Without this an empty folder would pass with nothing run.
    EXPECT_GT(replayed, 0) << "no inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(FuzzRegressions, Replay, testing::ValuesIn(targets),
                         [](const testing::TestParamInfo<Target>& info) {
                             // GoogleTest needs unique names of letters, digits and underscores
                             // here.
                             return std::string(info.param.name);
                         });

} // namespace
