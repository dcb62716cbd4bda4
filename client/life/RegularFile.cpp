/*
 * Examines a path before its file is opened, and the first bytes of a stream after. The filesystem
 * calls take an error_code, so a failure is not thrown; a size that cannot be read counts as not
 * too large.
 */
#include "client/life/RegularFile.h"

#include <filesystem>
#include <istream>
#include <string_view>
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

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

const char* specialFileKind(const String& path) {
    std::error_code error;
    // status follows symbolic links, so a link to a folder is a folder here.
    const fs::file_type type = fs::status(path.c_str(), error).type();
    for (const KindWord& kind : kindWords)
        if (kind.type == type)
            return kind.word;
    return nullptr;
}

String maxFileSize() {
    return String(int(maxFileBytes >> 20)) + " MB";
}

bool isTooLarge(const String& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path.c_str(), error);
    return !error && size > maxFileBytes;
}

void skipByteOrderMark(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    char mark[byteOrderMark.size()];
    if (in.read(mark, std::streamsize(sizeof mark)) &&
        std::string_view(mark, sizeof mark) == byteOrderMark)
        return;
    // Fewer than three bytes make read fail, and seekg needs that state cleared. Without a mark
    // the bytes read are given back.
    in.clear();
    in.seekg(start);
}
