/*
 * Runs the programs as child processes with each help and version option, and checks the exit
 * status, both output streams and the folder the run leaves behind. Every run gets the environment
 * from withoutDisplay, so an answer that needed a window could not succeed, and a fresh temporary
 * folder, so a stray file belongs to that run alone.
 */
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// No display to be had: a program that started the toolkit's windowing would fail.
QProcessEnvironment withoutDisplay() {
    // A copy is edited, so the test process keeps its own display settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

// KorviClient and korvi --show opened a window, korvi and tomeo-pack called them usage errors.
TEST(HelpAndVersion, EveryProgramAnswersBothWithoutADisplayAndLeavesNoLog) {
    const struct {
        const char* program;
        const char* name;
        QStringList before; // arguments in front of the option
    } cases[] = {
        {KORVI_PATH, "korvi", {}},
        {KORVI_PATH, "korvi", {"--show", "demo.kvm"}},
        {TOMEO_PACK_PATH, "tomeo-pack", {}},
        {KORVI_CLIENT_PATH, "KorviClient", {}},
        {KORVI_CLIENT_PATH, "KorviClient", {"glider.rle"}},
    };
    for (const auto& c : cases) {
        for (const char* option : {"--help", "-h", "--version"}) {
            SCOPED_TRACE(c.before.join(' ').toStdString() + " " + option);
            QTemporaryDir dir;
            // The option goes behind the case's other arguments: korvi gets --show demo.kvm --help
            // and has to answer although the fresh folder holds no demo.kvm.
            const ProgramRun run = runProgram(c.program, c.before + QStringList{option}, dir.path(),
                                              "", withoutDisplay());
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const std::string begins = std::string(option) == "--version"
                                           ? std::string(c.name) + " (Korvi) " KORVI_VERSION "\n"
                                           : "Usage: " + std::string(c.name) + " ";
            // A backward search from position 0 can match at the start alone, so the rest of the
            // help text is left free.
            EXPECT_EQ(run.out.rfind(begins, 0), 0u) << run.out;
            EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "no log is made empty for an answer";
        }
    }
}

} // namespace
