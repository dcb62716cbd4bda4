#pragma once

#include "core/String.h"

// What the path names when it exists but is no regular file ("a folder", "a pipe", "a
// device", "a socket"): reading a folder fails and opening a pipe waits for a writer forever,
// so readers refuse such paths before they open them. Null for a regular file and for a
// path that does not exist.
const char* specialFileKind(const String& path);
