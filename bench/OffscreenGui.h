#pragma once

#include <cstdlib>

#include <QGuiApplication>

// Drawing text needs a GUI application; the benchmarks draw off-screen, so no display is.
inline void needGuiApplication() {
    static int argc = 1;
    static char name[] = "korvi_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
}
