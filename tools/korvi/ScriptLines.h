#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The requests of a script: its lines, one request each, but for a first line beginning with
// the script header "Korvi script file".
std::vector<std::string> scriptLines(std::istream& in);
