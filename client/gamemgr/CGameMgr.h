#pragma once

#include "client/life/Board.h"
#include "core/String.h"

#include <cstdint>
#include <iosfwd>

#include <QDialog>

class FileChooser;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QString;

// The Game Manager, a modal dialog over the game set (gameSet) and its file (gameFilePath).
// The player adds the current game to the set under a new name, renames and deletes games,
// empties the set, opens a game file or imports a Life pattern as a new game, saves the set,
// and with OK makes the game selected in the list the current game (Enter in the Name field
// adds the name typed there, or renames the selected game to it). New and Open... ask to
// save a changed set first; a save that is cancelled or fails stops them, and a failed save
// is shown and leaves the set changed. The set, its path and the current game's name keep
// what the player did, whichever way the dialog ends.
class CGameMgr : public QDialog {
    Q_OBJECT

public:
    // Patterns are imported onto a board of boardSize cells a side; every file read or
    // written is logged to log.
    CGameMgr(Game& current, int32_t boardSize, FileChooser& files, std::ostream& log,
             QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void initialise();

    // The exchange between selection and name and the list and the Name field.
    void readControls();
    void writeControls();
    QListWidgetItem* lineFor(const String& text) const;
    void listGames();
    void addLine(const String& text);
    void removeSelectedLine();
    void focusName();
    void enableButtons(bool add, bool rename, bool remove);
    void selectedState();
    void followSelection();

    void onNameEdited(const QString& text);
    void onSelectionChanged();
    void onAdd();
    void onRename();
    void onDelete();
    void onNew();
    void onOpen();
    void onSave();
    void onOk();

    // Lists the game just put at the front of the set and selects it.
    void showAdded(const String& added);
    // Answers whether the caller may replace the set: it holds no changes, the player does
    // not want them, or they were saved.
    bool askToSave();
    bool save();
    void openFile(const String& path);

    // The text of the selected list line, and of the Name field.
    String selection;
    String name;
    Game& current;
    int32_t boardSize;
    FileChooser& files;
    std::ostream& log;
    QListWidget* list = nullptr;
    QLineEdit* nameField = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* renameButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QLabel* hint = nullptr;
};
