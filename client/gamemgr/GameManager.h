#pragma once

#include "client/gamemgr/FileChooser.h"
#include "client/life/Board.h"
#include "client/life/GameFile.h"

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

// What opening a file as Open... does gave.
struct OpenedFile {
    // The set was replaced by the games of a game file, all of them or those read before an
    // error.
    bool setReplaced = false;
    // The game to show: the game file's first, or the imported pattern; null when the file was
    // refused or stopped with an error.
    const GameL* game = nullptr;
};

// Opens the file as the Game Manager's Open... does once the player has chosen it: a Life
// pattern (by its extension) is imported as a new game at the front of the set, asking the
// player first when only part of it fits on a board of boardSize cells a side; any other file
// is read as a game file in place of the set, and becomes the set's file when all of it was
// read. Refusals and notes are shown through ShowMessage, every step logged to log.
OpenedFile openGameOrPattern(const String& path, int32_t boardSize, std::ostream& log);

// Puts a new game made from the game at the front of the set, which is then changed.
void addToGameSet(const Game& game);

// Each shows its message and answers true when the set holds a game of that name, or holds
// maxGames games, and so takes no game of that name, or none.
bool refuseTakenName(const String& name);
bool refuseFullSet();
