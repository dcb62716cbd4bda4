#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// A request of a script and the number of its line, from 1.
struct ScriptLine {
    std::string text;
    int number;
};

// The requests of a script: its lines, one request each, but for a first line beginning with
// the script header "Korvi script file". A request cannot hold a zero byte, so the reading
// stops at the first line that does and tells its number.
struct ScriptText {
    std::vector<ScriptLine> lines;
    int zeroByteLine = 0; // none
};
ScriptText scriptLines(std::istream& in);

// The requests of the script at path ("-" for standard input); none, and a message on err,
// when it is not a regular file or cannot be read: a folder reads as nothing, a device may
// never end.
std::optional<std::vector<ScriptLine>> readScriptFile(const std::string& path, std::ostream& err);
