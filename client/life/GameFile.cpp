/*
 * Keeps the game set in memory and moves it to and from a text file of records that each begin
 * with the word Game. Reading first refuses unsuitable files with the set untouched, then empties
 * the set and fills it record by record, so an error further on leaves the games read so far.
 * Writing builds the whole text before it hands it to replaceFile. Neither touches gameFilePath or
 * gameSetModified, which the callers must update from the outcome.
 */
#include "client/life/GameFile.h"

#include "client/life/RegularFile.h"
#include "client/life/Wording.h"
#include "core/Bytes.h"
#include "saving/ReplaceFile.h"

#include <cassert>
#include <fstream>
#include <sstream>
#include <string>

GameSet gameSet;
// Empty while the set has no file; saveGameSet then asks for one.
String gameFilePath;
bool gameSetModified = false;

const char* const invalidGameFile = "This file is not a game file or contains invalid cells.";

namespace {

// The false says that the set was not replaced, so this serves only failures that come before the
// set is cleared, and failed writes.
GameFileOutcome failure(const String& message) {
    return GameFileOutcome{false, message};
}

String quoted(const String& path) {
    return "'" + path + "'";
}

String zeroByteMessage(const String& path, const GameText& text) {
    return quoted(path) + " holds a zero byte on line " + String(int(text.zeroByteLine())) +
           ", which no game file does.";
}

String tooManyGames(const String& path) {
    const String most(maxGames);
    return quoted(path) + " holds more than " + most +
           " games, the most a game file may hold; the first " + most + " were read.";
}

// What stopped the reading of a record without a name.
String brokenRecord(const String& path, const GameText& text, std::ostream& log) {
    log << "Error in game file\n";
    return text.zeroByteLine() ? zeroByteMessage(path, text) : String(invalidGameFile);
}

void logGame(const GameRecord& record, std::ostream& log) {
    const std::string name = shownBytes(record.game.name.c_str());
    log << "Game " << name << " added to gameset\n";
    if (record.cellsLeftOut > 0)
        log << "Cells of " << name << " off the board or repeated: " << record.cellsLeftOut << "\n";
}

// The promise about Save holds because openGameFile clears gameFilePath whenever this text is not
// empty.
String cellsLeftOut(const String& path, int64_t cells, int32_t side) {
    return "The games of " + quoted(path) + " hold " + withThousands(cells) +
           " cells that lie off the " + boardName(side) +
           " board or repeat a cell; they were left out, and Save asks for a file so that " +
           quoted(path) + " keeps them.";
}

// Reads records until one has no name, the file ends or the set is full.
GameFileOutcome readRecords(const String& path, GameText& text, GameSet& set, int32_t side,
                            std::ostream& log) {
    // The set is already cleared here, so it counts as replaced even when the first record is
    // broken.
    GameFileOutcome outcome{true, String()};
    int64_t leftOut = 0;
    for (int games = 0;; ++games) {
        // Tested before the next record is read: a file of exactly maxGames games returns at its
        // end below, and only one with more text after them gets here.
        if (games == maxGames) {
            log << "More than " << maxGames << " games in game file\n";
            outcome.message = tooManyGames(path);
            return outcome;
        }
        const GameRecord record = ReadGame(text, side);
        if (record.game.name.Length() == 0) {
            outcome.message = brokenRecord(path, text, log);
            return outcome;
        }
        set.Add(record.game);
        leftOut += record.cellsLeftOut;
        logGame(record, log);
        // Cells left out are reported only when the file was read to its end; the other exits
        // carry an error message instead.
        if (text.atEnd()) {
            log << "End of game file\n";
            if (leftOut > 0)
                outcome.cellsLeftOut = cellsLeftOut(path, leftOut, side);
            return outcome;
        }
    }
}

} // namespace

// The cast is checked only in builds with assertions, so a GameSet must hold nothing but GameL
// elements.
GameL& gameOf(ListData* element) {
    assert(dynamic_cast<GameL*>(element) != nullptr);
    return *static_cast<GameL*>(element);
}

// Checks neither the name nor the number of games: importPattern asks refuseTakenName and
// refuseFullSet first, and readRecords counts for itself.
void GameSet::Add(const Game& game) {
    Prepend(new GameL(game));
}

// Searches from the front, so of two games with the same name the one added last is found. The
// pointer leads into the list and must not be kept once that game is removed.
GameL* GameSet::Find(const String& name) const {
    for (ListData* element : *this)
        if (gameOf(element).name == name)
            return &gameOf(element);
    return nullptr;
}

bool GameSet::Rename(const String& from, const String& to) {
    Unique(); // the game must not change in another list that shares this one
    // Looked up only after Unique, so that the pointer leads to this list's own element. Whether
    // the new name is taken is left to the caller.
    GameL* game = Find(from);
    if (game)
        game->name = to;
    return game != nullptr;
}

bool GameSet::Remove(const String& name) {
    for (List::EditIter at(*this); !at.AtEnd(); at.Step())
        if (gameOf(at.Current()).name == name) {
            at.Remove(true);
            return true;
        }
    return false;
}

void WriteGame(const Game& game, std::ostream& out) {
    out << "Game ";
    game.name.Write(out);
    for (const VX& cell : game.cells)
        out << ' ' << textOf(cell);
    out << '\n';
}

GameFileOutcome ReadGameFile(const String& path, GameSet& set, int32_t boardSize,
                             std::ostream& log) {
    if (const char* kind = specialFileKind(path)) {
        log << "Game file '" << path << "' not opened: it is " << kind << "\n";
        return failure(String("'") + path + "' is " + kind + ", not a game file.");
    }
    if (isTooLarge(path)) {
        log << "Game file '" << path << "' not opened: it is larger than " << maxFileSize() << "\n";
        return failure(quoted(path) + " is larger than " + maxFileSize() +
                       ", the most a game file may hold.");
    }
    std::ifstream in(path.c_str(), std::ios::binary);
    log << "Game file '" << path << "' opened\n";
    // A mark left in place would become part of the first word, which would then differ from Game.
    skipByteOrderMark(in);
    GameText text(in);
    const std::string_view word = text.word();
    if (text.zeroByteLine() || word != "Game") {
        log << "Invalid game file '" << shownBytes(word) << "'\n";
        return failure(text.zeroByteLine() ? zeroByteMessage(path, text) : invalidGameFile);
    }
    // Unique comes before Clear so that a list sharing these games keeps them.
    set.Unique();
    set.Clear();
    return readRecords(path, text, set, boardSize, log);
}

GameFileOutcome WriteGameFile(const GameSet& set, const String& path, std::ostream& log) {
    log << "Saving games in file '" << path << "\n";
    std::ostringstream games;
    for (ListData* element : set)
        WriteGame(gameOf(element), games);
    const std::string reason = replaceFile(path.c_str(), games.str());
    // An empty reason means that the file was written.
    if (reason.empty())
        return GameFileOutcome{};
    log << "Games not saved in file '" << path << "': " << reason << "\n";
    return failure(String("The games could not be saved in '") + path + "': " + reason.c_str() +
                   ".");
}
