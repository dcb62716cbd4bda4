#pragma once

#include <optional>

// `korvi --show ...` is korvi-show's work. When --show is among the arguments, this process
// becomes korvi-show with the other arguments and the call does not return; it answers an
// exit status only when korvi-show cannot be started, and nothing without --show.
std::optional<int> handOffToShow(int argc, char* argv[]);
