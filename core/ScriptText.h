#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A script file's first line begins with these words.
inline constexpr std::string_view scriptHeader = "Korvi script file";

// A line of a script and its number, from 1.
struct ScriptLine {
    std::string text;
    int64_t number;
};

// What a script file holds, as every program and fuzz target reads it. The first line is the
// header when it begins with scriptHeader; every other line ended by a line feed is one
// request, as it stands (a carriage return before the line feed stays in it). What follows the
// last line feed is kept apart: some programs do not run an unfinished last line. A request
// cannot hold a zero byte, so a text that holds one is not read at all: zeroByteLine says
// where it stands, and the rest is empty.
struct ScriptText {
    bool header = false;
    std::vector<ScriptLine> lines; // ended by a line feed, the header left out
    std::optional<ScriptLine> unfinished;
    int64_t zeroByteLine = 0; // 0: none

    // The lines and then the unfinished one: every request, for a reader that runs them all.
    std::vector<ScriptLine> everyLine() const;
};

ScriptText readScript(std::string_view bytes);
