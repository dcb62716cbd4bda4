#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Where KorviClient's log and its engine's log go. They belong in the working folder; when
// they cannot be written there (a program started from a desktop menu may work in a folder it
// cannot write), they go to the user's state folder. Only the logs move: the program goes on
// working, finding its scripts and opening its file dialogs, where it was started.

// Writes into folder, of size bytes, XDG_STATE_HOME/korvi when xdgStateHome is an absolute
// path, else HOME/.local/state/korvi when home is one. False, with folder empty, when neither
// is or the result does not fit.
bool stateLogFolder(const char* xdgStateHome, const char* home, char* folder, std::size_t size);

// Whether both logs can be written in the folder, "" being the working folder; a missing one
// is created empty.
bool logsWritableIn(const std::string& folder);

// The folder for both logs: "" for the working folder, else the state folder, made private
// when missing. None, said on the standard error, when no folder can take them.
std::optional<std::string> chooseLogFolder(const char* xdgStateHome, const char* home);

// Has both logs opened, created empty, in the folder; without one they are dropped.
void openLogsIn(const std::optional<std::string>& folder);
