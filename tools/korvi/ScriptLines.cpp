#include "tools/korvi/ScriptLines.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

const std::string scriptHeader = "Korvi script file";

// The requests, or none with the message that says where the zero byte stands.
std::optional<std::vector<ScriptLine>> requestsOf(const ScriptText& script, const std::string& path,
                                                  std::ostream& err) {
    if (script.zeroByteLine == 0)
        return script.lines;
    err << "korvi: script '" << path << "' holds a zero byte on line " << script.zeroByteLine
        << "\n";
    return std::nullopt;
}

} // namespace

ScriptText scriptLines(std::istream& in) {
    ScriptText script;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.find('\0') != std::string::npos) {
            script.zeroByteLine = number;
            break;
        }
        if (!(number == 1 && text.rfind(scriptHeader, 0) == 0))
            script.lines.push_back({text, number});
    }
    return script;
}

std::optional<std::vector<ScriptLine>> readScriptFile(const std::string& path, std::ostream& err) {
    if (path == "-")
        return requestsOf(scriptLines(std::cin), path, err);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        err << "korvi: script '" << path << "' is not a regular file\n";
        return std::nullopt;
    }
    std::ifstream file(path);
    ScriptText script;
    if (file)
        script = scriptLines(file);
    if (file.is_open() && !file.bad())
        return requestsOf(script, path, err);
    err << "korvi: cannot read script '" << path << "'\n";
    return std::nullopt;
}
