#include "client/gamemgr/GameManager.h"

#include "client/gamemgr/CGameMgr.h"
#include "client/life/PatternFile.h"
#include "korvi/Messenger.h"

#include <ostream>

#include <QApplication>

namespace {

const char* const gameExists =
    "The game already exists.\nPlease type a different name or delete it in the list";

String fullSet() {
    return "The game set holds " + String(maxGames) +
           " games, the most a game file may hold. Delete a game first.";
}

void refusePattern(const String& path, const String& why, std::ostream& log) {
    log << "Pattern file '" << path << "' not imported: " << why << "\n";
    ShowMessage(MsgKind::Error, "The pattern file '" + path + "' was not imported.\n" + why);
}

void logImport(const String& path, const PatternImport& imported, std::ostream& log) {
    log << "Pattern file '" << path << "' imported as game " << imported.game.name << "\n";
    if (imported.droppedCells > 0)
        log << "Cells of " << imported.game.name
            << " dropped outside the board: " << imported.droppedCells << "\n";
}

// Asks the player whether to import the part of a pattern that fits on the board; true when
// all of it fits.
bool agreesToPart(const PatternImport& imported, int32_t boardSize, std::ostream& log) {
    const String question = partImportQuestion(imported, boardSize);
    if (question.Length() == 0 || ShowMessage(MsgKind::Question, question) == MsgAnswer::Yes)
        return true;
    log << "Pattern " << imported.game.name << " not imported: the player declined its part\n";
    return false;
}

OpenedFile importPattern(const String& path, int32_t boardSize, std::ostream& log) {
    const PatternImport imported = ImportPattern(path, boardSize);
    if (!imported.ok()) {
        refusePattern(path, imported.message, log);
        return {};
    }
    if (refuseTakenName(imported.game.name) || refuseFullSet() ||
        !agreesToPart(imported, boardSize, log))
        return {};
    logImport(path, imported, log);
    addToGameSet(imported.game);
    return {false, gameSet.Find(imported.game.name)};
}

// The set holds the file's games newest first: the file's first game is its last.
const GameL* firstOfFile() {
    ListData* last = nullptr;
    for (ListData* element : gameSet)
        last = element;
    return last ? &gameOf(last) : nullptr;
}

// The set is saved back to the file only when all of it was read: a save over a file that
// is no game file, or whose reading stopped early or left cells out, would destroy what it
// holds.
OpenedFile openGameFile(const String& path, int32_t boardSize, std::ostream& log) {
    const GameFileOutcome outcome = ReadGameFile(path, gameSet, boardSize, log);
    const bool whole = outcome.ok() && outcome.cellsLeftOut.Length() == 0;
    if (outcome.setReplaced) {
        gameSetModified = false;
        gameFilePath = whole ? path : String();
    }
    if (!outcome.ok())
        ShowMessage(MsgKind::Error, outcome.message);
    else if (!whole)
        ShowMessage(MsgKind::Information, outcome.cellsLeftOut);
    return {outcome.setReplaced, outcome.ok() ? firstOfFile() : nullptr};
}

} // namespace

FileChooser& fileDialogs() {
    static FileDialogs dialogs;
    return dialogs;
}

bool runGameManager(Board& board, Game& current, std::ostream& log, FileChooser& files) {
    board.Store(current);
    CGameMgr manager(current, board.size(), files, log, QApplication::activeModalWidget());
    if (manager.exec() != QDialog::Accepted)
        return false;
    board.Wipe();
    board.Load(current, VX{0, 0});
    return true;
}

// A failed save forgets the path, so that the next one asks where to save rather than fail
// the same way again.
bool saveGameSet(QWidget& parent, std::ostream& log, FileChooser& files) {
    if (gameFilePath.Length() == 0)
        gameFilePath = files.savePath(parent);
    if (gameFilePath.Length() == 0)
        return false;
    const GameFileOutcome outcome = WriteGameFile(gameSet, gameFilePath, log);
    if (!outcome.ok()) {
        gameFilePath = String();
        ShowMessage(MsgKind::Error, outcome.message);
        return false;
    }
    gameSetModified = false;
    return true;
}

bool mayQuitWithGames(QWidget& parent, std::ostream& log, FileChooser& files) {
    if (!gameSetModified)
        return true;
    switch (ShowMessage(MsgKind::Question, "Save the changed games?")) {
    case MsgAnswer::Yes:
        return saveGameSet(parent, log, files);
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

OpenedFile openGameOrPattern(const String& path, int32_t boardSize, std::ostream& log) {
    return IsPatternPath(path) ? importPattern(path, boardSize, log)
                               : openGameFile(path, boardSize, log);
}

void addToGameSet(const Game& game) {
    gameSet.Add(game);
    gameSetModified = true;
}

bool refuseTakenName(const String& name) {
    if (!gameSet.Find(name))
        return false;
    ShowMessage(MsgKind::Error, gameExists);
    return true;
}

bool refuseFullSet() {
    if (gameSet.Count() < maxGames)
        return false;
    ShowMessage(MsgKind::Error, fullSet());
    return true;
}
