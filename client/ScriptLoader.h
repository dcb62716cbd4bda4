#pragma once

#include "core/String.h"

// Hands the statements of an engine script file, read by readScript, to the administrator's
// engine and has them run at once. The file's first line must be the header; every further
// line ended by a line feed is a statement. A file that is no script, a last line without its
// line end, which is not run, and statements the engine refuses are told to the user. Needs
// an initiated administrator.
void LoadScript(const String& path);
