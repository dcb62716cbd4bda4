/*
 * Replaces the running process with korvi-show through execv when --show is given. The arguments
 * are copied without it, and a copy as long as argc means it was absent.
 */
#include "tools/korvi/ShowHandOff.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Beside korvi in the build tree, in the library folder of an installed korvi.
fs::path showProgram() {
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = here / "korvi-show";
    return fs::exists(beside) ? beside : here / ".." / "libexec" / "korvi" / "korvi-show";
}

} // namespace

std::optional<int> handOffToShow(int argc, char* argv[]) {
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--show") != 0)
            args.push_back(argv[i]);
    if (static_cast<int>(args.size()) == argc)
        return std::nullopt;
    // execv needs a null pointer at the end. It is added after the comparison with argc, since
    // 'korvi --show a' would otherwise count 3 of 3.
    args.push_back(nullptr);
    const std::string program = showProgram().string();
    execv(program.c_str(), args.data());
    std::cerr << "korvi: cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 2;
}
