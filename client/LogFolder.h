#pragma once

#include <cstddef>

// Where KorviClient's log and its engine's log go. They belong in the working folder; when
// they cannot be written there (a program started from a desktop menu may work in a folder it
// cannot write), the program moves into the user's state folder and writes them there. The
// engine opens its log as soon as it is loaded, before main: these run before the C++ runtime
// is set up, so they allocate nothing and throw nothing.

// Writes into folder, of size bytes, XDG_STATE_HOME/korvi when xdgStateHome is an absolute
// path, else HOME/.local/state/korvi when home is one. False, with folder empty, when neither
// is or the result does not fit.
bool stateLogFolder(const char* xdgStateHome, const char* home, char* folder, std::size_t size);

// Whether both logs can be written in the working folder; a missing one is created empty.
bool logsWritableHere();

// Moves into the state folder, made when missing, when the logs cannot be written here; the
// environment is the program's, as main receives it (the C library's is not set up yet).
// Answers whether the logs can be written where the program now works; when not, it stays
// where it is and the logs are dropped.
bool moveToLogFolderIfNeeded(char** environment);
