#pragma once

#include "client/life/Board.h"
#include "client/life/GameReading.h"

#include <cstdint>
#include <iosfwd>

// A game that can be an element of a list, which owns it. Made from a game, it copies the
// name and shares the cells until one of the two changes its list.
class GameL : public ListData, public Game {
public:
    explicit GameL(const Game& game) : Game(game) {}
    bool Owned() const override { return true; }
    ListData* Copy() const override { return new GameL(*this); }
};

// The games of a game file; it holds GameL elements only, the newest first.
class GameSet : public List {
public:
    // Puts a new GameL made from the game at the front.
    void Add(const Game& game);
    // The first game of that name, or null.
    GameL* Find(const String& name) const;
    // The first game named from is named to; false when there is none.
    bool Rename(const String& from, const String& to);
    // Removes and destroys the first game of that name; false when there is none.
    bool Remove(const String& name);
};

// The game a game set's element holds.
GameL& gameOf(ListData* element);

// The game set of the open game file and that file's path; they live until the program ends.
extern GameSet gameSet;
extern String gameFilePath;
// Whether the set holds changes that no file has: the Game Manager asks to save them before
// it replaces the set, also when they were made while it showed before.
extern bool gameSetModified;

// The most games a game file may hold: more than Golly's whole collection of Life patterns
// (141), and each game may take a board of cells, so that a set of games that each fill the
// 40 × 40 board takes 27 MB and opens in about 0.1 s.
constexpr int maxGames = 250;

// The outcome of reading or saving a game file. A message, for the player with the error
// icon, tells what went wrong; an empty one that everything went well.
struct GameFileOutcome {
    bool ok() const { return message.Length() == 0; }

    // Reading only: the set was emptied and holds the games read (all of the file's when ok).
    bool setReplaced = false;
    String message;
    // Reading only: a note for the player with the information icon when cells of the
    // file's games were left out, since they lie off the board or repeat a cell.
    String cellsLeftOut{};
};

// The message for a file that is not a game file or stops in the middle.
extern const char* const invalidGameFile;

// One record: "Game", a blank, the name as length:characters, then a blank and x j y for
// each cell in list order, and a line end.
void WriteGame(const Game& game, std::ostream& out);

// Replaces the set by the games of the file, newest first, unless the file does not begin
// with the word "Game"; a record without a name, a zero byte or a record beyond maxGames
// stops the reading and keeps the games read before it. A folder, a pipe or a file larger
// than maxFileBytes is refused before it is opened; a UTF-8 byte order mark at the start is
// skipped. Every step is logged.
GameFileOutcome ReadGameFile(const String& path, GameSet& set, int32_t boardSize,
                             std::ostream& log);

// Writes the set's games in list order in the place of the file at the path, the way
// replaceFile does, so a failed save keeps the old file. A failure is logged and told.
GameFileOutcome WriteGameFile(const GameSet& set, const String& path, std::ostream& log);
