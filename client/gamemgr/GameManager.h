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

// Saves the game set in its file, asking for one over parent when it has none. A failed save
// is shown, and forgets the file so that the next save asks; answers whether the set was
// saved.
bool saveGameSet(QWidget& parent, std::ostream& log, FileChooser& files = fileDialogs());

// Asked before the program ends: with changes not saved, "Save the changed games?". Yes saves
// (asking for a file over parent when the set has none) and answers whether the games were
// saved, No answers true and Cancel false; true when nothing changed.
bool mayQuitWithGames(QWidget& parent, std::ostream& log, FileChooser& files = fileDialogs());
