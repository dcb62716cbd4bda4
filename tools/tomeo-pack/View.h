#pragma once

#include <string>
#include <vector>

// tomeo-pack view FILE [MARK]: shows a help file in the help windows as a reader sees it,
// on topic MARK (the first topic without one, the index for "Index"), until the last window
// closes. Answers the exit status: 2 without a display or for a mark no topic has, 1 when the
// file is refused.
int viewHelp(const std::vector<std::string>& args);
