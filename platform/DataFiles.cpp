#include "korvi/DataFiles.h"

#include <dlfcn.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Any address inside this library tells the loader which file it came from.
const char libraryAnchor = 0;

// Empty when the loader cannot tell where this library lives.
String installedDataFolder() {
    Dl_info library{};
    if (dladdr(&libraryAnchor, &library) == 0 || library.dli_fname == nullptr)
        return String();
    const fs::path folder = fs::path(library.dli_fname).parent_path() / KORVI_DATA_FROM_LIBDIR;
    return folder.lexically_normal().c_str();
}

bool foundHere(const fs::path& path) {
    std::error_code unreadable;
    return fs::exists(path, unreadable);
}

} // namespace

String FindDataFile(const String& name, const String& installedFolder) {
    const fs::path path(name.c_str());
    if (name.IsBlank() || path.is_absolute() || installedFolder.IsBlank() || foundHere(path))
        return name;
    const fs::path installed = fs::path(installedFolder.c_str()) / path;
    std::error_code unreadable;
    return fs::is_regular_file(installed, unreadable) ? String(installed.c_str()) : name;
}

String FindDataFile(const String& name) {
    return FindDataFile(name, installedDataFolder());
}
