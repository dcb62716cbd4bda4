#include "tools/korvi/ScriptLines.h"

#include <istream>

namespace {
const std::string scriptHeader = "Korvi script file";
}

std::vector<std::string> scriptLines(std::istream& in) {
    std::vector<std::string> lines;
    std::string line;
    for (bool first = true; std::getline(in, line); first = false)
        if (!(first && line.rfind(scriptHeader, 0) == 0))
            lines.push_back(line);
    return lines;
}
