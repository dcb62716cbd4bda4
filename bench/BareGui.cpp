#include <cstdlib>

#include <QGuiApplication>

// The least a program that draws off-screen with Qt does: what `korvi`'s start-up and exit
// are measured against (scripts/startup-compare.sh).
int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    return 0;
}
