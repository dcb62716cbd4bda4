#include "Runner.h"

#include <cstdlib>
#include <iostream>

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // Drawing text needs a GUI application; the canvas is off-screen, so no display is.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    Runner runner(std::cout, std::cerr);
    return runner.run(std::vector<std::string>(argv + 1, argv + argc));
}
