#include "tools/korvi/ScriptLines.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
const std::string scriptHeader = "Korvi script file";
}

std::vector<ScriptLine> scriptLines(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
        if (!(number == 1 && text.rfind(scriptHeader, 0) == 0))
            lines.push_back({text, number});
    return lines;
}

std::optional<std::vector<ScriptLine>> readScriptFile(const std::string& path, std::ostream& err) {
    if (path == "-")
        return scriptLines(std::cin);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        err << "korvi: script '" << path << "' is not a regular file\n";
        return std::nullopt;
    }
    std::ifstream file(path);
    std::vector<ScriptLine> lines;
    if (file)
        lines = scriptLines(file);
    if (file.is_open() && !file.bad())
        return lines;
    err << "korvi: cannot read script '" << path << "'\n";
    return std::nullopt;
}
