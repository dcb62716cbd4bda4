/*
 * Checks when LogFile creates its file and when written text reaches the disk, by reading the file
 * back through a separate stream after each step. Each test runs in a fresh temporary folder, so
 * the tests can share one file name. The folder has to be set before the first output or flush,
 * because that is what opens the file.
 */
#include "core/LogFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, removed with it.
class LogFileTest : public testing::Test {
protected:
    LogFileTest() {
        std::string pattern = (fs::temp_directory_path() / "logfile-XXXXXX").string();
        // mkdtemp fills in the X's inside pattern itself, so it needs a writable string and not a
        // literal.
        folder = mkdtemp(pattern.data());
    }
    ~LogFileTest() override { fs::remove_all(folder); }

    // What the file holds now, as another process would read it.
    std::string onDisk(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        // A marker instead of "" keeps a file not yet created apart from one that is empty.
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
    }

    fs::path folder;
};

TEST_F(LogFileTest, EachLineReachesTheFileWhenItIsEnded) {
    LogFile log("log.txt");
    log.setFolder(folder.string());
    EXPECT_EQ(onDisk("log.txt"), "<missing>") << "opened at the first output";
    log << "first " << 1 << '\n';
    EXPECT_EQ(onDisk("log.txt"), "first 1\n");
    log << "second\nthird";
    EXPECT_EQ(onDisk("log.txt"), "first 1\nsecond\n") << "a line not yet ended waits";
    log << std::flush;
    EXPECT_EQ(onDisk("log.txt"), "first 1\nsecond\nthird");
}

TEST_F(LogFileTest, OpensEmptyInItsFolderAtTheFirstFlush) {
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the log opens.
    std::ofstream(folder / "log.txt") << "an old log\n";
    LogFile log("log.txt");
    log.setFolder(folder.string());
    log << std::flush;
    EXPECT_EQ(onDisk("log.txt"), "");
    log.setFolder((folder / "elsewhere").string());
    log << "kept\n";
    EXPECT_EQ(onDisk("log.txt"), "kept\n") << "the folder of an open log stays";
}

TEST_F(LogFileTest, AFolderThatCannotTakeItDropsTheLog) {
    LogFile log("log.txt");
    log.setFolder((folder / "missing").string());
    log << "lost\n";
    EXPECT_TRUE(log.fail());
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

} // namespace
