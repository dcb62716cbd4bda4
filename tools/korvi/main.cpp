#include "Runner.h"
#include "ShowHandOff.h"

#include <cstdlib>
#include <iostream>

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> failed = handOffToShow(argc, argv))
        return *failed;
    // Drawing text needs a GUI application; the canvas is off-screen, so no display is.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    Runner runner(std::cout, std::cerr);
    return runner.run(std::vector<std::string>(argv + 1, argv + argc));
}
