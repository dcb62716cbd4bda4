/*
 * Cuts the bytes of a script into numbered lines, front to back, once a check for zero bytes has
 * let them through.
 */
#include "core/ScriptText.h"

#include "core/Bytes.h"

namespace {

// The first line is the header only once its line end shows that it is a line.
bool isHeader(const ScriptLine& line) {
    return line.number == 1 && line.text.starts_with(scriptHeader);
}

} // namespace

std::vector<ScriptLine> ScriptText::everyLine() const {
    std::vector<ScriptLine> every = lines;
    if (unfinished)
        every.push_back(*unfinished);
    return every;
}

ScriptText readScript(std::string_view bytes) {
    ScriptText script;
    script.zeroByteLine = zeroByteLine(bytes);
    if (script.zeroByteLine != 0)
        return script;
    int64_t number = 1;
    for (size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n')) {
        ScriptLine line{std::string(bytes.substr(0, end)), number++};
        bytes.remove_prefix(end + 1);
        if (isHeader(line))
            script.header = true;
        else
            script.lines.push_back(std::move(line));
    }
    if (!bytes.empty())
        script.unfinished = ScriptLine{std::string(bytes), number};
    return script;
}
