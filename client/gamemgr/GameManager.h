#pragma once

#include "client/gamemgr/FileChooser.h"
#include "client/life/Board.h"

#include <iosfwd>

// The toolkit's file dialogs, for the Game Managers of the program.
FileChooser& fileDialogs();

// The Life game's "Games" command. Stores the board into the current game, then runs the
// Game Manager modally over the active modal window on the game set and its file. Answers
// true when the player leaves it with OK: the board has then been wiped and the current
// game, which may now be the one chosen in the list, loaded at generation 0, and the caller
// shows the board again. Answers false for Cancel, with the board as it was. Either way the
// game set, its file path and the current game's name keep what the player did. Each file
// read or written is logged to log; messages go through ShowMessage. Needs a QApplication.
bool runGameManager(Board& board, Game& current, std::ostream& log,
                    FileChooser& files = fileDialogs());
