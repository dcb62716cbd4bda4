/*
 * Runs the built client as a process of its own in a temporary folder and judges it from outside:
 * by the log files it writes, by its error output and by whether it keeps running. The client does
 * not end by itself, so a test polls the logs until the awaited line appears and then kills it.
 * The working folder and the environment are set for the child alone, and the game's script is
 * copied into that folder first, because the client reads it from there.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one in a
// failure message and contains none of the texts searched for.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because ASSERT_TRUE needs that. A failure leaves only this helper, and the calling
// test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text is in the file within a few seconds.
bool appears(const QString& path, const QByteArray& text) {
    const QDeadlineTimer deadline(10000);
    // The file is opened anew at each look, since it may not exist yet or may have grown. The read
    // after the loop still counts a text that arrived just before the deadline.
    while (!contentOf(path).contains(text) && !deadline.hasExpired())
        QThread::msleep(20);
    return contentOf(path).contains(text);
}

// The program runs its canvas window until the user leaves it; the test ends it once the
// game has started.
TEST(ClientStart, CreatesBothLogsEmptyInTheWorkingDirectoryAndStartsTheGame) {
    QTemporaryDir dir;
    // Old content in both logs, so that a client that appended to them would be noticed.
    writeFile(dir.filePath("aKVM.txt"), "stale engine log\n");
    writeFile(dir.filePath("ClientLog.txt"), "stale client log\n");
    ASSERT_TRUE(QFile::copy(KORVI_SCRIPTS_DIR "/lifeapp.kvm", dir.filePath("lifeapp.kvm")));

    QProcess client;
    client.setWorkingDirectory(dir.path());
    client.start(KORVI_CLIENT_PATH, {});
    EXPECT_TRUE(appears(dir.filePath("ClientLog.txt"), "Korvi Script file 'lifeapp.kvm' opened\n"));
    EXPECT_TRUE(appears(dir.filePath("aKVM.txt"), "Client application begins: lifeapp\n"));
    // Waited for last: once this line is there, the earlier engine lines compared below are in the
    // file too.
    EXPECT_TRUE(appears(dir.filePath("aKVM.txt"), "Canvas dialog initiated\n"))
        << "each line reaches the file as it is written, while the program runs";
    // Killing gives the client no chance to write out anything it still holds, so the files show
    // only what had already reached them. Waiting for its end keeps it from using the folder while
    // that is removed.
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

// A working folder where no log can be written (the engine's log name is taken by a folder),
// with the game's script.
QString workingFolderWithoutLogs(const QTemporaryDir& dir) {
    // A folder called aKVM.txt cannot be opened as a file by any user, not even one whom read-only
    // permissions would not stop. mkpath makes working on the way, so the script can be copied
    // afterwards.
    const QString working = dir.filePath("working");
    EXPECT_TRUE(QDir().mkpath(working + "/aKVM.txt"));
    EXPECT_TRUE(QFile::copy(KORVI_SCRIPTS_DIR "/lifeapp.kvm", working + "/lifeapp.kvm"));
    return working;
}

QProcessEnvironment stateEnvironment(const QString& xdgStateHome, const QString& home) {
    // Starts from the tester's environment, so that whatever else the client needs from it stays.
    // XDG_STATE_HOME is removed first, so that a value set on the machine cannot leak into the
    // case that wants it unset, and HOME is replaced to keep the logs out of the real home folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_STATE_HOME");
    if (!xdgStateHome.isEmpty())
        environment.insert("XDG_STATE_HOME", xdgStateHome);
    environment.insert("HOME", home);
    return environment;
}

void startClient(QProcess& client, const QString& workingFolder,
                 const QProcessEnvironment& environment) {
    // Folder and environment must be set before start, when the process takes them over.
    client.setWorkingDirectory(workingFolder);
    client.setProcessEnvironment(environment);
    client.start(KORVI_CLIENT_PATH, {});
}

// Only the logs move: the game's script is still read from the working folder.
TEST(ClientStart, LogsGoToTheStateFolderWhenTheWorkingFolderCannotTakeThem) {
    // In the first case no part of the path exists, so the client has to make the whole chain. In
    // the second the variable is unset, and .local/state under HOME takes its place. In both, the
    // logs lie in a folder korvi below.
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
        QProcess client;
        startClient(client, workingFolderWithoutLogs(dir),
                    stateEnvironment(xdgStateHome, dir.filePath("home")));

        const QDir logFolder(dir.filePath(c.logFolder));
        EXPECT_TRUE(appears(logFolder.filePath("aKVM.txt"), "Client application begins: lifeapp\n"))
            << c.logFolder;
        EXPECT_TRUE(
            appears(logFolder.filePath("ClientLog.txt"),
                    "Application begins: lifeapp\nKorvi Script file 'lifeapp.kvm' opened\n"))
            << c.logFolder;
        EXPECT_TRUE(appears(logFolder.filePath("aKVM.txt"), "Canvas dialog initiated\n"))
            << "the script ran and the window opened";
        // Qt keeps permissions as hexadecimal digits for owner, user, group and others, so 0x0077
        // picks out all the rights of group and others.
        EXPECT_EQ(QFileInfo(logFolder.path()).permissions() & 0x0077, 0) << "a private folder";
        client.kill();
        client.waitForFinished();
    }
}

TEST(ClientStart, StartsWithoutLogsWhenNoFolderCanTakeThem) {
    QTemporaryDir dir;
    // A path below a plain file can never be made into a folder, which rules out the state folder
    // as well as the working one.
    writeFile(dir.filePath("file"), "a file where the home folder should be");
    QProcess client;
    startClient(client, workingFolderWithoutLogs(dir),
                stateEnvironment("", dir.filePath("file/home")));
    // waitForReadyRead watches only the current read channel, which is standard output unless
    // changed.
    client.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(client.waitForReadyRead(10000));
    EXPECT_TRUE(client.readAllStandardError().contains("running without them"));
    // False here means that the two seconds passed with the client still running.
    EXPECT_FALSE(client.waitForFinished(2000)) << "a healthy client runs until the user ends it";
    client.kill();
    client.waitForFinished();
}

} // namespace
