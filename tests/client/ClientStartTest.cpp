#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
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

    QProcess client;
    client.setWorkingDirectory(dir.path());
    client.start(KORVI_CLIENT_PATH, {});
    ASSERT_TRUE(client.waitForFinished(30000));
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().constData();

    const QByteArray engineLog = contentOf(dir.filePath("aKVM.txt"));
    EXPECT_FALSE(engineLog.contains("stale")) << "the engine log starts empty";
    EXPECT_TRUE(engineLog.startsWith("Korvi interface created\n")) << engineLog.constData();
    EXPECT_FALSE(contentOf(dir.filePath("ClientLog.txt")).contains("stale"));
}

} // namespace
