/*
 * Gives a test a new folder under the system's temporary directory and writes and reads back files
 * byte for byte.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder of the test's own for the files it writes, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's in place, so it needs a string it may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "life-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() { std::filesystem::remove_all(folder); }
    // With a copy, the first destructor would delete files the other still uses.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name) const { return folder + "/" + name; }

    std::string write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at this statement's end, before the path is returned.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

private:
    std::string folder;
};

inline std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
