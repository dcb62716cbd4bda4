#pragma once

#include "client/life/Board.h"

// The Life game: the application "lifeapp", whose handlers answer the picks of the window
// that lifeapp.kvm draws. The board and the current game are the game's state that the Game
// Manager works on too.

// The 40 × 40 board.
extern Board lifeBoard;
// The pattern Reset returns to; Step keeps the board in it at generation 0.
extern Game currentGame;

// Shows the board when it changed, the information line and the menu at rest (or on the run
// going on), and ends shift mode. The statements run when the response pass ends.
void Refresh();

// The file the game begins with, opened as the Game Manager's Open... opens it once the game's
// script has run: a game file's first game, or the imported pattern, becomes the current game
// on the board; a file refused or read with an error leaves the board empty. Empty: none.
void BeginWithFile(const String& path);
