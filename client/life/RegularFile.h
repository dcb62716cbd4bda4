#pragma once

#include "core/String.h"

#include <cstdint>
#include <iosfwd>

// What the path names when it exists but is no regular file ("a folder", "a pipe", "a
// device", "a socket"): reading a folder fails and opening a pipe waits for a writer forever,
// so readers refuse such paths before they open them. Null for a regular file and for a
// path that does not exist.
const char* specialFileKind(const String& path);

// The most a game file or a pattern file may hold, so that reading one ends within about 0.2 s:
// a set of maxGames games that each fill the 40 × 40 board takes 2.5 MB, the largest Life
// pattern of Golly's collection 229 kB; the rest leaves room for cells repeated or off the
// board, as other programs may write them.
constexpr uintmax_t maxFileBytes = uintmax_t{16} << 20;

// "16 MB", the bound as messages name it.
String maxFileSize();

// Whether the file at the path holds more than maxFileBytes.
bool isTooLarge(const String& path);

// Skips a UTF-8 byte order mark where the stream stands, which some editors write at the
// start of every text.
void skipByteOrderMark(std::istream& in);
