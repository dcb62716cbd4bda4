#include <benchmark/benchmark.h>
#include <cstdlib>

#include <QApplication>

// Drawing text needs a GUI application, and the client's benchmark its widgets; the
// benchmarks draw off-screen, so no display is needed. The application lives on this stack
// so that it ends before the program's static objects: Qt's input devices, made by the first
// key event, must go before it, or the exit crashes.
int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
