#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bytes from outside, as a message or a log line shows them: printable text and whole UTF-8
// characters stay, a backslash doubles, tab, line feed and carriage return become \t, \n and
// \r, and every other control byte or byte that begins no character of UTF-8 becomes \xHH.
// A message box or a terminal shown the raw bytes would lose the rest of the text at a zero
// byte, or act on control sequences.
std::string shownBytes(std::string_view bytes);

// The line, counted from 1, on which the first zero byte stands; 0 when there is none.
int64_t zeroByteLine(std::string_view bytes);
