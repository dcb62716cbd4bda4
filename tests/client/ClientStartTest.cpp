#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ClientStart, CreatesBothLogsEmptyInTheWorkingDirectory) {
    QTemporaryDir dir;
    writeFile(dir.filePath("aKVM.txt"), "stale engine log\n");
    writeFile(dir.filePath("ClientLog.txt"), "stale client log\n");

    const ProgramRun client = runProgram(KORVI_CLIENT_PATH, {}, dir.path());
    EXPECT_EQ(client.status, 0) << client.err;

    const QByteArray engineLog = contentOf(dir.filePath("aKVM.txt"));
    EXPECT_FALSE(engineLog.contains("stale")) << "the engine log starts empty";
    EXPECT_TRUE(engineLog.startsWith("Korvi interface created\n")) << engineLog.constData();
    EXPECT_FALSE(contentOf(dir.filePath("ClientLog.txt")).contains("stale"));
}

// A working folder where no log can be written: the engine's log name is taken by a folder.
QString workingFolderWithoutLogs(const QTemporaryDir& dir) {
    const QString working = dir.filePath("working");
    EXPECT_TRUE(QDir().mkpath(working + "/aKVM.txt"));
    return working;
}

QProcessEnvironment stateEnvironment(const QString& xdgStateHome, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_STATE_HOME");
    if (!xdgStateHome.isEmpty())
        environment.insert("XDG_STATE_HOME", xdgStateHome);
    environment.insert("HOME", home);
    return environment;
}

TEST(ClientStart, LogsGoToTheStateFolderWhenTheWorkingFolderCannotTakeThem) {
    const struct {
        const char* xdgStateHome; // relative to the test's folder; empty: unset
        const char* logFolder;
    } cases[] = {
        {"state/not/yet/made", "state/not/yet/made/korvi"},
        {"", "home/.local/state/korvi"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString xdgStateHome = *c.xdgStateHome ? dir.filePath(c.xdgStateHome) : QString();
        const ProgramRun client =
            runProgram(KORVI_CLIENT_PATH, {}, workingFolderWithoutLogs(dir), "",
                       stateEnvironment(xdgStateHome, dir.filePath("home")));
        EXPECT_EQ(client.status, 0) << client.err;

        const QDir logFolder(dir.filePath(c.logFolder));
        EXPECT_TRUE(
            contentOf(logFolder.filePath("aKVM.txt")).startsWith("Korvi interface created\n"))
            << c.logFolder;
        EXPECT_TRUE(logFolder.exists("ClientLog.txt")) << c.logFolder;
    }
}

TEST(ClientStart, StartsWithoutLogsWhenNoFolderCanTakeThem) {
    QTemporaryDir dir;
    writeFile(dir.filePath("file"), "a file where the home folder should be");
    const ProgramRun client = runProgram(KORVI_CLIENT_PATH, {}, workingFolderWithoutLogs(dir), "",
                                         stateEnvironment("", dir.filePath("file/home")));
    EXPECT_EQ(client.status, 0) << client.err;
    EXPECT_NE(client.err.find("running without them"), std::string::npos) << client.err;
}

} // namespace
