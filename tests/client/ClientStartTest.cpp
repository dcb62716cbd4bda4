#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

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

} // namespace
