#pragma once

#include <cstdlib>

#include <QApplication>

// Drawing text needs a GUI application, and the client's benchmark its widgets; the
// benchmarks draw off-screen, so no display is needed.
inline void needGuiApplication() {
    static int argc = 1;
    static char name[] = "korvi_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
}
