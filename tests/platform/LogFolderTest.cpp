/*
 * Hands stateLogFolder the values of the two variables as plain arguments, so the environment of
 * the process stays untouched, and checks both its answer and the text it leaves in the caller's
 * buffer.
 */
#include "platform/LogFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A std::string must not be made from a null pointer, and an unset variable should read
// differently from an empty one in the trace.
const char* shown(const char* variable) {
    return variable ? variable : "(unset)";
}

TEST(LogFolder, StateFolderFromTheEnvironment) {
    const struct {
        const char* xdgStateHome;
        const char* home;
        const char* expected; // null: no state folder
    } cases[] = {
        {"/state", "/home/u", "/state/korvi"},
        {"state", "/home/u", "/home/u/.local/state/korvi"}, // a relative one is not used
        {"", "/home/u", "/home/u/.local/state/korvi"},
        {nullptr, "/home/u", "/home/u/.local/state/korvi"},
        {nullptr, "home/u", nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shown(c.xdgStateHome)) + " " + shown(c.home));
        // The old text makes sure that a call without a result has to empty the buffer.
        char folder[64] = "stale";
        const bool found = stateLogFolder(c.xdgStateHome, c.home, folder, sizeof folder);
        EXPECT_EQ(found, c.expected != nullptr) << shown(c.xdgStateHome) << " " << shown(c.home);
        EXPECT_STREQ(folder, c.expected ? c.expected : "");
    }
}

TEST(LogFolder, AFolderThatDoesNotFitIsNone) {
    // The path /state/korvi has 12 characters and needs 13 bytes with its final zero, so a size of
    // 12 fails and 13 is just enough.
    char folder[13] = "stale";
    EXPECT_FALSE(stateLogFolder("/state", nullptr, folder, sizeof folder - 1));
    EXPECT_STREQ(folder, "");
    EXPECT_TRUE(stateLogFolder("/state", nullptr, folder, sizeof folder));
    EXPECT_STREQ(folder, "/state/korvi");
}

} // namespace
