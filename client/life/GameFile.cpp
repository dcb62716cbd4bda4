#include "client/life/GameFile.h"

#include "client/life/RegularFile.h"
#include "saving/ReplaceFile.h"

#include <cassert>
#include <fstream>
#include <sstream>
#include <string>

GameSet gameSet;
String gameFilePath;
bool gameSetModified = false;

const char* const invalidGameFile = "This file is not a game file or contains invalid cells.";

namespace {

GameFileOutcome failure(const String& message) {
    return GameFileOutcome{false, message};
}

// Reads records until one has no name or the file ends; answers the message for the first.
String readRecords(std::istream& in, GameSet& set, std::ostream& log) {
    for (;;) {
        const Game game = ReadGame(in);
        if (game.name.Length() == 0) {
            log << "Error in game file\n";
            return invalidGameFile;
        }
        set.Add(game);
        log << "Game " << game.name << " added to gameset\n";
        if (in.eof()) {
            log << "End of game file\n";
            return String();
        }
    }
}

} // namespace

GameL& gameOf(ListData* element) {
    assert(dynamic_cast<GameL*>(element) != nullptr);
    return *static_cast<GameL*>(element);
}

void GameSet::Add(const Game& game) {
    Prepend(new GameL(game));
}

GameL* GameSet::Find(const String& name) const {
    for (ListData* element : *this)
        if (gameOf(element).name == name)
            return &gameOf(element);
    return nullptr;
}

bool GameSet::Rename(const String& from, const String& to) {
    Unique(); // the game must not change in another list that shares this one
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

Game ReadGame(std::istream& in) {
    Game game;
    game.name = String::Read(in);
    if (in.fail()) {
        game.name = String();
        return game;
    }
    std::string word;
    while (in >> word && word != "Game")
        game.cells.Prepend(new ValElem<VX>(readVX(word.c_str())));
    return game;
}

GameFileOutcome ReadGameFile(const String& path, GameSet& set, std::ostream& log) {
    if (const char* kind = specialFileKind(path)) {
        log << "Game file '" << path << "' not opened: it is " << kind << "\n";
        return failure(String("'") + path + "' is " + kind + ", not a game file.");
    }
    std::ifstream in(path.c_str(), std::ios::binary);
    log << "Game file '" << path << "' opened\n";
    std::string word;
    in >> word;
    if (word != "Game") {
        log << "Invalid game file '" << word << "'\n";
        return failure(invalidGameFile);
    }
    set.Unique();
    set.Clear();
    return GameFileOutcome{true, readRecords(in, set, log)};
}

GameFileOutcome WriteGameFile(const GameSet& set, const String& path, std::ostream& log) {
    log << "Saving games in file '" << path << "\n";
    std::ostringstream games;
    for (ListData* element : set)
        WriteGame(gameOf(element), games);
    const std::string reason = replaceFile(path.c_str(), games.str());
    if (reason.empty())
        return GameFileOutcome{};
    log << "Games not saved in file '" << path << "': " << reason << "\n";
    return failure(String("The games could not be saved in '") + path + "': " + reason.c_str() +
                   ".");
}
