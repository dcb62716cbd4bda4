#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// Puts bytes in the place of the file at path so that, whatever happens meanwhile, the file
// holds either its old content or the new one, whole:
// - a symbolic link, a chain of them or one that leads nowhere yet, stays as it is, and the
//   file it leads to gets the bytes;
// - the bytes go into a new file of its own beside that file (temporaryName), which is
//   synced, renamed over it, and the folder synced;
// - the old file's permissions are kept, and its owner and group where the system lets us;
//   a new file gets 0666 less the umask;
// - a file that no one may write is refused, and so is a file with other names (hard
//   links), which a new file would part from it: the other names would keep the old content;
// - temporary files that killed saves of the same file left behind are removed.
// Answers the empty text when the bytes are in place; otherwise why the old file, or the
// absence of one, was kept: the system's words where the system refused.
std::string replaceFile(const std::string& path, std::string_view bytes);

// The temporary file that process pid makes at its attempt-th try when it saves the file
// named name: hidden, it begins with a part of the name and ends in ".saving", and stays short
// whatever the name's length. A later save removes it once that process has ended.
std::string temporaryName(const std::string& name, pid_t pid, int attempt);
