/*
 * Finds a folder where all the logs can be opened for writing, trying the working folder first and
 * the user's state folder second. The state folder's path is composed, its folders are made, and
 * then it must pass the same test.
 */
#include "platform/LogFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// State folders are private to their user.
bool folderThere(const char* path) {
    // EEXIST is also what a plain file of that name gives; the next step into it then fails.
    return mkdir(path, 0700) == 0 || errno == EEXIST;
}

bool makeFolders(char* path) {
    // Cuts the path at each slash in turn, past the leading one, so parents are made before their
    // children.
    for (char* slash = std::strchr(path + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        const bool made = folderThere(path);
        *slash = '/';
        if (!made)
            return false;
    }
    return folderThere(path);
}

} // namespace

bool stateLogFolder(const char* xdgStateHome, const char* home, char* folder, std::size_t size) {
    const int length =
        isAbsolute(xdgStateHome) ? std::snprintf(folder, size, "%s/korvi", xdgStateHome)
        : isAbsolute(home)       ? std::snprintf(folder, size, "%s/.local/state/korvi", home)
                                 : -1;
    // snprintf answers the length it needed without the final zero, so a length equal to size was
    // already cut.
    const bool fits = length >= 0 && std::size_t(length) < size;
    if (!fits && size > 0)
        folder[0] = '\0';
    return fits;
}

bool logsWritableIn(const std::string& folder, std::span<const char* const> logNames) {
    for (const char* name : logNames) {
        const std::string path = folder.empty() ? name : folder + "/" + name;
        // Without O_TRUNC, existing logs keep their content.
        const int log = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (log < 0)
            return false;
        close(log);
    }
    return true;
}

std::optional<std::string> chooseLogFolder(std::span<const char* const> logNames,
                                           const char* xdgStateHome, const char* home) {
    if (logsWritableIn("", logNames))
        return std::string();
    char folder[PATH_MAX];
    if (stateLogFolder(xdgStateHome, home, folder, sizeof folder) && makeFolders(folder) &&
        logsWritableIn(folder, logNames))
        return std::string(folder);
    return std::nullopt;
}
