/*
 * Reads a script whole, from standard input or a regular file, and passes either through
 * requestsOf, so the zero byte check and the split into requests are the same for both.
 */
#include "tools/korvi/ScriptLines.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

std::string bytesOf(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The requests, or none with the message that says where the zero byte stands.
std::optional<std::vector<ScriptLine>> requestsOf(const std::string& bytes, const std::string& path,
                                                  std::ostream& err) {
    const ScriptText script = readScript(bytes);
    if (script.zeroByteLine == 0)
        return script.everyLine();
    err << "korvi: script '" << path << "' holds a zero byte on line " << script.zeroByteLine
        << "\n";
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ScriptLine>> readScriptFile(const std::string& path, std::ostream& err) {
    if (path == "-")
        return requestsOf(bytesOf(std::cin), path, err);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing path passes this test and fails at the open below; status reports through error
    // instead of throwing.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        err << "korvi: script '" << path << "' is not a regular file\n";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes = file ? bytesOf(file) : std::string();
    // A file that did not open leaves bytes empty too, so is_open is what tells it from an empty
    // script.
    if (file.is_open() && !file.bad())
        return requestsOf(bytes, path, err);
    err << "korvi: cannot read script '" << path << "'\n";
    return std::nullopt;
}
