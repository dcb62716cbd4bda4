/*
 * Finds a working folder in which both logs can be opened. The present folder is tried first; if
 * it fails, a state folder is worked out from the environment, created and entered, and the same
 * test is repeated there. The environment comes in as a parameter because the caller runs before
 * the program's initialisers.
 */
#include "client/LogFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names the engine and the client give their logs.
const char* const logNames[] = {"aKVM.txt", "ClientLog.txt"};

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// State folders are private to their user.
bool folderThere(const char* path) {
    // EEXIST is also the answer when a plain file has this name; the chdir that follows then
    // fails.
    return mkdir(path, 0700) == 0 || errno == EEXIST;
}

bool makeFolders(char* path) {
    // Cuts the path at each slash in turn and restores it: "/a/b" tries "/a", then "/a/b".
    // Starting at path + 1 skips the root's slash.
    for (char* slash = std::strchr(path + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        const bool made = folderThere(path);
        *slash = '/';
        if (!made)
            return false;
    }
    return folderThere(path);
}

// The value of the named variable in environment; null when it is not set.
const char* valueIn(char** environment, const char* name) {
    // The '=' is checked right after the name, so "HOME" does not match an entry "HOMEPAGE=x".
    const std::size_t length = std::strlen(name);
    for (char** entry = environment; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=')
            return *entry + length + 1;
    return nullptr;
}

void sayLogsAreDropped() {
    const char message[] = "KorviClient: no folder takes the logs; running without them\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
}

} // namespace

bool stateLogFolder(const char* xdgStateHome, const char* home, char* folder, std::size_t size) {
    const int length =
        isAbsolute(xdgStateHome) ? std::snprintf(folder, size, "%s/korvi", xdgStateHome)
        : isAbsolute(home)       ? std::snprintf(folder, size, "%s/.local/state/korvi", home)
                                 : -1;
    // snprintf returns the full length without the terminating zero, so a length equal to size
    // means the text was cut: "/s/korvi" has 8 characters and needs a size of 9.
    const bool fits = length >= 0 && std::size_t(length) < size;
    if (!fits && size > 0)
        folder[0] = '\0';
    return fits;
}

bool logsWritableHere() {
    for (const char* name : logNames) {
        // Without O_TRUNC, a log that already has content keeps it through this test.
        const int log = open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (log < 0)
            return false;
        close(log);
    }
    return true;
}

bool moveToLogFolderIfNeeded(char** environment) {
    if (logsWritableHere())
        return true;
    char folder[PATH_MAX];
    const char* xdgStateHome = valueIn(environment, "XDG_STATE_HOME");
    const bool moved =
        stateLogFolder(xdgStateHome, valueIn(environment, "HOME"), folder, sizeof folder) &&
        makeFolders(folder) && chdir(folder) == 0 && logsWritableHere();
    if (!moved)
        sayLogsAreDropped();
    return moved;
}
