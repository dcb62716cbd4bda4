#pragma once

#include "korvi/platform_export.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

// Where a program's logs go. They belong in the working folder; when they cannot be written
// there (a program started from a desktop menu may work in a folder it cannot write), they go
// to the user's state folder. Only the logs move: the program goes on working, finding its
// scripts and opening its file dialogs, where it was started.

// Writes into folder, of size bytes, XDG_STATE_HOME/korvi when xdgStateHome is an absolute
// path, else HOME/.local/state/korvi when home is one. False, with folder empty, when neither
// is or the result does not fit.
KORVI_PLATFORM_EXPORT bool stateLogFolder(const char* xdgStateHome, const char* home, char* folder,
                                          std::size_t size);

// Whether every log of these names can be written in the folder, "" being the working
// folder; a missing one is created empty.
KORVI_PLATFORM_EXPORT bool logsWritableIn(const std::string& folder,
                                          std::span<const char* const> logNames);

// The folder for the logs: "" for the working folder, else the state folder, made private
// (with the folders above it that were missing) when missing. None when no folder can take
// them.
KORVI_PLATFORM_EXPORT std::optional<std::string>
chooseLogFolder(std::span<const char* const> logNames, const char* xdgStateHome, const char* home);
