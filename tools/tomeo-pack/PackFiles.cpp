/*
 * Reads files through Tomeo's memFile, words the reason when that fails, and keeps a scrambled
 * help text in a memory file that can be opened by name. HelpFileInMemory writes through the same
 * name that path gives out, and the name holds only in this process while the object lives.
 */
#include "PackFiles.h"

#include "korvi/Tomeo.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Asks the file system afresh after a failed read; a cause none of the tests finds, such as a file
// without read permission, gets the last wording.
std::string whyUnreadable(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return "no such file";
    if (!fs::is_regular_file(status))
        return "not a regular file";
    if (fs::file_size(path, error) > uintmax_t(memFile::maxLength))
        return "larger than " + std::string(memFile::MaxSize().c_str()) + ", the most Tomeo reads";
    return "it cannot be read";
}

bool written(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a write error before the result is taken.
    return static_cast<bool>(file << bytes << std::flush);
}

} // namespace

bool readBytes(const std::string& path, std::string& bytes) {
    memFile file(path.c_str());
    file.readFile();
    if (!file.Buffer())
        return false;
    bytes.assign(file.Buffer(), size_t(file.Length()));
    return true;
}

std::string cannotRead(const std::string& path) {
    return "cannot read '" + path + "': " + whyUnreadable(path);
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

std::string scrambled(std::string bytes) {
    Scramble(bytes.data(), bytes.size());
    return bytes;
}

HelpFileInMemory::HelpFileInMemory(const std::string& plain)
    : descriptor(memfd_create("tomeo-pack", MFD_CLOEXEC)) {
    if (descriptor >= 0 && written(path(), scrambled(plain)))
        return;
    // Saved first, since close may change errno. The destructor does not run when a constructor
    // throws, so the descriptor is closed here.
    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    throw std::system_error(error, std::generic_category(), "cannot hold a help text in memory");
}

HelpFileInMemory::~HelpFileInMemory() {
    close(descriptor);
}

std::string HelpFileInMemory::path() const {
    return "/proc/self/fd/" + std::to_string(descriptor);
}
