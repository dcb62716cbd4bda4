#include <cstdlib>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Discovery runs the binary without ctest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 0);
#ifdef KORVI_CHECKED_PRESENTATIONS
    // Every presentation is checked against the whole picture; a difference aborts.
    setenv("KORVI_CHECK_PRESENT", "1", 0);
#endif
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
