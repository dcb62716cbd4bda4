#pragma once

#include <string>
#include <vector>

// What KorviClient's command line asks for once the toolkit has taken its own options: the
// file to begin with, if any, or why the line is wrong.
struct StartArguments {
    std::string file;
    std::string error;
};

// At most one file; an option other than the toolkit's is an error, unless it follows "--".
StartArguments readStartArguments(const std::vector<std::string>& args);
