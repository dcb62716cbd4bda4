/*
 * Writes small files into the fixture's temporary folder, opens them as memFile objects and checks
 * the bytes, the lines and the log that come out. There are two ways through a file. Either
 * readFile fills the buffer, which getLine then splits and Cipher changes in place, or readLine
 * takes lines from the open file without a call of readFile. What memFile says about an open or a
 * read goes through the log stream that the fixture installs, so tests can compare it as text.
 */
#include "TomeoFixture.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

class MemFileTest : public TomeoFixture {
protected:
    static String at(const std::string& path) { return path.c_str(); }

    // Reads the bytes back through a file and collects lines until getLine gives null. The lines
    // are copied into strings, so the result outlives the file object, which ends with this call.
    std::vector<std::string> linesOf(const std::string& bytes) {
        memFile file(at(write("lines.txt", bytes)));
        file.readFile();
        std::vector<std::string> lines;
        while (const char* line = file.getLine())
            lines.push_back(line);
        EXPECT_EQ(file.getLine(), nullptr) << "stays at the end";
        return lines;
    }
};

// The whole log is compared, so readFile after a failed open must add no line about a size or an
// end of file.
TEST_F(MemFileTest, MissingFileLeavesNoBufferAndLogsOnlyTheFailedOpen) {
    memFile file(at(path("missing.txt")));
    file.readFile();
    EXPECT_TRUE(file.fail());
    EXPECT_EQ(file.Length(), -1);
    EXPECT_EQ(file.Buffer(), nullptr);
    EXPECT_EQ(file.getLine(), nullptr);
    file.Cipher(); // a null buffer is left alone
    EXPECT_EQ(logged(), "Input file could not open '" + path("missing.txt") + "'\n");
}

TEST_F(MemFileTest, ReadFileLogsTheSizeAndTheEndOfFile) {
    const struct {
        const char* bytes;
        const char* sizeLine;
    } cases[] = {{"", " ...0 bytes\n"}, {"abcd", " ...4 bytes\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizeLine);
        const std::string name = write("file.txt", c.bytes);
        // The log keeps growing from case to case, so what this case adds is found by cutting off
        // the length it had before.
        const std::string logBefore = logged();
        memFile file(at(name));
        file.readFile();
        EXPECT_EQ(file.Length(), int(std::strlen(c.bytes)));
        // An empty file still gets a buffer, which holds just the terminating zero. That is how it
        // differs from a file that could not be opened.
        ASSERT_NE(file.Buffer(), nullptr);
        EXPECT_STREQ(file.Buffer(), c.bytes);
        EXPECT_EQ(logged().substr(logBefore.size()), "Input file opened '" + name + "'\n" +
                                                         c.sizeLine +
                                                         " ...end-of-file encountered\n");
    }
}

// A line counts once a line feed ends it. An empty line is an empty string and must differ from
// the null that stops the loop in linesOf, or the bytes of the last case would give no lines
// instead of three.
TEST_F(MemFileTest, GetLineSplitsAtLineFeedsOnly) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"empty file", "", {}},
        {"two lines", "a\nb\n", {"a", "b"}},
        {"text after the last line feed is dropped", "a\nb", {"a"}},
        {"a carriage return stays in its line", "a\r\nb\r\n", {"a\r", "b\r"}},
        {"empty lines are empty, not the end", "\n\nx\n", {"", "", "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.what;
}

// The negation is modulo 256: A is 0x41 and becomes 0xBF, 0x01 becomes 0xFF, and 0x80 is its own
// negative. No other byte turns into zero, so the second pass stops at the same place and restores
// the text.
TEST_F(MemFileTest, CipherNegatesUpToTheFirstZeroByteAndUndoesItself) {
    // The length is given because a string made from the literal alone would end at its zero byte.
    memFile file(at(write("plain.txt", std::string("AB\x01\x80\0C", 6))));
    file.readFile();
    file.Cipher();
    EXPECT_EQ(std::string(file.Buffer(), 6), std::string("\xBF\xBE\xFF\x80\0C", 6));
    file.Cipher();
    EXPECT_EQ(std::string(file.Buffer(), 6), std::string("AB\x01\x80\0C", 6));

    memFile leadingZero(at(write("zero.txt", std::string("\0A", 2))));
    leadingZero.readFile();
    leadingZero.Cipher();
    EXPECT_EQ(std::string(leadingZero.Buffer(), 2), std::string("\0A", 2));
}

// The line feed becomes a blank that Length counts, so abc gives 4. At 179 characters the blank is
// left out of the text though Length says 180, and one character more gives null.
TEST_F(MemFileTest, ReadLineEndsLinesWithABlank) {
    const std::string longest(179, 'x');
    memFile file(at(write("lines.txt", "abc\n\n" + longest + "\n" + longest + "y\nlast")));
    EXPECT_STREQ(file.readLine(), "abc ");
    EXPECT_EQ(file.Length(), 4);
    EXPECT_STREQ(file.readLine(), " ");
    EXPECT_STREQ(file.readLine(), longest.c_str()) << "179 characters keep no blank";
    EXPECT_EQ(file.Length(), 180);
    EXPECT_EQ(file.readLine(), nullptr) << "180 characters do not fit";

    memFile unterminated(at(write("last.txt", "last")));
    EXPECT_EQ(unterminated.readLine(), nullptr);
}

// A line area shared by all instances made one file's line change when another was read.
TEST_F(MemFileTest, ReadLineOfAnotherFileLeavesTheLineAlone) {
    // Both objects live at the same time, and the pointer from the first is kept across the read
    // of the second.
    memFile first(at(write("first.txt", "abc\n")));
    memFile second(at(write("second.txt", "z\n")));
    const char* line = first.readLine();
    EXPECT_STREQ(second.readLine(), "z ");
    EXPECT_STREQ(line, "abc ");
}

// A pipe without a writer blocked the open for ever; a folder reports a size of 2^63 - 1 on
// common file systems. Neither is a file to read.
TEST_F(MemFileTest, AnythingButARegularFileCannotBeOpened) {
    const std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, dir.path().toStdString()}) {
        const std::string logBefore = logged();
        memFile file(at(name));
        file.readFile();
        EXPECT_TRUE(file.fail()) << name;
        EXPECT_EQ(file.Length(), -1) << name;
        EXPECT_EQ(file.Buffer(), nullptr) << name;
        EXPECT_EQ(file.getLine(), nullptr) << name;
        // readLine works without readFile, so it needs a check of its own that nothing was opened.
        EXPECT_EQ(file.readLine(), nullptr) << name;
        EXPECT_EQ(logged().substr(logBefore.size()), "Input file could not open '" + name + "'\n");
    }
}

// A file of any size was read whole into memory.
TEST_F(MemFileTest, AFileLargerThanItsBoundIsNotRead) {
    const std::string name = write("large.txt", "a\n");
    // Growing the file by its size fills it with zero bytes, so no large text has to be written.
    // One byte over the bound is the smallest size that is refused.
    std::filesystem::resize_file(name, memFile::maxLength + 1);
    memFile file(at(name));
    file.readFile();
    EXPECT_TRUE(file.TooLarge());
    EXPECT_EQ(file.Buffer(), nullptr);
    EXPECT_EQ(file.getLine(), nullptr);
    EXPECT_NE(logged().find(" ...not read: larger than 4 MB\n"), std::string::npos) << logged();

    // Exactly at the bound the file is read. Its first line is still the one written above, with
    // the zeros of the extension behind it.
    std::filesystem::resize_file(name, memFile::maxLength);
    memFile bound(at(name));
    bound.readFile();
    EXPECT_FALSE(bound.TooLarge());
    EXPECT_EQ(bound.Length(), memFile::maxLength);
    EXPECT_STREQ(bound.getLine(), "a");
}

} // namespace
