#pragma once

#include "core/String.h"
#include "core/Vertex.h"
#include "engine/presentation/Pick.h"

#include <deque>
#include <memory>

#include <QDialog>
#include <QSize>
#include <QTimer>

class CanvasControl;
class Engine;
class KVIfc;
class PostedPick;
class QLineEdit;
class QMenu;
class QPushButton;

// The engine's one window: a resizable modal dialog whose large control shows the canvas. It
// turns the user's actions into engine calls and hands each completed action to the client
// through KVIfc::Respond: a left click picks at the press and responds at the release (a
// press may begin a drag, which moves follow); keys typed into a hidden one-character field
// pick at (−1, code); the right button opens the popup menu of a subpicture's menu; posted
// picks wait their delay, one after another, and pick at (−2, number). Its buttons end it,
// open the help, make the canvas square and run the client's manager.
class KanvasDlg : public QDialog {
    Q_OBJECT

public:
    KanvasDlg(KVIfc& ifc, Engine& engine);
    ~KanvasDlg() override;

    // Initialises the dialog (the engine draws on a canvas the size of the canvas control
    // from then on), with a square canvas when asked, and runs it modally until it ends.
    int run(bool squareCanvas = false);
    // Shows "Korvi Canvas - " and the name ("untitled" for none), and chooses the help file
    // named after it when that file can be read, "Korvi.hlp" otherwise.
    void setTitle(const String& name);
    // Loads the named subpicture's menu as the popup menu; false, and no popup menu, when it
    // has none.
    bool loadPopup(const String& name);
    // Queues the delayed pick behind what the window has queued.
    void postDelayedPick(int number, int milliseconds);
    // Closing by the user: Exit, Escape and the window's close button. The client's close
    // query may keep the window open.
    void reject() override;
    // Ends the window without asking.
    void end();

protected:
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void initialise(bool squareCanvas);
    void fitToSquareCanvas();
    void limitShrinking();
    // The width of the row of buttons with its margin.
    int buttonsWidth() const;
    void connectControls();
    template <class Action>
    void onClick(const char* name, Action action);
    void onPressed(Qt::MouseButton button, VX point, QPoint globalPosition);
    void onMoved(VX point);
    void onReleased(Qt::MouseButton button);
    void onKeyTyped(const QString& text);
    void onPopupClosed();
    void onHelp();
    void makeSquare();
    void runManager();
    // Picks, then lets the client answer.
    void pickAndRespond(Pick pick);
    // Destroys the popup menu without taking its closing for a choice.
    void dropPopup();
    void waitForNextPick();
    void runDuePick();

    KVIfc& ifc;
    Engine& engine;
    bool initialised = false;
    String titleName;
    String helpFile;
    CanvasControl* canvasCtl;
    QLineEdit* keyField;
    QPushButton* managerButton;
    std::unique_ptr<QMenu> popupMenu;
    String popupName;
    // The popup item highlighted last, which counts as chosen when the menu closes.
    int highlighted = 0;
    // The client area at the previous resize, which the canvas keeps its proportion to.
    QSize previousClient;
    // Posted picks in the order posted; the first waits on the timer.
    std::deque<std::pair<int, int>> postedPicks;
    QTimer pickTimer;
};
