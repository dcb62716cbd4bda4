#include "client/AppAdmin.h"
#include "client/KVIfcEngine.h"
#include "client/LifeGame.h"
#include "korvi/KVIfc.h"
#include "korvi/Messenger.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

// A message would wait for a user: the game could not start.
class Abort : public Messenger {
public:
    MsgAnswer Show(MsgKind, const String& text) override {
        std::fprintf(stderr, "client_step: %s\n", text.c_str());
        std::abort();
    }
};

// Counts the paint events of the widget it watches.
class PaintCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// Horizontal blinkers all over the board, so that every generation changes all of them.
void fillWithBlinkers() {
    for (int y = 2; y < 40; y += 5)
        for (int x = 1; x < 38; x += 5)
            for (int dx = 0; dx < 3; ++dx)
                lifeBoard.Toggle(x + dx, y);
}

// Types the Step key and sends every posted event, the window's repaint of what the step
// changed among them, as its event loop would, iteration by iteration, in the open window.
void stepInWindow(benchmark::State& state) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QWidget* canvas = dialog->findChild<QWidget*>("canvas");
    QWidget* key = dialog->findChild<QWidget*>("key");
    QCoreApplication::processEvents();
    fillWithBlinkers();
    PaintCount painted;
    canvas->installEventFilter(&painted);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, "s");
        QApplication::sendEvent(key, &press);
        QCoreApplication::sendPostedEvents();
    }
    state.counters["generation"] = lifeBoard.generation();
    // One paint of the canvas control a step: the window did repaint it.
    state.counters["paints"] =
        benchmark::Counter(painted.paints, benchmark::Counter::kAvgIterations);
    canvas->removeEventFilter(&painted);
    dialog->reject();
}

// One Step of the Life game from the key that asks for it to the picture on the canvas
// control: the pick, the response pass and the game's handler, the run of the statements it
// sends (the whole board among them), the presentation and the copy to the control, through
// the real engine and its canvas window, off screen. The game reads its script in the run
// folder.
void client_step(benchmark::State& state) {
    Abort abort;
    Messenger* previous = SetMessenger(&abort);
    const QString before = QDir::currentPath();
    QDir::setCurrent(KORVI_RUN_DIR);
    KVIfc korvi;
    KVIfcEngine engine(korvi);
    AppAdmin::instance().Initiate(&engine);
    // A timer's event starts the steps, not a posted one: while posted events are being sent,
    // those sent stay in the queue, which would grow with every step.
    QTimer::singleShot(1, [&] { stepInWindow(state); });
    AppAdmin::instance().Begin(0);
    korvi.DoCanvas();
    QDir::setCurrent(before);
    SetMessenger(previous);
}
BENCHMARK(client_step)->Unit(benchmark::kMicrosecond);

} // namespace
