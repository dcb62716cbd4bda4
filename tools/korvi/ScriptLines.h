#pragma once

#include "core/ScriptText.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The requests of the script at path ("-" for standard input), read by readScript: every line
// but the header, the unfinished last one too. None, and a message on err, when it holds a
// zero byte, is not a regular file or cannot be read: a folder reads as nothing, a device may
// never end.
std::optional<std::vector<ScriptLine>> readScriptFile(const std::string& path, std::ostream& err);
