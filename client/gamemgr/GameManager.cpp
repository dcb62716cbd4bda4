#include "client/gamemgr/GameManager.h"

#include "client/gamemgr/CGameMgr.h"
#include "client/life/GameFile.h"
#include "korvi/Messenger.h"

#include <QApplication>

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
