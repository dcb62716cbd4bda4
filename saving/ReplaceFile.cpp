#include "saving/ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// As many as the kernel follows in one path.
constexpr int mostLinksFollowed = 40;
// A try fails only where another save of the same file, or something planted, has the name.
constexpr int mostAttempts = 100;
// Enough of the file's name for a reader to tell whose temporary file it is.
constexpr size_t stemLength = 16;
constexpr std::string_view temporarySuffix = ".saving";

std::string reasonOf(int error) {
    return error == 0 ? std::string() : std::generic_category().message(error);
}

// A file descriptor that closes with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    void reset(int other = -1) {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    // Closes it now, since a write may fail only here; answers close's error, or 0.
    int close() {
        const int closed = ::close(fd);
        fd = -1;
        return closed == 0 ? 0 : errno;
    }

private:
    int fd;
};

// The path up to and with its last slash; empty for a bare name.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    return path.substr(folderOf(path).size());
}

int readLink(const std::string& link, std::string& target) {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (length < 0)
        return errno;
    if (size_t(length) == sizeof buffer)
        return ENAMETOOLONG;
    target.assign(buffer, size_t(length));
    return 0;
}

// Follows the links at path to the file they lead to, which need not exist yet; 0 or errno.
int followLinks(std::string& path) {
    for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        std::string target;
        if (const int error = readLink(path, target))
            return error;
        path = target.starts_with('/') ? target : folderOf(path) + target;
    }
    return ELOOP;
}

// The system lets root write any file, so the permission bits decide for root: a file that
// no one may write stays read-only for root too.
int writeDenial(int folder, const std::string& name, const struct stat& old) {
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    return (old.st_mode & 0222) == 0 ? EACCES : 0;
}

// Why the file found at name must not be replaced, or the empty text.
std::string refusalOf(int folder, const std::string& name, const struct stat& old) {
    if (S_ISDIR(old.st_mode))
        return reasonOf(EISDIR);
    if (!S_ISREG(old.st_mode))
        return "it is not a regular file";
    if (old.st_nlink > 1)
        return "it is one of " + std::to_string(old.st_nlink) +
               " names of one file (hard links), and the others would keep the old content";
    return reasonOf(writeDenial(folder, name, old));
}

// FNV-1a, which tells apart the temporary files of names that begin alike.
uint32_t tagOf(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The first bytes of the name, not cut inside a UTF-8 character.
std::string stemOf(const std::string& name) {
    size_t length = std::min(name.size(), stemLength);
    while (length > 0 && length < name.size() &&
           (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    return name.substr(0, length);
}

std::string temporaryPrefix(const std::string& name) {
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", unsigned(tagOf(name)));
    return "." + stemOf(name) + "-" + tag + "-";
}

// The process whose temporary file of name entry is; 0 when entry is none.
pid_t saverOf(const std::string& entry, const std::string& name) {
    const std::string prefix = temporaryPrefix(name);
    if (!entry.starts_with(prefix))
        return 0;
    const char* const end = entry.data() + entry.size();
    pid_t pid = 0;
    int attempt = 0;
    const char* const afterPid = std::from_chars(entry.data() + prefix.size(), end, pid).ptr;
    if (afterPid != end)
        std::from_chars(afterPid + 1, end, attempt);
    return pid > 0 && entry == temporaryName(name, pid, attempt) ? pid : 0;
}

bool hasEnded(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A killed save's file: ours, a regular file without other names, whose process has ended.
bool isStaleTemporary(int folder, const std::string& entry, const std::string& name) {
    const pid_t saver = saverOf(entry, name);
    struct stat info {};
    return saver > 0 && hasEnded(saver) &&
           ::fstatat(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

void removeStaleTemporaries(const std::string& folderPath, int folder, const std::string& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folderPath.c_str()), ::closedir);
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing.get()))
        if (isStaleTemporary(folder, entry->d_name, name))
            ::unlinkat(folder, entry->d_name, 0);
}

// Another owner may be given only by root, another group only by one of its members; what
// the system refuses stays the saving user's.
void keepOwner(int fd, const struct stat& old) {
    [[maybe_unused]] const bool kept =
        ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, uid_t(-1), old.st_gid) == 0;
}

// The new file beside the one it replaces; it is removed unless it took that one's place.
class Temporary {
public:
    explicit Temporary(int folder) : folder(folder) {}
    ~Temporary() {
        if (!name.empty())
            ::unlinkat(folder, name.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Never follows a link and never opens a file that is there already; 0 or errno.
    int create(const std::string& target, mode_t mode) {
        for (int attempt = 0; attempt < mostAttempts; ++attempt) {
            const std::string candidate = temporaryName(target, ::getpid(), attempt);
            fd.reset(::openat(folder, candidate.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (fd.valid()) {
                name = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return errno;
            bytes.remove_prefix(size_t(std::max<ssize_t>(written, 0)));
        }
        return 0;
    }

    // Set last: a write by anyone but root clears the set-user-ID and set-group-ID bits.
    int keepPermissions(const struct stat& old) {
        keepOwner(fd.get(), old);
        return ::fchmod(fd.get(), old.st_mode & 07777) == 0 ? 0 : errno;
    }

    int takePlaceOf(const std::string& target) {
        if (::fsync(fd.get()) != 0)
            return errno;
        if (const int error = fd.close())
            return error;
        if (::renameat(folder, name.c_str(), folder, target.c_str()) != 0)
            return errno;
        name.clear();
        return 0;
    }

private:
    int folder;
    std::string name;
    Descriptor fd;
};

// A new file is made with 0666 for the system to apply the umask and the folder's default
// permissions; a replacing one gets the old file's permissions only once it is written.
int writeAndRename(int folder, const std::string& name, const struct stat* old,
                   std::string_view bytes) {
    Temporary temporary(folder);
    int error = temporary.create(name, old ? 0600 : 0666);
    if (!error)
        error = temporary.write(bytes);
    if (!error && old)
        error = temporary.keepPermissions(*old);
    if (!error)
        error = temporary.takePlaceOf(name);
    if (!error && ::fsync(folder) != 0)
        error = errno;
    return error;
}

std::string replaceIn(const std::string& folderPath, int folder, const std::string& name,
                      std::string_view bytes) {
    struct stat old {};
    const bool exists = ::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return reasonOf(errno);
    if (exists)
        if (std::string refusal = refusalOf(folder, name, old); !refusal.empty())
            return refusal;
    removeStaleTemporaries(folderPath, folder, name);
    return reasonOf(writeAndRename(folder, name, exists ? &old : nullptr, bytes));
}

} // namespace

std::string temporaryName(const std::string& name, pid_t pid, int attempt) {
    return temporaryPrefix(name) + std::to_string(pid) + "-" + std::to_string(attempt) +
           std::string(temporarySuffix);
}

std::string replaceFile(const std::string& path, std::string_view bytes) {
    std::string target = path;
    if (const int error = followLinks(target))
        return reasonOf(error);
    const std::string folderPath = folderOf(target).empty() ? "." : folderOf(target);
    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return reasonOf(errno);
    return replaceIn(folderPath, folder.get(), nameOf(target), bytes);
}
