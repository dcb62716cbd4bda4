/*
 * Runs the dialog in which the user edits the set of games and chooses the current one. The
 * controls are made from a table and found again by their object names. A handler typically reads
 * the controls into selection and name, changes gameSet, then writes both back and sets the
 * buttons to match. Add, Rename, Delete, New and Open take effect at once and Cancel does not undo
 * them; OK only copies the selected game into current.
 */
#include "client/gamemgr/CGameMgr.h"

#include "client/gamemgr/FileChooser.h"
#include "client/gamemgr/GameManager.h"
#include "client/life/GameFile.h"
#include "korvi/Messenger.h"
#include "platform/DialogTemplate.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

namespace {

const char* const saveFirst =
    "The current game file has been modified.\nDo you want to save it first?";
// Game files hold names of at most this many bytes; a longer one would end the reading of
// the file at its record.
constexpr qsizetype maxNameBytes = String::maxReadLength;

class NameLength : public QValidator {
public:
    using QValidator::QValidator;
    // The limit is in bytes of the local encoding, not characters: in UTF-8 an "é" counts as two.
    // Invalid, unlike Intermediate, makes the field refuse the edit.
    State validate(QString& input, int&) const override {
        return input.toLocal8Bit().size() <= maxNameBytes ? Acceptable : Invalid;
    }
};

// A maker function for the controls table; the template's text is not used.
QWidget* nameEdit(QDialog& dialog, const QString&) {
    auto* field = new QLineEdit(&dialog);
    field->setValidator(new NameLength(field));
    return field;
}

QWidget* gameList(QDialog& dialog, const QString&) {
    auto* list = new QListWidget(&dialog);
    // Lines are placed by GameLine's operator<, so a row says nothing about when a game was added.
    list->setSortingEnabled(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

constexpr QSize templateSize(217, 175);

// In the template's order, which is also the order of the focus chain.
const TemplateControl controls[] = {
    {defaultButton, "OK", "ok", 155, 138, 50, 14},
    {pushButton, "Cancel", "cancel", 155, 157, 50, 14},
    {pushButton, "New", "new", 15, 20, 50, 15},
    {pushButton, "Open...", "open", 15, 40, 50, 15},
    {pushButton, "Save", "save", 15, 60, 50, 15},
    {groupBox, "Game files", "gameFiles", 5, 5, 75, 75},
    {gameList, "", "games", 110, 15, 95, 65},
    {groupBox, "Current game", "currentGame", 5, 110, 130, 60},
    {nameEdit, "", "name", 45, 126, 70, 12},
    {staticText, "Name", "nameLabel", 15, 126, 20, 8},
    {pushButton, "Rename", "rename", 50, 145, 35, 15},
    {pushButton, "Delete", "delete", 90, 145, 35, 15},
    {pushButton, "Help", "help", 155, 115, 50, 15},
    {pushButton, "Add", "add", 10, 145, 35, 15},
    {staticText, "Press OK to use selected game", "hint", 105, 85, 105, 10},
    {groupBox, "Available games", "availableGames", 100, 5, 115, 95},
};

// A line of the list. It keeps the game's name as bytes, which its text may not hold
// unchanged, and sorts alphabetically whatever the case of the letters.
class GameLine : public QListWidgetItem {
public:
    explicit GameLine(const String& name) : QListWidgetItem(QString::fromLocal8Bit(name.c_str())) {
        setData(Qt::UserRole, QByteArray(name.c_str()));
    }
    // Names that differ only in case are still put in a definite order: "Glider" comes before
    // "glider".
    bool operator<(const QListWidgetItem& other) const override {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

String nameOf(const QListWidgetItem* line) {
    return String(line->data(Qt::UserRole).toByteArray().constData());
}

String stringOf(const QString& text) {
    return String(text.toLocal8Bit().constData());
}

} // namespace

// The references current, files and log belong to the caller and have to outlive the dialog.
CGameMgr::CGameMgr(Game& current, int32_t boardSize, FileChooser& files, std::ostream& log,
                   QWidget* parent)
    : QDialog(parent), current(current), boardSize(boardSize), files(files), log(log) {
    setWindowTitle(tr("Game Manager"));
    // The order matters: building sets the control pointers that connecting and initialising use.
    buildControls();
    connectControls();
    initialise();
}

void CGameMgr::buildControls() {
    buildFromTemplate(*this, templateSize, controls);
    setFixedSize(size());
    // The names must be those in the controls table; findChild gives null for any other.
    list = findChild<QListWidget*>("games");
    nameField = findChild<QLineEdit*>("name");
    addButton = findChild<QPushButton*>("add");
    renameButton = findChild<QPushButton*>("rename");
    deleteButton = findChild<QPushButton*>("delete");
    hint = findChild<QLabel*>("hint");
}

// Help has no action.
void CGameMgr::connectControls() {
    const std::pair<const char*, void (CGameMgr::*)()> actions[] = {
        {"ok", &CGameMgr::onOk},         {"cancel", &CGameMgr::reject},   {"new", &CGameMgr::onNew},
        {"open", &CGameMgr::onOpen},     {"save", &CGameMgr::onSave},     {"add", &CGameMgr::onAdd},
        {"rename", &CGameMgr::onRename}, {"delete", &CGameMgr::onDelete},
    };
    for (const auto& [name, action] : actions)
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, action);
    // The signal textEdited comes only from the user's typing, not from setText, so writeControls
    // does not set off onNameEdited.
    connect(nameField, &QLineEdit::textEdited, this, &CGameMgr::onNameEdited);
    connect(list, &QListWidget::itemSelectionChanged, this, &CGameMgr::onSelectionChanged);
}

void CGameMgr::initialise() {
    // The list has to be filled before writeControls can look for the current game's line.
    listGames();
    selection = name = current.name;
    writeControls();
    focusName();
    followSelection();
    nameField->installEventFilter(this);
}

// Both fields are only copies of the controls and go stale as the user works, so handlers call
// this before relying on them. With no line selected, selection becomes empty.
void CGameMgr::readControls() {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    selection = selected.isEmpty() ? String() : nameOf(selected.first());
    name = stringOf(nameField->text());
}

// The list's own selection by prefix, except that a line of exactly the text comes first;
// no line matches the empty text.
void CGameMgr::writeControls() {
    if (QListWidgetItem* line = lineFor(selection)) {
        // Unblocked, the change of line would run onSelectionChanged, which replaces name by the
        // selected line's name before it is written below.
        const QSignalBlocker quiet(list);
        list->setCurrentItem(line);
        list->scrollToItem(line);
    }
    nameField->setText(QString::fromLocal8Bit(name.c_str()));
}

QListWidgetItem* CGameMgr::lineFor(const String& text) const {
    if (text.Length() == 0)
        return nullptr;
    for (int row = 0; row < list->count(); ++row)
        if (nameOf(list->item(row)) == text)
            return list->item(row);
    // The prefix search ignores case: with "GLIDER" and "glider" both listed, it would find
    // "GLIDER" first for "glider". Hence the exact comparison before it.
    const QList<QListWidgetItem*> lines =
        list->findItems(QString::fromLocal8Bit(text.c_str()), Qt::MatchStartsWith);
    return lines.isEmpty() ? nullptr : lines.first();
}

// Leaves no line selected and the buttons as they were; callers go on with writeControls or
// followSelection.
void CGameMgr::listGames() {
    const QSignalBlocker quiet(list);
    list->clear();
    for (ListData* element : gameSet)
        addLine(gameOf(element).name);
}

void CGameMgr::addLine(const String& text) {
    const QSignalBlocker quiet(list);
    // The list takes ownership of the new line.
    list->addItem(new GameLine(text));
}

// No line is selected afterwards, as the list's neighbour might otherwise be.
void CGameMgr::removeSelectedLine() {
    const QSignalBlocker quiet(list);
    // Deleting a line also takes it out of the list; selectedItems returned a separate list of
    // pointers, so the loop is not disturbed.
    qDeleteAll(list->selectedItems());
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

void CGameMgr::focusName() {
    nameField->setFocus();
    nameField->selectAll();
}

void CGameMgr::enableButtons(bool add, bool rename, bool remove) {
    addButton->setEnabled(add);
    renameButton->setEnabled(rename);
    deleteButton->setEnabled(remove);
}

// The Name field now repeats a listed name, so Add and Rename stay off until it is edited.
void CGameMgr::selectedState() {
    enableButtons(false, false, true);
    hint->setEnabled(true);
}

// Where the list was filled anew or the dialog opens: Delete and the hint need a selected
// line, Add a name that is not listed.
void CGameMgr::followSelection() {
    readControls();
    const bool selected = gameSet.Find(selection) != nullptr;
    enableButtons(name.Length() != 0 && !gameSet.Find(name), false, selected);
    hint->setEnabled(selected);
}

// Enter in the Name field with a name adds it, or renames the selected game to it, rather
// than pressing OK and losing the name.
bool CGameMgr::eventFilter(QObject* watched, QEvent* event) {
    if (watched != nameField || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // False lets the field handle the key itself: ordinary typing, and Enter with no name, which
    // can go on to the dialog's default button.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || nameField->text().isEmpty())
        return false;
    readControls();
    if (gameSet.Find(selection))
        onRename();
    else
        onAdd();
    return true;
}

// Looks only at whether there is text; a name already taken is turned down later, in onAdd and
// onRename. Delete goes off although the line stays selected.
void CGameMgr::onNameEdited(const QString& text) {
    enableButtons(!text.isEmpty(), !text.isEmpty(), false);
}

void CGameMgr::onSelectionChanged() {
    readControls();
    // The signal also comes when a selection is cleared. The text in the Name field is then left
    // alone.
    if (!gameSet.Find(selection))
        return;
    name = selection;
    writeControls();
    focusName();
    selectedState();
}

// Changes only the list and the controls; onAdd has already put the game into the set.
void CGameMgr::showAdded(const String& added) {
    addLine(added);
    selection = name = added;
    writeControls();
    focusName();
    selectedState();
}

void CGameMgr::onAdd() {
    readControls();
    // The second check runs only when the first passes, so the user is refused for one reason at a
    // time.
    if (refuseTakenName(name) || refuseFullSet())
        return;
    current.name = name;
    addToGameSet(current);
    showAdded(name);
}

// The renamed line stays selected, so that Delete and the hint, enabled, speak of it.
void CGameMgr::onRename() {
    readControls();
    if (selection.Length() == 0 || refuseTakenName(name))
        return;
    if (gameSet.Rename(selection, name))
        gameSetModified = true;
    current.name = name;
    // Replacing the line, rather than changing its text, puts the new name at its sorted place.
    removeSelectedLine();
    addLine(name);
    selection = name;
    writeControls();
    focusName();
    selectedState();
}

void CGameMgr::onDelete() {
    readControls();
    if (gameSet.Remove(selection))
        gameSetModified = true;
    focusName();
    removeSelectedLine();
    // The name left in the field can be added again, though Add then stores the current game under
    // it.
    enableButtons(true, false, false);
    hint->setEnabled(false);
}

void CGameMgr::onNew() {
    // False means that the user cancelled or that saving failed; the set then stays as it is.
    if (!askToSave())
        return;
    gameSet = GameSet();
    listGames();
    gameSetModified = false;
    gameFilePath = String();
    // The Name field kept its text, and the set is now empty, so Add becomes available for any
    // name in it.
    followSelection();
}

void CGameMgr::onOpen() {
    if (!askToSave())
        return;
    const String path = files.openPath(*this);
    // An empty path means no file was chosen.
    if (path.Length() == 0)
        return;
    openFile(path);
}

void CGameMgr::onSave() {
    save();
}

// Selecting no line keeps the current game.
void CGameMgr::onOk() {
    readControls();
    if (const GameL* chosen = gameSet.Find(selection))
        current = *chosen;
    accept();
}

// Tells whether the set may be replaced: true when nothing is unsaved, on No, or on Yes once the
// save has succeeded.
bool CGameMgr::askToSave() {
    if (!gameSetModified)
        return true;
    const MsgAnswer answer = ShowMessage(MsgKind::Question, saveFirst);
    return answer == MsgAnswer::Yes ? save() : answer == MsgAnswer::No;
}

bool CGameMgr::save() {
    return saveGameSet(*this, log, files);
}

void CGameMgr::openFile(const String& path) {
    const OpenedFile opened = openGameOrPattern(path, boardSize, log);
    // A replaced set is tested first, because a game file can also report a game and its whole
    // list must be shown. A single imported game adds one line; with neither, the dialog stays
    // unchanged.
    if (opened.setReplaced) {
        listGames();
        followSelection();
    } else if (opened.game) {
        showAdded(opened.game->name);
    }
}
