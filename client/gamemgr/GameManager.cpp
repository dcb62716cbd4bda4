#include "client/gamemgr/GameManager.h"

#include "client/gamemgr/CGameMgr.h"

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
