/*
 * Runs readStartArguments over a table of argument lists and compares the file and error text it
 * returns; a refused list leaves the file empty, even when a name came first.
 */
#include "client/StartArguments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(StartArguments, AtMostOneFileAndNoOptionButTheToolkitsWhichItHasTaken) {
    // The first "--" ends the options, so "-odd name.rle" after it is a file and a second "--" is
    // one file too many.
    const struct {
        std::vector<std::string> args;
        const char* file;
        const char* error;
    } cases[] = {
        {{}, "", ""},
        {{"glider.rle"}, "glider.rle", ""},
        {{"-"}, "-", ""},
        {{"--", "-odd name.rle"}, "-odd name.rle", ""},
        {{"--frobnicate"}, "", "unknown option --frobnicate"},
        {{"a.rle", "-x"}, "", "unknown option -x"},
        {{"a.rle", "b.rle"}, "", "one FILE at most, not also b.rle"},
        {{"--", "a.rle", "--"}, "", "one FILE at most, not also --"},
    };
    for (const auto& c : cases) {
        const StartArguments start = readStartArguments(c.args);
        EXPECT_EQ(start.file, c.file) << testing::PrintToString(c.args);
        EXPECT_EQ(start.error, c.error) << testing::PrintToString(c.args);
    }
}

} // namespace
