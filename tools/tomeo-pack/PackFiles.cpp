#include "PackFiles.h"

#include "korvi/Tomeo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

// The permissions a new file gets, for a target that does not exist yet.
fs::perms newFilePermissions() {
    const mode_t mask = umask(0);
    umask(mask);
    return fs::perms(0666 & ~mask);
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

TempFile::TempFile(const std::string& folder) {
    std::string pattern = (fs::path(folder) / ".tomeo-pack-XXXXXX").string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return;
    close(descriptor);
    name = pattern;
}

TempFile::~TempFile() {
    if (created())
        std::remove(name.c_str());
}

bool TempFile::write(const std::string& bytes) {
    std::ofstream out(name, std::ios::out | std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return !out.fail();
}

bool TempFile::writeScrambled(const std::string& plain) {
    if (!created() || !write(plain))
        return false;
    memFile file(name.c_str());
    file.readFile();
    if (!file.Buffer())
        return false;
    file.Cipher();
    return write(std::string(file.Buffer(), size_t(file.Length())));
}

bool TempFile::replace(const std::string& target) {
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    fs::permissions(name, fs::exists(old) ? old.permissions() : newFilePermissions(), error);
    fs::rename(name, target, error);
    if (error)
        return false;
    name.clear();
    return true;
}
