#include "Runner.h"
#include "ShowHandOff.h"
#include "manual/Manuals.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerHelpOrVersion(korviManual(), argc, argv))
        return *answered;
    if (const std::optional<int> failed = handOffToShow(argc, argv))
        return *failed;
    // Drawing text needs a GUI application; the canvas is off-screen, so no display is.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Without a runtime folder the toolkit warns on every run; a private one lives as long as
    // the run.
    std::optional<QTemporaryDir> runtimeFolder;
    if (getenv("XDG_RUNTIME_DIR") == nullptr && runtimeFolder.emplace().isValid())
        setenv("XDG_RUNTIME_DIR", runtimeFolder->path().toLocal8Bit().constData(), 1);
    QGuiApplication app(argc, argv);
    Runner runner(std::cout, std::cerr);
    return runner.run(std::vector<std::string>(argv + 1, argv + argc));
}
