#include "client/life/RegularFile.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct KindWord {
    fs::file_type type;
    const char* word;
};

constexpr KindWord kindWords[] = {
    {fs::file_type::directory, "a folder"}, {fs::file_type::fifo, "a pipe"},
    {fs::file_type::block, "a device"},     {fs::file_type::character, "a device"},
    {fs::file_type::socket, "a socket"},    {fs::file_type::unknown, "not a regular file"},
};

} // namespace

const char* specialFileKind(const String& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path.c_str(), error).type();
    for (const KindWord& kind : kindWords)
        if (kind.type == type)
            return kind.word;
    return nullptr;
}
