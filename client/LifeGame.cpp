#include "client/LifeGame.h"

#include "client/AppAdmin.h"
#include "client/ClientLog.h"
#include "client/ScriptLoader.h"
#include "client/Statements.h"
#include "client/gamemgr/GameManager.h"

#include <algorithm>
#include <ostream>
#include <string>

#include <QApplication>

Board lifeBoard(40);
Game currentGame;

namespace {

// Timed runs pick at the posted event 3, which the script's poster answers with "trig".
constexpr VX timedPick{-2, 3};
constexpr float firstDelay = 0.2f;
constexpr float nextDelay = 0.1f;

int32_t runCounter = 0;
// The command of the run going on, which the menu shows while runCounter is above 0.
String runCommand;
// The file to open when the game begins; opened once.
String startFile;
// A timed pick was posted and has not come yet, so that a run going on again does not post
// a second one: its generations would come twice as fast.
bool pickPosted = false;
// 1 while the next board pick moves the pattern instead of toggling a cell.
int32_t shiftMode = 0;

void onInit(String);
void onBoard(String cell);
void onTrig(String);
void onStep(String);
void onReset(String);
void onClear(String);
void onRun10(String);
void onRun30(String);
void onGames(String);
void onShift(String);

// The handlers register in this order, after their application.
Appl lifeapp("lifeapp");
Sub initSub("init", onInit);
Sub boardSub("board", onBoard);
Sub infoSub("info", nullptr);
Sub trigSub("trig", onTrig);
Sub menuSub("menu1", nullptr);
Sub stepSub("Step", onStep);
Sub resetSub("Reset", onReset);
Sub clearSub("Clear", onClear);
Sub run10Sub("Run10", onRun10);
Sub run30Sub("Run30", onRun30);
Sub gamesSub("Games", onGames);
Sub shiftSub("Shift", onShift);

// The game's script, in the working folder.
String scriptPath() {
    return "lifeapp.kvm";
}

void send(const Type& type, const Sub& sub, const String& argument) {
    type.Build(sub);
    Complete(argument);
}

// The name as it can stand between double quotes: a double quote would end the literal
// early and a backslash at its end would keep it open, and either would have the engine
// refuse the statements of the pass and so leave the picture as it was.
std::string quotable(const String& name) {
    std::string shown = name.c_str();
    std::replace(shown.begin(), shown.end(), '"', '\'');
    if (!shown.empty() && shown.back() == '\\')
        shown += ' ';
    return shown;
}

String infoText() {
    return String(("\"Game: " + quotable(currentGame.name) + "\" \"move ").c_str()) +
           String(lifeBoard.generation()) + "\"";
}

void postTimedPick(float seconds) {
    pickPosted = true;
    PostPick(timedPick, seconds);
}

String menuState() {
    return runCounter > 0 ? runCommand : String("normal");
}

void startRun(int32_t generations, const String& command) {
    runCounter = generations;
    runCommand = command;
    send(kw::state, menuSub, menuState());
    if (!pickPosted)
        postTimedPick(firstDelay);
}

void endRun() {
    runCounter = 0;
    send(kw::state, menuSub, menuState());
}

// Closing the window with games not saved asks first.
bool mayQuit() {
    QWidget* window = QApplication::activeModalWidget();
    return window == nullptr || mayQuitWithGames(*window, clientLog());
}

void openStartFile() {
    const String path = startFile;
    startFile = String();
    if (path.Length() == 0)
        return;
    if (const GameL* game = openGameOrPattern(path, lifeBoard.size(), clientLog()).game) {
        currentGame = *game;
        lifeBoard.Load(currentGame, VX{0, 0});
    }
}

// The game begins afresh, without a run. Its picture is drawn in a square window, whose
// cells are square on a square canvas.
void onInit(String) {
    runCounter = 0;
    pickPosted = false;
    OpenSquare();
    AskBeforeClosing(mayQuit);
    LoadScript(scriptPath());
    lifeBoard.Wipe();
    openStartFile();
    Refresh();
}

void onBoard(String cell) {
    const VX at = readVX(cell.c_str());
    if (shiftMode == 0)
        lifeBoard.Toggle(at.x, at.y);
    else
        lifeBoard.ShiftTo(at);
    Refresh();
}

// The next pick is asked for before this generation is computed, so that generations
// follow each other at the delay whatever a generation costs. The last generation shows the
// menu at rest.
void onTrig(String) {
    pickPosted = false;
    if (runCounter == 0)
        return;
    if (!lifeBoard.changed())
        return endRun();
    postTimedPick(nextDelay);
    --runCounter;
    onStep("");
}

void onStep(String) {
    if (lifeBoard.generation() == 0)
        lifeBoard.Store(currentGame);
    lifeBoard.Advance();
    Refresh();
}

void onReset(String) {
    lifeBoard.Wipe();
    lifeBoard.Load(currentGame, VX{0, 0});
    Refresh();
}

void onClear(String) {
    lifeBoard.Wipe();
    Refresh();
}

void onRun10(String) {
    startRun(10, "Run10");
}

void onRun30(String) {
    startRun(30, "Run30");
}

// A run holds first: its next posted pick would otherwise step the board from inside the
// manager's own event loop, a response pass within this one. Cancelled, the manager lets
// the run go on; a game chosen with OK ends it. The board is shown again in any case, since
// the manager may have renamed the current game even when cancelled.
void onGames(String) {
    const int32_t held = runCounter;
    runCounter = 0;
    if (!runGameManager(lifeBoard, currentGame, clientLog()) && held > 0) {
        runCounter = held;
        if (!pickPosted)
            postTimedPick(nextDelay);
    }
    Refresh();
}

// The menu shows the shift state until the next Refresh.
void onShift(String) {
    shiftMode = 1;
    send(kw::state, menuSub, "Shift");
}

} // namespace

void BeginWithFile(const String& path) {
    startFile = path;
}

void Refresh() {
    if (lifeBoard.changed())
        send(kw::array, boardSub, lifeBoard.AsArray());
    send(kw::text, infoSub, infoText());
    send(kw::state, infoSub, lifeBoard.changed() ? "changed" : "unchanged");
    send(kw::state, menuSub, menuState());
    shiftMode = 0;
}
