/*
 * Drives the Game Manager dialog with simulated mouse and key events and checks what it does to
 * its controls, to files on disk and to the globals gameSet, gameFilePath and gameSetModified. A
 * test fills the set, shows the dialog, queues the answers that messages and file dialogs will
 * need, clicks, and compares the outcome. The globals outlive a dialog, so the fixture resets them
 * for each test and loops over cases reset what they depend on. Later tests run the dialog modally
 * together with a Board, and the last one drives the toolkit's own file dialogs.
 */
#include "client/gamemgr/GameManager.h"

#include "client/gamemgr/CGameMgr.h"
#include "client/life/GameFile.h"
#include "korvi/Messenger.h"
#include "tests/client/life/FileSizeLimit.h"
#include "tests/client/life/LifeCells.h"
#include "tests/client/life/TempFolder.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The dialog, the file reader and the board of these tests take this side. Expected texts such as
// "40 × 40", the cell 40j0 that lies just off the board, and the centred glider's coordinates are
// written out for 40, so they have to change with it.
constexpr int32_t side = 40;

// Compared whole, line break included. It also marks the one refused import whose message stands
// alone, without the "was not imported" heading.
const char* const gameExists =
    "The game already exists.\nPlease type a different name or delete it in the list";
const char* const saveFirst =
    "The current game file has been modified.\nDo you want to save it first?";

using Message = std::pair<MsgKind, std::string>;

// Compared with everything shown so far, so a match also proves that no question or second error
// came up.
std::vector<Message> oneError(const std::string& text) {
    return {{MsgKind::Error, text}};
}

// Answers the questions as the test says and keeps every message shown.
class ScriptedMessages : public Messenger {
public:
    // Only a question uses up an answer; errors and information are recorded and get Ok at once.
    // Answers must therefore be queued for questions alone, in the order they will be asked.
    MsgAnswer Show(MsgKind kind, const String& text) override {
        shown.emplace_back(kind, text.c_str());
        if (kind != MsgKind::Question)
            return MsgAnswer::Ok;
        // front() on an empty deque is undefined, so an unplanned question records a failure and
        // gets Cancel, which lets the dialog's code run on to its end.
        if (answers.empty()) {
            ADD_FAILURE() << "an unexpected question: " << text;
            return MsgAnswer::Cancel;
        }
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The next answer is at the front. What is still here when the test ends counts as a question
    // that was never asked.
    std::deque<MsgAnswer> answers;
    // Grows for the whole test, across several showings of the dialog. A loop that compares all of
    // it has to clear it in each pass.
    std::vector<Message> shown;
};

// Chooses the paths the test gives, in order, in place of the file dialogs; "" cancels.
class ScriptedFiles : public FileChooser {
public:
    String openPath(QWidget&) override { return next(opens, "open"); }
    String savePath(QWidget&) override { return next(saves, "save"); }

    // Kept apart, so that an open dialog cannot use up a path meant for a save dialog.
    std::deque<std::string> opens, saves;
    // "open" and "save", as the dialogs were asked for.
    std::vector<std::string> asked;

private:
    // Notes the request before looking for a path, so that asked also holds the dialogs the test
    // did not plan.
    String next(std::deque<std::string>& paths, const char* dialog) {
        asked.push_back(dialog);
        if (paths.empty()) {
            ADD_FAILURE() << "an unexpected " << dialog << " dialog";
            return String();
        }
        // A copy, since a reference from front() would dangle after pop_front().
        const std::string path = paths.front();
        paths.pop_front();
        return path.c_str();
    }
};

// Cells are x and y pairs, in the order in which a save writes them: 1j0 2j1 0j2 1j2 2j2. The
// expected file contents rely on this order.
Game glider() {
    return makeGame("glider", {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
}

Game block() {
    return makeGame("block", {{5, 5}, {6, 5}, {5, 6}, {6, 6}});
}

// Compares the heads of the two cell lists and not the coordinates. Tests that care about the
// coordinates compare cellsOf() instead.
bool sharesCells(const Game& a, const Game& b) {
    return a.cells.First() == b.cells.First();
}

// The names in the set's own order, newest first, whereas lines() gives the sorted order of the
// dialog's list. Many tests check both, because they can differ.
std::vector<std::string> setNames() {
    std::vector<std::string> names;
    for (ListData* element : gameSet)
        names.push_back(gameOf(element).name.c_str());
    return names;
}

// The Game Manager on the current game and a game set that the test makes, shown offscreen.
class GameManager : public testing::Test {
protected:
    // The set, its path and its modified flag are globals that would carry over from the test
    // before. The messenger is installed in the initializer list, which works because messages is
    // declared before previousMessenger and so already exists.
    GameManager() : previousMessenger(SetMessenger(&messages)) {
        gameSet = GameSet();
        gameFilePath = String();
        gameSetModified = false;
    }
    ~GameManager() override {
        // The dialog goes first, while its messenger, files and log are still there. The previous
        // messenger is put back before messages is destroyed, so no pointer to a dead object stays
        // installed.
        manager.reset();
        SetMessenger(previousMessenger);
    }
    // The counterpart of the failures in Show() and next(): those catch a question or dialog too
    // many, this catches one too few. Together they require the queues to match exactly what the
    // dialog asks.
    void TearDown() override {
        EXPECT_TRUE(messages.answers.empty()) << "a question was not asked";
        EXPECT_TRUE(files.opens.empty() && files.saves.empty()) << "a file dialog was not shown";
    }

    // Adds to what the set holds already. Each game goes to the front, so setGames({glider(),
    // block()}) gives the order block, glider. The modified flag stays as it was; a test that
    // wants a changed set raises it itself.
    void setGames(std::initializer_list<Game> games) {
        for (const Game& game : games)
            gameSet.Add(game);
    }
    // Makes a new dialog each time, replacing any earlier one, while current and the globals keep
    // their values. A second call thus acts like the player opening the manager again. Waiting for
    // exposure matters because the clicks are aimed at positions in a laid-out window.
    void show() {
        manager = std::make_unique<CGameMgr>(current, side, files, log);
        manager->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.get()));
    }
    // A game file of the given games in the test's folder.
    std::string gameFile(const std::string& name, std::initializer_list<Game> games) {
        // Written by WriteGame, in the format the program itself saves, with the games in the
        // order given. Reading the file back puts each at the front and so reverses them.
        std::ostringstream text;
        for (const Game& game : games)
            WriteGame(game, text);
        return folder.write(name, text.str());
    }

    // Looks the control up by object name and type. If either does not match, the failure names
    // the control and the result is null.
    template <typename Control>
    Control* child(const char* name) const {
        Control* found = manager->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QLineEdit* field() const { return child<QLineEdit>("name"); }
    QListWidget* list() const { return child<QListWidget>("games"); }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickLine(const char* text) {
        const QList<QListWidgetItem*> lines = list()->findItems(text, Qt::MatchExactly);
        // Exactly one match is required, since with two lines of the same text it would be unclear
        // which one the click selects.
        ASSERT_EQ(lines.size(), 1) << text;
        // An item view takes its mouse events in the viewport, and visualItemRect() is given in
        // the viewport's coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(lines.first()).center());
    }
    // Types over the Name field's text, as after a click into it and select all.
    void typeName(const QString& text) {
        field()->selectAll();
        QTest::keyClicks(field(), text);
    }
    // Uses a key press instead of clear(), so the field sees an edit made by the player.
    void eraseName() {
        field()->selectAll();
        QTest::keyClick(field(), Qt::Key_Backspace);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (int row = 0; row < list()->count(); ++row)
            texts.push_back(list()->item(row)->text().toStdString());
        return texts;
    }
    // Empty when no line is selected, which the tests use as the expected value for that state.
    std::string selectedLine() const {
        const QList<QListWidgetItem*> selected = list()->selectedItems();
        return selected.isEmpty() ? "" : selected.first()->text().toStdString();
    }
    // The enabled ones of Add, Rename, Delete and the hint, in this order.
    std::string enabled() const {
        // Joined by single spaces, so one string comparison checks four controls: "delete hint"
        // also says that Add and Rename are disabled, and "" that none is enabled.
        std::string names;
        for (const char* name : {"add", "rename", "delete", "hint"})
            if (child<QWidget>(name)->isEnabled())
                names += names.empty() ? name : std::string(" ") + name;
        return names;
    }
    // The Name field holds the text, has the focus and all of it is selected.
    void expectNameFocused(const char* text) const {
        EXPECT_EQ(field()->text().toStdString(), text);
        // Asks the dialog which of its children holds the focus. Unlike hasFocus(), this does not
        // depend on the window being the active one.
        EXPECT_EQ(manager->focusWidget(), field());
        // For an empty name both sides are empty, so this check says something only when there is
        // text.
        EXPECT_EQ(field()->selectedText(), field()->text());
    }

    TempFolder folder;
    // The game the dialog works on. Add and Rename write the name into it at once, a selected line
    // only changes it with OK.
    Game current;
    // Must stay above previousMessenger, whose initializer passes the address of this object on.
    ScriptedMessages messages;
    Messenger* previousMessenger;
    ScriptedFiles files;
    std::ostringstream log;
    // Declared last, after the objects it was given, so that it would be destroyed before them
    // even without the explicit reset.
    std::unique_ptr<CGameMgr> manager;
};

TEST_F(GameManager, ShowsTheTemplatesControlsInPlaceAndReadable) {
    show();
    EXPECT_EQ(manager->windowTitle(), "Game Manager");
    EXPECT_TRUE(button("ok")->isDefault());
    const std::pair<const char*, const char*> texts[] = {
        {"ok", "OK"},
        {"cancel", "Cancel"},
        {"new", "New"},
        {"open", "Open..."},
        {"save", "Save"},
        {"rename", "Rename"},
        {"delete", "Delete"},
        {"help", "Help"},
        {"add", "Add"},
        {"nameLabel", "Name"},
        {"hint", "Press OK to use selected game"},
        {"gameFiles", "Game files"},
        {"currentGame", "Current game"},
        {"availableGames", "Available games"},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        QWidget* control = child<QWidget>(name);
        const auto* asButton = qobject_cast<QPushButton*>(control);
        const auto* asLabel = qobject_cast<QLabel*>(control);
        const auto* asGroup = qobject_cast<QGroupBox*>(control);
        // The three kinds of control have no common accessor for their text. The casts give null
        // for the other kinds, and what is neither button nor label is taken to be a group box.
        const QString shown = asButton  ? asButton->text()
                              : asLabel ? asLabel->text()
                                        : asGroup->title();
        EXPECT_EQ(shown.toStdString(), text);
        // Measured in the control's own font, so a text that was lengthened or a font that is
        // wider shows up here as cut off.
        EXPECT_LE(control->fontMetrics().horizontalAdvance(shown), control->width())
            << "the text fits";
    }
}

// A group box frames its controls and covers none of them: each is what a click finds.
TEST_F(GameManager, GroupBoxesFrameTheirControlsWithoutCoveringThem) {
    show();
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"gameFiles", {"new", "open", "save"}},
        {"availableGames", {"games", "hint"}},
        {"currentGame", {"nameLabel", "name", "add", "rename", "delete"}},
    };
    for (const auto& [group, members] : groups)
        for (const char* name : members) {
            SCOPED_TRACE(name);
            const QWidget* control = child<QWidget>(name);
            // Both rectangles are taken in the dialog's coordinates, so this compares siblings; a
            // control made a child of its group box would have a geometry relative to that box.
            EXPECT_TRUE(child<QWidget>(group)->geometry().contains(control->geometry()));
            const QWidget* found = manager->childAt(control->geometry().center());
            // childAt() returns the innermost widget. For the list this is its viewport, so a
            // descendant of the control counts as the control.
            EXPECT_TRUE(found == control || control->isAncestorOf(found));
        }
    for (const char* name : {"ok", "cancel", "help"})
        EXPECT_TRUE(manager->rect().contains(button(name)->geometry())) << name;
}

TEST_F(GameManager, OpensOnTheCurrentGame) {
    // With "gli" the first line that begins with it, ignoring case, is selected: GLIDER. With
    // "glider" that line would come first too, but the exact match wins. Add is enabled for a name
    // not in the list, Delete and the hint for a selected line, and Rename stays disabled because
    // nothing has been typed.
    const struct {
        const char* what;
        const char* name;
        const char* selected;
        const char* enabled;
    } cases[] = {
        {"a game of the set", "glider", "glider", "delete hint"},
        {"an empty name", "", "", ""},
        {"a name that only begins lines", "gli", "GLIDER", "add delete hint"},
        {"a name of no line", "loafer", "", "add"},
    };
    // From the front the set now reads GLIDER, a, A, glider, b. The expected lines match neither
    // this order nor its reverse, so they can come only from sorting.
    setGames({makeGame("b", {}), glider(), makeGame("A", {}), makeGame("a", {}),
              makeGame("GLIDER", {})});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before show(), because the new dialog takes its text and selection from the current
        // game as it opens.
        current.name = c.name;
        show();
        EXPECT_EQ(lines(), (std::vector<std::string>{"A", "a", "b", "GLIDER", "glider"}))
            << "sorted whatever the case";
        EXPECT_EQ(selectedLine(), c.selected) << "a line of exactly the name comes first";
        expectNameFocused(c.name);
        EXPECT_EQ(enabled(), c.enabled);
    }
}

TEST_F(GameManager, TypingANameEnablesAddAndRename) {
    show();
    EXPECT_EQ(enabled(), "");
    // The set is empty, so no line is selected; the edit alone enables Rename. What Rename then
    // does without a line is tested further down.
    typeName("g");
    EXPECT_EQ(enabled(), "add rename");
    eraseName();
    EXPECT_EQ(enabled(), "");
}

// Enter in the Name field does what the typed name is for; elsewhere it presses OK.
TEST_F(GameManager, EnterInANamedNameFieldAddsOrRenamesAndElsewherePressesOk) {
    setGames({glider()});
    current = block();
    show();
    // No line matches the current game's name "block", so none is selected and Enter adds. Further
    // down a line is selected, and the same key renames.
    typeName("my block");
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"my block", "glider"})) << "added";
    clickLine("glider");
    typeName("glider2");
    // Qt tells the keypad's Enter from the main Return key, so both are pressed in this test.
    QTest::keyClick(field(), Qt::Key_Enter);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"my block", "glider2"})) << "renamed";
    EXPECT_TRUE(manager->isVisible());
    eraseName();
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(manager->result(), QDialog::Accepted) << "an empty Name field";
    // The accepted dialog has closed, so the second case needs a new one.
    show();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(manager->result(), QDialog::Accepted) << "the focus on the list";
}

TEST_F(GameManager, AddPutsTheCurrentGameIntoTheSetOnceUnderItsName) {
    current = block();
    show();
    typeName("my block");
    click("add");
    EXPECT_EQ(setNames(), std::vector<std::string>{"my block"});
    EXPECT_STREQ(current.name.c_str(), "my block");
    // The entry in the set and the current game have the same list of cells, not merely equal
    // coordinates.
    EXPECT_TRUE(sharesCells(*gameSet.Find("my block"), current));
    EXPECT_EQ(lines(), std::vector<std::string>{"my block"});
    EXPECT_EQ(selectedLine(), "my block");
    expectNameFocused("my block");
    EXPECT_EQ(enabled(), "delete hint");
    EXPECT_TRUE(gameSetModified);

    // Typing the text again enables Add even though the name is listed. The click therefore gets
    // through, and the duplicate has to be refused by the command itself.
    typeName("my block");
    click("add");
    EXPECT_EQ(messages.shown, oneError(gameExists));
    EXPECT_EQ(setNames(), std::vector<std::string>{"my block"});
    EXPECT_EQ(lines(), std::vector<std::string>{"my block"});
}

// Only the field and the buttons follow the selection. That OK then loads the game is checked in
// OkLoadsTheSelectedGame.
TEST_F(GameManager, SelectingALineTakesItsName) {
    setGames({glider(), block()});
    show();
    clickLine("glider");
    expectNameFocused("glider");
    EXPECT_EQ(enabled(), "delete hint");
    EXPECT_STREQ(current.name.c_str(), "") << "until OK";
}

TEST_F(GameManager, RenameRenamesTheSelectedGameAndTheCurrentGame) {
    setGames({glider(), block()});
    show();
    clickLine("glider");
    typeName("glider2");
    click("rename");
    // The renamed game keeps its place in the set: glider was second behind block, and so is
    // glider2.
    EXPECT_EQ(setNames(), (std::vector<std::string>{"block", "glider2"}));
    EXPECT_EQ(cellsOf(*gameSet.Find("glider2")), cellsOf(glider()));
    // The current game takes the new name too, although it was a different, unnamed game with no
    // cells.
    EXPECT_STREQ(current.name.c_str(), "glider2");
    EXPECT_EQ(lines(), (std::vector<std::string>{"block", "glider2"}));
    EXPECT_EQ(selectedLine(), "glider2");
    expectNameFocused("glider2");
    EXPECT_EQ(enabled(), "delete hint");
    EXPECT_TRUE(gameSetModified);
    EXPECT_TRUE(messages.shown.empty());

    // The line glider2 is still selected, so this tries to give it the name of another game in the
    // set.
    typeName("block");
    click("rename");
    EXPECT_EQ(messages.shown, oneError(gameExists));
    EXPECT_EQ(setNames(), (std::vector<std::string>{"block", "glider2"}));
}

// With no line selected, Rename renamed the current game and added a line for it.
TEST_F(GameManager, RenameWithNoLineSelectedChangesNothing) {
    setGames({glider(), block()});
    show();
    // The current game has no name, so no line was selected on opening. The test would prove
    // nothing otherwise.
    ASSERT_EQ(selectedLine(), "");
    typeName("glider2");
    click("rename");
    EXPECT_EQ(setNames(), (std::vector<std::string>{"block", "glider"}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"block", "glider"}));
    EXPECT_STREQ(current.name.c_str(), "");
    EXPECT_FALSE(gameSetModified);
}

TEST_F(GameManager, DeleteRemovesTheSelectedGame) {
    setGames({glider(), block()});
    show();
    clickLine("block");
    click("delete");
    EXPECT_EQ(setNames(), std::vector<std::string>{"glider"});
    EXPECT_EQ(lines(), std::vector<std::string>{"glider"});
    // The name stays in the field while its line is gone, so it is now an unlisted name with no
    // selection, which leaves just Add enabled.
    EXPECT_EQ(selectedLine(), "");
    expectNameFocused("block");
    EXPECT_EQ(enabled(), "add");
    EXPECT_TRUE(gameSetModified);
}

// A game file may name a game with bytes that are no text; its line shows them as best it can.
TEST_F(GameManager, AGameNamedWithBytesThatAreNoTextCanBeSelectedAndDeleted) {
    setGames({makeGame("glider \xff\xfe", {}), block()});
    show();
    // Chosen by row, because the text in the list cannot be the bytes of the name and clickLine()
    // would not find it. Sorted, block is row 0 and this game row 1.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(list()->item(1)).center());
    EXPECT_EQ(enabled(), "delete hint");
    click("delete");
    // The line's text cannot be turned back into the name's bytes, so the right game disappearing
    // shows that the deletion does not depend on such a conversion.
    EXPECT_EQ(setNames(), std::vector<std::string>{"block"});
}

// Game files hold names of at most 999 bytes; a longer one would end the reading of the file.
TEST_F(GameManager, TheNameFieldTakesNoMoreThanAGameFileHolds) {
    show();
    // The limit counts UTF-8 bytes, not characters. After 998 x the y is byte 999 and stays, the z
    // would be byte 1000 and is dropped. The é takes two bytes: after 998 x it would end at byte
    // 1000 and is refused whole, after 997 x it ends at 999 and fits.
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QString(998, 'x') + "yz", QString(998, 'x') + "y"},
        {QString(998, 'x') + QString::fromUtf8("\xc3\xa9"), QString(998, 'x')},
        {QString(997, 'x') + QString::fromUtf8("\xc3\xa9"), QString(997, 'x') + "\u00e9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.mid(997).toStdString());
        // The first 997 characters are set in one step, and the ones around the limit arrive as
        // key presses. In the first case these are x, y and z.
        field()->setText(c.typed.left(997));
        field()->end(false);
        for (const QChar typed : c.typed.mid(997)) // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_unknown, typed, Qt::NoModifier);
        EXPECT_EQ(field()->text(), c.kept);
    }
}

TEST_F(GameManager, SaveAsksForAFileOnceAndNewAfterItAsksNothing) {
    setGames({glider(), block()});
    show();
    clickLine("block");
    // Deleting block both marks the set as changed and leaves a single game, so the file's content
    // is easy to state in full.
    click("delete");
    const std::string path = folder.path("games.txt");
    files.saves = {path};
    click("save");
    // The number before the colon is the length of the name, 6 for glider; each cell follows as
    // its x, the letter j and its y.
    EXPECT_EQ(contentOf(path), "Game 6:glider 1j0 2j1 0j2 1j2 2j2\n");
    EXPECT_EQ(gameFilePath.c_str(), path);
    EXPECT_FALSE(gameSetModified);

    // No further path is queued, so a second dialog would fail in next() as well as in the check
    // of asked.
    click("save");
    EXPECT_EQ(files.asked, std::vector<std::string>{"save"}) << "the second Save knows the file";
    // The set was just saved and counts as unchanged, so no answer is queued. New also forgets the
    // file, which is why the next Save asks for a path again.
    click("new");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(setNames().empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_STREQ(gameFilePath.c_str(), "");
    const std::string next = folder.path("next.txt");
    files.saves = {next};
    click("save");
    EXPECT_EQ(contentOf(next), "") << "an empty set";
}

TEST_F(GameManager, CancellingTheSaveDialogChangesNothing) {
    setGames({glider()});
    // Raised by hand, since setGames() does not mark the set as changed.
    gameSetModified = true;
    show();
    files.saves = {""};
    click("save");
    EXPECT_TRUE(gameSetModified);
    EXPECT_STREQ(gameFilePath.c_str(), "");
}

TEST_F(GameManager, OpenReadsAGameFileInPlaceOfTheSet) {
    setGames({block()});
    show();
    const std::string path = gameFile("games.txt", {glider(), makeGame("two words", {})});
    files.opens = {path};
    click("open");
    // The file holds glider first, and each game read goes to the front, so two words comes out
    // ahead of it. The list shows them sorted, the other way round.
    EXPECT_EQ(setNames(), (std::vector<std::string>{"two words", "glider"}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"glider", "two words"}));
    EXPECT_EQ(gameFilePath.c_str(), path);
    EXPECT_FALSE(gameSetModified);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(log.str().find("Game two words added to gameset\nEnd of game file\n"),
              std::string::npos)
        << log.str();
}

// With the set changed, Open... and New ask to save it: Yes saves, No drops the changes and
// Cancel keeps everything.
TEST_F(GameManager, OpenAndNewAskToSaveAChangedSetFirst) {
    const struct {
        const char* what;
        MsgAnswer answer;
        bool saved;
        bool replaced;
    } answers[] = {
        {"Yes", MsgAnswer::Yes, true, true},
        {"No", MsgAnswer::No, false, true},
        {"Cancel", MsgAnswer::Cancel, false, false},
    };
    for (const char* command : {"open", "new"})
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(command) + ", " + a.what);
            // The pass before may have replaced the set, cleared the flag or recorded a path. With
            // a path left over, Yes would save there without showing the dialog that this pass
            // expects.
            gameSet = GameSet();
            setGames({block()});
            gameSetModified = true;
            gameFilePath = String();
            const std::string saved = folder.path("saved.txt");
            // Removed so that the file's existence afterwards tells about this pass alone.
            std::filesystem::remove(saved);
            show();
            messages.answers = {a.answer};
            files.saves = a.saved ? std::deque<std::string>{saved} : std::deque<std::string>{};
            // An open dialog is due only for Open... after Yes or No. Cancel must stop before it,
            // and New never shows one, so in these cases no path is queued and a dialog would fail
            // the test.
            const bool opens = std::string(command) == "open" && a.replaced;
            files.opens = opens ? std::deque<std::string>{gameFile("other.txt", {glider()})}
                                : std::deque<std::string>{};
            click(command);
            // The messages of earlier passes are still in the list, so the question of this pass
            // is the last one.
            EXPECT_EQ(messages.shown.back(), Message(MsgKind::Question, saveFirst));
            EXPECT_EQ(std::filesystem::exists(saved), a.saved);
            // Cancel keeps block, a completed Open... leaves just glider, and New leaves nothing.
            // With at most one game, the same value serves for the set's order and the sorted
            // lines.
            const std::vector<std::string> after = !a.replaced ? std::vector<std::string>{"block"}
                                                   : opens     ? std::vector<std::string>{"glider"}
                                                               : std::vector<std::string>{};
            EXPECT_EQ(setNames(), after);
            EXPECT_EQ(lines(), after);
            EXPECT_EQ(gameSetModified, !a.replaced);
        }
}

TEST_F(GameManager, CancellingTheOpenDialogChangesNothing) {
    setGames({block()});
    gameFilePath = "games.txt";
    show();
    files.opens = {""};
    click("open");
    EXPECT_EQ(setNames(), std::vector<std::string>{"block"});
    EXPECT_STREQ(gameFilePath.c_str(), "games.txt");
}

// The player who answers Yes wants the games kept: when the save does not happen, neither
// does what asked for it.
TEST_F(GameManager, YesToSavingFollowedByACancelledOrFailedSaveStopsNewAndOpen) {
    for (const char* command : {"new", "open"})
        for (const std::string& chosen : {std::string(), folder.path("no folder/games.txt")}) {
            SCOPED_TRACE(std::string(command) + " saving to '" + chosen + "'");
            // The path is not reset here: no pass manages to save, so it stays empty and each pass
            // gets a save dialog.
            gameSet = GameSet();
            setGames({glider(), block()});
            gameSetModified = true;
            show();
            messages.shown.clear();
            messages.answers = {MsgAnswer::Yes};
            files.saves = {chosen};
            files.asked.clear();
            click(command);
            EXPECT_EQ(files.asked, std::vector<std::string>{"save"}) << "and no open dialog";
            EXPECT_EQ(setNames(), (std::vector<std::string>{"block", "glider"}));
            EXPECT_EQ(lines(), (std::vector<std::string>{"block", "glider"}));
            EXPECT_TRUE(gameSetModified);
            // One message is the question. A failed write adds an error to it, while a cancelled
            // dialog adds nothing, as the player knows about it.
            EXPECT_EQ(messages.shown.size(), chosen.empty() ? 1u : 2u) << "a failure is told";
        }
}

TEST_F(GameManager, AFailedSaveIsToldKeepsTheOldFileAndLeavesTheSetChanged) {
    const std::string path = gameFile("games.txt", {glider()});
    const std::string old = contentOf(path);
    // Reads the set from the file, so that Save has an existing file with content that could be
    // lost.
    ASSERT_TRUE(ReadGameFile(path.c_str(), gameSet, side, log).ok());
    gameFilePath = path.c_str();
    current = block();
    show();
    typeName("block");
    click("add");
    {
        // In force for this block only. The Save to another file further down has to succeed, so
        // the limit must be gone by then.
        const FileSizeLimit diskFull(8);
        click("save");
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, MsgKind::Error);
    EXPECT_TRUE(messages.shown[0].second.starts_with("The games could not be saved in '" + path))
        << messages.shown[0].second;
    EXPECT_NE(log.str().find("Games not saved in file '" + path), std::string::npos);
    EXPECT_EQ(contentOf(path), old);
    EXPECT_TRUE(gameSetModified);

    const std::string elsewhere = folder.path("elsewhere.txt");
    files.saves = {elsewhere};
    click("save");
    // The first Save used the known path and showed no dialog. After the failure the next Save
    // asks where to write, although the set had a file, and this is the one entry.
    EXPECT_EQ(files.asked, std::vector<std::string>{"save"}) << "where the last save failed";
    // block was added last and so comes first, its cells in the order of block(). The glider was
    // read from a file, and reading puts each cell at the front, so 1j0 2j1 0j2 1j2 2j2 comes out
    // reversed.
    EXPECT_EQ(contentOf(elsewhere),
              "Game 5:block 5j5 6j5 5j6 6j6\nGame 6:glider 2j2 1j2 0j2 2j1 1j0\n");
    EXPECT_FALSE(gameSetModified);
}

// The changes of an earlier showing are no more saved than before.
// Before the program ends with changed games the player is asked; only games saved, or
// given up with No, let it end.
TEST_F(GameManager, QuittingWithChangedGamesAsksToSaveThemFirst) {
    const std::string games = folder.path("games.txt");
    // An empty filePath means that the set has no file yet, which makes Yes show a save dialog.
    // The path in the folder "missing" makes the writing fail, since that folder is never created.
    const struct {
        const char* what;
        bool modified;
        std::deque<MsgAnswer> answers;
        const char* filePath;
        std::deque<std::string> saveDialog;
        bool quits;
        bool saved;
    } cases[] = {
        {"nothing changed", false, {}, "", {}, true, false},
        {"No", true, {MsgAnswer::No}, "", {}, true, false},
        {"Cancel", true, {MsgAnswer::Cancel}, "", {}, false, false},
        {"Yes with a file", true, {MsgAnswer::Yes}, "games.txt", {}, true, true},
        {"Yes, then a file chosen", true, {MsgAnswer::Yes}, "", {games}, true, true},
        {"Yes, then no file chosen", true, {MsgAnswer::Yes}, "", {""}, false, false},
        {"Yes and the save fails", true, {MsgAnswer::Yes}, "missing/games.txt", {}, false, false},
    };
    // mayQuitWithGames() works without the manager, so a plain widget serves as its parent window.
    QWidget window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(games);
        gameSet = GameSet();
        setGames({glider()});
        gameSetModified = c.modified;
        // The temporary string lives until the end of the statement, so its characters are still
        // there when gameFilePath is assigned.
        gameFilePath = *c.filePath ? folder.path(c.filePath).c_str() : "";
        messages.shown.clear();
        messages.answers = c.answers;
        files.saves = c.saveDialog;
        EXPECT_EQ(mayQuitWithGames(window, log, files), c.quits);
        EXPECT_EQ(std::filesystem::exists(games), c.saved);
        // Only a save clears the flag. After No the program may end although the set still counts
        // as changed.
        EXPECT_EQ(gameSetModified, c.modified && !c.saved);
        const std::vector<Message> asked = {{MsgKind::Question, "Save the changed games?"}};
        // Looks at the first message alone, because a failed save adds an error after the
        // question. front() is reached only if there is a message.
        EXPECT_EQ(messages.shown.empty() ? messages.shown : std::vector{messages.shown.front()},
                  c.modified ? asked : std::vector<Message>{});
    }
}

TEST_F(GameManager, ASetChangedWhileTheManagerShowedBeforeIsStillAskedAbout) {
    current = block();
    show();
    typeName("block");
    click("add");
    // Closing with Cancel neither takes back the added game nor clears the flag, which belongs to
    // the set and not to the dialog.
    manager->reject();
    show();
    // If the new dialog had forgotten the change, no question would come, New would empty the set,
    // and TearDown() would find this answer unused.
    messages.answers = {MsgAnswer::Cancel};
    click("new");
    EXPECT_EQ(setNames(), std::vector<std::string>{"block"});
}

// A later Save would write the set over that file and destroy what it holds.
TEST_F(GameManager, AFileThatIsNotReadWholeDoesNotBecomeTheSetsFile) {
    // In the first case no game is read, so the set and its file stay. In the second, glider is
    // read and replaces block, then reading stops at the name of length 0 and never gets to the
    // last line. The set then matches no file, and its path becomes empty.
    const struct {
        const char* what;
        std::string content;
        std::vector<std::string> set;
        const char* path; // afterwards
    } cases[] = {
        {"another kind of file", "notes of mine\n", {"block"}, "games.txt"},
        {"a reading that stopped",
         "Game 6:glider 1j0\nGame 0: 3j3\nGame 5:block\n",
         {"glider"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameSet = GameSet();
        setGames({block()});
        gameFilePath = "games.txt";
        show();
        messages.shown.clear();
        const std::string path = folder.write("other.txt", c.content);
        files.opens = {path};
        click("open");
        EXPECT_EQ(messages.shown, oneError(invalidGameFile));
        EXPECT_EQ(setNames(), c.set);
        EXPECT_STREQ(gameFilePath.c_str(), c.path);
    }
}

// A list filled anew has no line selected: nothing that needs one is enabled, and Add only
// for a name that is not listed.
TEST_F(GameManager, TheButtonsFollowTheSelectionAfterNewAndOpen) {
    const std::string games = gameFile("games.txt", {glider(), block()});
    const std::string broken = folder.write("broken.txt", "Game 6:glider 1j0\nGame 0: 3j3\n");
    // The name glider stays in the field throughout. After New it is no longer listed, so Add is
    // enabled. Both files contain glider, the broken one ahead of the line that stops the reading,
    // so the name is listed again and Add stays disabled.
    const struct {
        const char* what;
        const char* button;
        std::string file;
        const char* enabled;
    } cases[] = {
        {"New", "new", "", "add"},
        {"an Open that read the name", "open", games, ""},
        {"an Open that failed after reading the name", "open", broken, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameSet = GameSet();
        gameSetModified = false;
        setGames({glider()});
        current = glider();
        show();
        // Starts each case from a selected line, so the empty selection afterwards is the work of
        // the command.
        ASSERT_EQ(enabled(), "delete hint");
        if (!c.file.empty())
            files.opens = {c.file};
        click(c.button);
        EXPECT_EQ(selectedLine(), "");
        EXPECT_EQ(enabled(), c.enabled);
    }
}

// A Save in its place would write the file again without the cells that were left out.
TEST_F(GameManager, AFileWhoseCellsWereLeftOutDoesNotBecomeTheSetsFile) {
    gameFilePath = "games.txt";
    show();
    // The second 1j1 repeats a cell and 40j0 is past the last column, 39: these are the 2 cells of
    // the message. Both games are still read, so the set is replaced, but its path is left empty.
    const std::string path = folder.write("wide.txt", "Game 1:a 1j1 1j1 40j0\nGame 1:b 2j2\n");
    files.opens = {path};
    click("open");
    EXPECT_EQ(setNames(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(messages.shown,
              (std::vector<Message>{
                  {MsgKind::Information, "The games of '" + path +
                                             "' hold 2 cells that lie off the 40 × 40 board or "
                                             "repeat a cell; they were left out, and Save asks "
                                             "for a file so that '" +
                                             path + "' keeps them."}}));
    EXPECT_STREQ(gameFilePath.c_str(), "");
}

// A set of more games would be saved in a file that cannot be read whole.
TEST_F(GameManager, AFullSetTakesNoFurtherGame) {
    // Fills the set to exactly maxGames, so one more game is the first that has to be refused.
    for (int i = 0; i < maxGames; ++i)
        gameSet.Add(makeGame(std::to_string(i).c_str(), {}));
    current = block();
    show();
    const std::string full = "The game set holds " + std::to_string(maxGames) +
                             " games, the most a game file may hold. Delete a game first.";
    typeName("block");
    click("add");
    // Importing a pattern adds a game just as Add does and must meet the same limit, hence the
    // same error twice below.
    files.opens = {folder.write("glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n")};
    click("open");
    EXPECT_EQ(messages.shown,
              (std::vector<Message>{{MsgKind::Error, full}, {MsgKind::Error, full}}));
    EXPECT_EQ(gameSet.Count(), maxGames);
    EXPECT_FALSE(gameSetModified);
}

TEST_F(GameManager, OpenImportsALifePatternAsANewGame) {
    // The pattern is 3 wide, and (40 - 3) / 2 rounds down to 18, so it covers columns and rows 18
    // to 20. On the board y grows upwards, so the first line of the pattern, bo, becomes the cell
    // 19, 20 and the last, 3o, lies at y 18.
    const Cells centredGlider = {{19, 20}, {20, 19}, {18, 18}, {19, 18}, {20, 18}};
    const struct {
        const char* file;
        const char* content;
        const char* name;
    } cases[] = {
        {"glider.rle", "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", "Glider"},
        {"my glider.cells", ".O.\n..O\nOOO\n", "my glider"},
    };
    setGames({block()});
    gameFilePath = "games.txt";
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The import of the first pass changed the set, so the second is met by the question
        // before any file is chosen. Answering No drops nothing here, since a pattern is added to
        // the set and does not replace it: Glider is still listed at the end.
        if (gameSetModified) // the file chosen next might be a game file
            messages.answers = {MsgAnswer::No};
        files.opens = {folder.write(c.file, c.content)};
        click("open");
        ASSERT_NE(gameSet.Find(c.name), nullptr);
        EXPECT_STREQ(gameOf(gameSet.First()->element).name.c_str(), c.name) << "at the front";
        EXPECT_EQ(cellsOf(*gameSet.Find(c.name)), centredGlider);
        EXPECT_EQ(selectedLine(), c.name);
        expectNameFocused(c.name);
        EXPECT_EQ(enabled(), "delete hint");
        EXPECT_NE(log.str().find("Pattern file '" + folder.path(c.file) + "' imported as game " +
                                 c.name + "\n"),
                  std::string::npos);
    }
    EXPECT_EQ(lines(), (std::vector<std::string>{"block", "Glider", "my glider"}));
    EXPECT_STREQ(gameFilePath.c_str(), "games.txt") << "a pattern file is no game file";
    EXPECT_TRUE(gameSetModified);
    // One question in all, as the first pass began with an unchanged set.
    EXPECT_EQ(messages.shown, (std::vector<Message>{{MsgKind::Question, saveFirst}}));
}

// Of Golly's Life patterns, 134 are larger than the board and were cut without a word.
TEST_F(GameManager, APatternThatDoesNotFitIsImportedOnlyWhenThePlayerAgrees) {
    // The pattern is a single row of 41 live cells on a board 40 wide, so whatever its position,
    // one cell is left over.
    const std::string question =
        "Only 40 of 41 cells of 'wide' fit on the 40 × 40 board. Import the part that fits?";
    const struct {
        MsgAnswer answer;
        bool imported;
    } cases[] = {{MsgAnswer::No, false}, {MsgAnswer::Cancel, false}, {MsgAnswer::Yes, true}};
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        messages.shown.clear();
        messages.answers = {c.answer};
        files.opens = {folder.write("wide.rle", "x = 41, y = 1\n41o!\n")};
        click("open");
        EXPECT_EQ(messages.shown, (std::vector<Message>{{MsgKind::Question, question}}));
        EXPECT_EQ(gameSet.Find("wide") != nullptr, c.imported);
        EXPECT_EQ(gameSetModified, c.imported);
    }
    EXPECT_EQ(gameSet.Find("wide")->cells.Count(), 40);
    EXPECT_EQ(lines(), std::vector<std::string>{"wide"});
    EXPECT_NE(log.str().find("Cells of wide dropped outside the board: 1\n"), std::string::npos)
        << log.str();
}

TEST_F(GameManager, APatternThatCannotBeImportedIsRefusedAndChangesNothing) {
    const struct {
        const char* file;
        const char* content;
        std::string message;
    } cases[] = {
        {"highlife.rle", "#N HighLife\nx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n",
         "Line 2: the rule 'B36/S23' is not Life's rule B3/S23."},
        {"broken.rle", "x = 3, y = 3\nbo$2bo$q2o!\n", "Line 2: 'q' is none of b, o, $ and !."},
        {"broken.cells", "!Name: g\n.O.\n. O\n",
         "Line 3: a blank is neither . (dead) nor O (live)."},
        {"block.cells", "OO\nOO\n", gameExists},
        {"far.rle", "x = 100, y = 1\no98bo!\n",
         "None of the 2 cells of 'far' fit on the 40 × 40 board."},
    };
    setGames({block()});
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        messages.shown.clear();
        const std::string path = folder.write(c.file, c.content);
        files.opens = {path};
        click("open");
        // A name already taken gets the same text as with Add; the other refusals name the file
        // first and then the reason.
        const std::string told = c.message == gameExists ? c.message
                                                         : "The pattern file '" + path +
                                                               "' was not imported.\n" + c.message;
        EXPECT_EQ(messages.shown, oneError(told));
        EXPECT_EQ(setNames(), std::vector<std::string>{"block"});
        EXPECT_EQ(lines(), std::vector<std::string>{"block"});
        // As the set stays unchanged, the next pass is not asked about saving and needs no answer
        // queued.
        EXPECT_FALSE(gameSetModified);
    }
    EXPECT_NE(log.str().find("Pattern file '" + folder.path("highlife.rle") +
                             "' not imported: Line 2: the rule 'B36/S23'"),
              std::string::npos);
}

// The "Games" command, the manager answered from inside its modal run.
class GamesCommand : public GameManager {
protected:
    GamesCommand() {
        for (const auto& [x, y] : blinker)
            board.Toggle(x, y);
    }

    // runGameManager() does not return until the dialog closes, so the player's actions are queued
    // beforehand and run once the dialog's event loop starts. The player must end with OK or
    // Cancel, or the call would wait forever. Capturing by reference works because this function
    // is still running then. The result is true for OK and false for Cancel.
    bool run(const std::function<void(CGameMgr&)>& player) {
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<CGameMgr*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            player(*shown);
        });
        return runGameManager(board, current, log, files);
    }
    // The inherited click() goes through manager, which these tests never create, so the dialog
    // found at run time is passed in.
    static void press(CGameMgr& shown, const char* name) {
        QTest::mouseClick(shown.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    const Cells blinker = {{10, 10}, {11, 10}, {12, 10}};
    Board board{side};
};

TEST_F(GamesCommand, OkWithNoSelectedLineKeepsTheBoardsGameAndRestartsIt) {
    setGames({glider()});
    // A blinker has period 2, so after two generations the board shows the starting cells again,
    // at generation 2. OK has to take the count back to 0.
    board.Advance();
    board.Advance();
    EXPECT_TRUE(run([](CGameMgr& shown) { press(shown, "ok"); }));
    EXPECT_EQ(cellsOf(current), blinker) << "the board stored into the current game";
    EXPECT_EQ(liveCells(board), blinker);
    EXPECT_EQ(board.generation(), 0);
    EXPECT_TRUE(board.changed());
}

TEST_F(GamesCommand, OkLoadsTheSelectedGame) {
    setGames({glider(), block()});
    EXPECT_TRUE(run([&](CGameMgr& shown) {
        QListWidget* list = shown.findChild<QListWidget*>("games");
        // Selects the line from code, which the dialog must treat like a click: OK below loads
        // this game.
        list->setCurrentItem(list->findItems("glider", Qt::MatchExactly).first());
        press(shown, "ok");
    }));
    EXPECT_STREQ(current.name.c_str(), "glider");
    // The current game refers to the cells of the set's entry; the board is compared by
    // coordinates in the next check.
    EXPECT_TRUE(sharesCells(current, *gameSet.Find("glider")));
    EXPECT_EQ(liveCells(board), cellsOf(glider()));
    EXPECT_EQ(board.generation(), 0);
}

TEST_F(GamesCommand, CancelLeavesTheBoardButKeepsTheNameGiven) {
    // One generation, so that a board restarted by mistake would show 0 instead of 1 after Cancel.
    board.Advance();
    EXPECT_FALSE(run([](CGameMgr& shown) {
        QTest::keyClicks(shown.findChild<QLineEdit*>("name"), "blinker");
        press(shown, "add");
        press(shown, "cancel");
    }));
    EXPECT_EQ(board.generation(), 1);
    EXPECT_STREQ(current.name.c_str(), "blinker");
    EXPECT_EQ(setNames(), std::vector<std::string>{"blinker"});
}

TEST_F(GamesCommand, AnImportedPatternPlays) {
    files.opens = {folder.write("glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n")};
    EXPECT_TRUE(run([](CGameMgr& shown) {
        // A successful import selects the new game's line, so OK can follow directly and load it
        // onto the board.
        press(shown, "open");
        press(shown, "ok");
    }));
    EXPECT_STREQ(current.name.c_str(), "glider");
    const Cells start = liveCells(board);
    // A glider has its shape back after 4 generations, one cell further along both axes. Here this
    // is x + 1 and y - 1, which is downwards because y grows upwards.
    for (int generation = 0; generation < 4; ++generation)
        board.Advance();
    Cells moved;
    for (const auto& [x, y] : start)
        moved.insert({x + 1, y - 1});
    EXPECT_EQ(liveCells(board), moved) << "one cell across and down, as it flies";
}

// The toolkit's file dialogs, answered from inside their modal run: a name typed without
// extension gets .txt.
TEST(FileDialogs, OfferGameFilesAndToOpenPatternsToo) {
    const TempFolder folder;
    // A dialog for opening accepts only a file that exists, so the name typed as games needs this
    // file behind it once .txt is added.
    folder.write("games.txt", "Game 1:a\n");
    QWidget parent;
    FileDialogs dialogs;
    const struct {
        const char* what;
        std::function<String()> choose;
        QStringList filters;
        QFileDialog::AcceptMode mode;
        const char* typed;
    } cases[] = {
        {"open",
         [&] { return dialogs.openPath(parent); },
         {"Life game files (*.txt)", "Life patterns (*.rle *.cells *.lif *.life)"},
         QFileDialog::AcceptOpen,
         "games"},
        {"save",
         [&] { return dialogs.savePath(parent); },
         {"Life game files (*.txt)"},
         QFileDialog::AcceptSave,
         "new games"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Queued before choose() is called, since that call blocks in the file dialog until the
        // lambda accepts it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->nameFilters(), c.filters);
            EXPECT_EQ(dialog->acceptMode(), c.mode);
            // The question before overwriting an existing file must stay switched on. It does not
            // come up here, because "new games.txt" does not exist.
            EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            dialog->selectFile(QString::fromStdString(folder.path(c.typed)));
            static_cast<QDialog*>(dialog)->accept(); // its own is protected
        });
        EXPECT_EQ(c.choose().c_str(), folder.path(c.typed) + ".txt");
    }
}

} // namespace
