#pragma once

#include "core/String.h"

// Hands the statements of an engine script file to the administrator's engine and has them
// run at once. The file's first line begins with "Korvi script file"; every further line
// ended by a line feed is a statement. A file that is none, and statements the engine
// refuses, are told to the user. Needs an initiated administrator.
void LoadScript(const String& path);
