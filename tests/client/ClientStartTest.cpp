#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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

// The text is in the file within a few seconds.
bool appears(const QString& path, const QByteArray& text) {
    const QDeadlineTimer deadline(10000);
    while (!contentOf(path).contains(text) && !deadline.hasExpired())
        QThread::msleep(20);
    return contentOf(path).contains(text);
}

// The program runs its canvas window until the user leaves it; the test ends it once the
// game has started.
TEST(ClientStart, CreatesBothLogsEmptyInTheWorkingDirectoryAndStartsTheGame) {
    QTemporaryDir dir;
    writeFile(dir.filePath("aKVM.txt"), "stale engine log\n");
    writeFile(dir.filePath("ClientLog.txt"), "stale client log\n");
    ASSERT_TRUE(QFile::copy(KORVI_SCRIPTS_DIR "/lifeapp.kvm", dir.filePath("lifeapp.kvm")));

    QProcess client;
    client.setWorkingDirectory(dir.path());
    client.start(KORVI_CLIENT_PATH, {});
    EXPECT_TRUE(appears(dir.filePath("ClientLog.txt"), "Korvi Script file 'lifeapp.kvm' opened\n"));
    EXPECT_TRUE(appears(dir.filePath("aKVM.txt"), "Client application begins: lifeapp\n"));
    client.kill();
    client.waitForFinished();

    const QByteArray engineLog = contentOf(dir.filePath("aKVM.txt"));
    EXPECT_FALSE(engineLog.contains("stale")) << "the engine log starts empty";
    EXPECT_TRUE(engineLog.startsWith("Korvi interface created\nKorviClient created\n"
                                     "Client admininistrator initiated\n"
                                     "KorviClient main has initiated AppAdmin\n"))
        << engineLog.constData();
    EXPECT_TRUE(contentOf(dir.filePath("ClientLog.txt"))
                    .startsWith("\n------- Application begins: lifeapp\n"));
}

} // namespace
