/*
 * Checks the text form of saved games, in which a record is the word Game, the length of the name,
 * one separator, the name and then cells such as 1j0. Single records go through string streams;
 * the two fixtures read and write real files in a temporary folder, with one set and one log per
 * test. A file refused at or before its first word leaves the set alone, while trouble after that
 * word still replaces the set with the games read so far. Reading puts each new game and each new
 * cell at the front, so both orders come out reversed.
 */
#include "client/life/GameFile.h"

#include "FileSizeLimit.h"
#include "LifeCells.h"
#include "TempFolder.h"
#include "client/life/RegularFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr int32_t side = 40;

// Each cell is followed by a blank, the last one too, which is why the expected texts end in one.
std::string cellsText(const Game& game) {
    return game.cells.AsText().c_str();
}

std::vector<std::string> namesOf(const GameSet& set) {
    std::vector<std::string> names;
    // The list hands out its elements by their base type; the cast to a reference throws
    // std::bad_cast if one is not a GameL, so a foreign element fails the test instead of being
    // misread.
    for (ListData* element : set)
        names.push_back(dynamic_cast<GameL&>(*element).name.c_str());
    return names;
}

// Needs a set with at least one game.
const GameL& firstOf(const GameSet& set) {
    return dynamic_cast<const GameL&>(*set.First()->element);
}

TEST(GameL, SharesTheCellsOfItsGameAndIsCopiedWithItsList) {
    const Game glider = makeGame("glider", {{1, 0}, {2, 1}});
    GameSet set;
    set.Add(glider);
    // The two holders are glider itself and the element in the set: adding a game shares its cell
    // list and does not duplicate it.
    EXPECT_EQ(glider.cells.Holders(), 2);
    EXPECT_EQ(firstOf(set).Kind(), 'U');

    GameSet copy = set;
    // Add puts a game at the front, so block comes before the older glider, and only in the copy.
    copy.Add(makeGame("block", {}));
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"glider"});
    EXPECT_EQ(namesOf(copy), (std::vector<std::string>{"block", "glider"}));
    EXPECT_NE(copy.Find("glider"), set.Find("glider")) << "each list owns its own elements";
    EXPECT_EQ(cellsText(*copy.Find("glider")), "1j0 2j1 ");
    EXPECT_EQ(copy.Find("none"), nullptr);
}

// The Game Manager renames and deletes the first game of a name; a copy of the set that
// shared its elements keeps them as they were.
TEST(GameL, RenameAndRemoveChangeTheFirstGameOfTheNameInThisSetOnly) {
    GameSet set;
    for (const char* name : {"glider", "block", "glider"})
        set.Add(makeGame(name, {}));
    const GameSet before = set;

    EXPECT_TRUE(set.Rename("glider", "glider2"));
    // Of the two games named glider only the first is renamed. The second keeps its name and is
    // the one the later Remove("glider") finds.
    EXPECT_EQ(namesOf(set), (std::vector<std::string>{"glider2", "block", "glider"}));
    EXPECT_TRUE(set.Remove("block"));
    EXPECT_TRUE(set.Remove("glider"));
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"glider2"});
    EXPECT_FALSE(set.Rename("block", "x"));
    EXPECT_FALSE(set.Remove("block"));
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"glider2"});
    EXPECT_EQ(namesOf(before), (std::vector<std::string>{"glider", "block", "glider"}));
}

TEST(GameFile, WriteGameWritesOneRecordWithTheCellsInListOrder) {
    // The number counts the characters of the name, so a blank in it needs no quoting: "two words"
    // is 9. Cells are written as they are, a negative coordinate included; the board's size
    // matters only in reading.
    const struct {
        Game game;
        const char* line;
    } cases[] = {
        {makeGame("glider", {{1, 0}, {2, 1}}), "Game 6:glider 1j0 2j1\n"},
        {makeGame("two words", {{-3, 7}}), "Game 9:two words -3j7\n"},
        {makeGame("", {}), "Game 0:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::ostringstream out;
        WriteGame(c.game, out);
        EXPECT_EQ(out.str(), c.line);
    }
}

// The input begins behind the word Game, because ReadGame expects its caller to have consumed that
// word.
GameRecord readRecord(std::istringstream& in) {
    GameText text(in);
    return ReadGame(text, side);
}

TEST(GameFile, ReadGameReadsOneRecordAfterItsWord) {
    const std::string name999(999, 'x');
    // A number ends at the first character that does not fit it, and a missing one is 0. So 12
    // reads as 12j0, 7j as 7j0, and j7 and x7 both as 0j0, the second of them a repeat; 3j-4 is
    // off the board. Three cells are kept and two left out. Names may have 1 to 999 characters:
    // the one of 1000 is refused although all of it is there.
    const struct {
        const char* what;
        std::string input;
        std::string name;
        const char* cells;
        // Counts cells off the board and repeats alike; 1j01 repeats 1j1, since the numbers are
        // compared and not the text.
        int64_t leftOut;
    } cases[] = {
        {"the example record", " 6:glider 1j0 2j1\n", "glider", "2j1 1j0 ", 0},
        {"blanks in the name", " 9:two words 3j4", "two words", "3j4 ", 0},
        {"colons in the name", " 7:a:b c:d 1j1", "a:b c:d", "1j1 ", 0},
        {"any character after the length", " 5Xabcde 1j1", "abcde", "1j1 ", 0},
        {"blanks around the length", "  3 :abc", "abc", "", 0},
        {"no cells", " 6:glider\n", "glider", "", 0},
        {"split over lines", " 6:glider\n1j0\n\n2j1\n", "glider", "2j1 1j0 ", 0},
        {"words that are no cells", " 1:a 12 j7 x7 7j 3j-4", "a", "7j0 0j0 12j0 ", 2},
        {"cells off the board", " 1:a -1j0 40j0 0j-1 0j40 39j39", "a", "39j39 ", 4},
        {"a cell again", " 1:a 1j1 2j2 1j1 1j01", "a", "2j2 1j1 ", 2},
        {"name length 0", " 0: 1j1", "", "", 0},
        {"name length 999", " 999:" + name999 + " 1j1", name999, "1j1 ", 0},
        {"name length 1000", " 1000:" + name999 + "x", "", "", 0},
        {"negative length", " -1:a", "", "", 0},
        {"length beyond any number", " 99999999999999999999:a", "", "", 0},
        {"no length", " glider 1j1", "", "", 0},
        {"truncated name", " 6:gli", "", "", 0},
        {"nothing", "", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.input);
        const GameRecord record = readRecord(in);
        EXPECT_EQ(record.game.name.c_str(), c.name);
        // An empty name is the sign of a record that could not be read, so its cells and count
        // carry no meaning.
        if (!c.name.empty()) {
            EXPECT_EQ(cellsText(record.game), c.cells);
            EXPECT_EQ(record.cellsLeftOut, c.leftOut);
        }
    }
}

TEST(GameFile, ReadGameStopsAtTheWordOfTheNextRecord) {
    std::istringstream in(" 1:a 1j0 Game 1:b 5j5");
    GameText text(in);
    EXPECT_EQ(cellsText(ReadGame(text, side).game), "1j0 ");
    // The first call has already consumed the word Game of the next record, so the second can
    // start straight at the length. atEnd tells that stop from the end of the input.
    EXPECT_FALSE(text.atEnd());
    const GameRecord next = ReadGame(text, side);
    EXPECT_STREQ(next.game.name.c_str(), "b");
    EXPECT_EQ(cellsText(next.game), "5j5 ");
    EXPECT_TRUE(text.atEnd());
}

TEST(GameFile, ReadGameReadsAHugeWordAsOneCell) {
    // The word has over four million digits. Its y stops at the largest 32-bit number instead of
    // overflowing, and 3j4 behind it is still read as a cell of its own.
    std::istringstream in(" 1:a 1j2" + std::string(4 << 20, '7') + " 3j4");
    const GameRecord record = readRecord(in);
    EXPECT_EQ(cellsText(record.game), "3j4 ");
    EXPECT_EQ(record.cellsLeftOut, 1) << "1j2147483647, off the board";
}

// A file's games read into a set that already holds one game, as the Game Manager does.
class GameFileRead : public testing::Test {
protected:
    // The game "kept" shows what became of the old set: still there after a refusal, gone once the
    // set is replaced.
    GameFileRead() { set.Add(makeGame("kept", {{3, 3}})); }

    GameFileOutcome read(const std::string& path) {
        return ReadGameFile(path.c_str(), set, side, log);
    }

    TempFolder folder;
    GameSet set;
    std::ostringstream log;
};

TEST_F(GameFileRead, ReadsTheGamesNewestFirstWithTheirCellsReversed) {
    // Line ends separate words just as blanks do: the cell 4j4 stands on the line after its game's
    // name, with two more records behind it on the same line.
    const std::string path = folder.write(
        "games.txt", "Game 6:glider 1j0 2j1\nGame 9:two words\n 4j4 Game 3:a:b 5j5 Game 5:empty\n");
    const GameFileOutcome outcome = read(path);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_TRUE(outcome.setReplaced);
    EXPECT_EQ(namesOf(set), (std::vector<std::string>{"empty", "a:b", "two words", "glider"}));
    EXPECT_EQ(cellsText(*set.Find("glider")), "2j1 1j0 ");
    EXPECT_EQ(cellsText(*set.Find("empty")), "");
    // The log follows the order of the file, the reverse of the order in the set.
    EXPECT_EQ(log.str(), "Game file '" + path +
                             "' opened\n"
                             "Game glider added to gameset\n"
                             "Game two words added to gameset\n"
                             "Game a:b added to gameset\n"
                             "Game empty added to gameset\n"
                             "End of game file\n");
}

TEST_F(GameFileRead, RefusesFilesThatDoNotBeginWithGameAndKeepsTheSet) {
    // The E is written \x45 because a hex escape takes in every hex digit that follows, and E is
    // one. The word logged ends at the first blank, so the last byte of that content is not shown.
    const struct {
        const char* what;
        std::string content;
        std::string word;
    } cases[] = {
        {"another first word", "Gme 6:glider 1j0\n", "Gme"},
        {"an empty file", "", ""},
        {"binary bytes, shown escaped", "\x7f\x45LF\x02\x01\xff \x01", "\\x7FELF\\x02\\x01\\xFF"},
        {"lower case", "game 1:a", "game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log gathers text over all cases, so it is emptied for the exact comparison below.
        log.str("");
        const std::string path = folder.write("foreign.txt", c.content);
        const GameFileOutcome outcome = read(path);
        EXPECT_STREQ(outcome.message.c_str(), invalidGameFile);
        EXPECT_FALSE(outcome.setReplaced);
        EXPECT_EQ(namesOf(set), std::vector<std::string>{"kept"});
        EXPECT_EQ(log.str(),
                  "Game file '" + path + "' opened\nInvalid game file '" + c.word + "'\n");
    }
}

TEST_F(GameFileRead, AMissingFileHasNoFirstWord) {
    // Ends like an empty file: no first word can be read, so it is not Game.
    const GameFileOutcome outcome = read(folder.path("missing.txt"));
    EXPECT_STREQ(outcome.message.c_str(), invalidGameFile);
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"kept"});
    EXPECT_NE(log.str().find("Invalid game file ''\n"), std::string::npos) << log.str();
}

TEST_F(GameFileRead, ARecordWithoutANameStopsAndKeepsTheGamesBeforeIt) {
    const std::string name999(999, 'n');
    const struct {
        const char* what;
        std::string badRecord;
    } cases[] = {
        {"name length 0", "Game 0: 2j2\n"},
        {"name length 1000", "Game 1000:" + name999 + "n 2j2\n"},
        {"no length", "Game glider 2j2\n"},
        {"a record cut short", "Game 10:abc"},
        {"a word Game at the end", "Game\n"},
        {"binary bytes", "Game \xff\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.str("");
        // Two good records come first, one with the longest name allowed, so that each case fails
        // at its third record.
        const std::string good = "Game 6:glider 1j0\nGame 999:" + name999 + " 4j4\n";
        const GameFileOutcome outcome = read(folder.write("broken.txt", good + c.badRecord));
        EXPECT_STREQ(outcome.message.c_str(), invalidGameFile);
        EXPECT_TRUE(outcome.setReplaced);
        // The two good games have replaced "kept", and the broken record adds nothing, not even a
        // game without cells.
        EXPECT_EQ(namesOf(set), (std::vector<std::string>{name999, "glider"}));
        // The error follows directly on the line of the last good game, so the broken record was
        // never logged as added.
        EXPECT_TRUE(log.str().ends_with(" added to gameset\nError in game file\n")) << log.str();
    }
}

// A zero byte ended a name or a cell silently: "Game 5:ab\0cd" read as a game named "ab".
TEST_F(GameFileRead, AZeroByteStopsTheReadingWithItsLine) {
    const struct {
        const char* what;
        std::string content;
        int line;
        std::vector<std::string> set; // afterwards
    } cases[] = {
        {"in a name", "Game 5:ab\0cd 1j1\n"s, 1, {}},
        {"in a cell", "Game 1:a 1j1\nGame 1:b\n 2j\0 3j3\n"s, 3, {"a"}},
        {"after the last cell", "Game 1:a 1j1\nGame 1:b 2j2\n\n\0"s, 4, {"a"}},
        {"after a name that holds a line end", "Game 3:a\nb 1j1\0\n"s, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.write("zero.txt", c.content);
        const GameFileOutcome outcome = read(path);
        EXPECT_EQ(outcome.message.c_str(), "'" + path + "' holds a zero byte on line " +
                                               std::to_string(c.line) +
                                               ", which no game file does.");
        EXPECT_TRUE(outcome.setReplaced);
        // The game being read when the zero byte turns up is dropped, even if all its cells came
        // before it, as with b in the third case.
        EXPECT_EQ(namesOf(set), c.set);
    }
}

TEST_F(GameFileRead, AZeroByteInTheFirstWordKeepsTheSet) {
    // Split in two so that the E does not join the hex escape before it; the suffix applies to the
    // joined literal and keeps the zero byte inside.
    const std::string path = folder.write("binary.txt", "\x7F"
                                                        "ELF\x02\x01\x00\xFF rest"s);
    const GameFileOutcome outcome = read(path);
    EXPECT_EQ(outcome.message.c_str(),
              "'" + path + "' holds a zero byte on line 1, which no game file does.");
    EXPECT_FALSE(outcome.setReplaced);
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"kept"});
}

// Some editors begin every text they save with one.
TEST_F(GameFileRead, AByteOrderMarkAtTheStartIsSkipped) {
    // These three bytes are the UTF-8 mark. Taken as part of the first word they would make it
    // differ from Game, and the file would be refused.
    const std::string path = folder.write("marked.txt", "\xEF\xBB\xBFGame 6:glider 1j0\n");
    const GameFileOutcome outcome = read(path);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"glider"});
}

// A game file of 100 MB of cells took 3.1 GB: every word was kept as a cell of its game.
TEST_F(GameFileRead, KeepsOfEachGameOnlyTheCellsOnTheBoardEachOnce) {
    const std::string path = folder.write(
        "wide.txt", "Game 1:a 1j1 1j1 -1j0 40j0 39j39 0j40 2j2 1j1\nGame 1:b 0j0 0j0\n");
    const GameFileOutcome outcome = read(path);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(cellsText(*set.Find("a")), "2j2 39j39 1j1 ");
    EXPECT_EQ(cellsText(*set.Find("b")), "0j0 ");
    // Game a loses five words, two repeats of 1j1 and three cells off the board, and game b one
    // repeat, 6 in all. This notice stands apart from message, so the outcome is still ok.
    EXPECT_EQ(outcome.cellsLeftOut.c_str(),
              "The games of '" + path +
                  "' hold 6 cells that lie off the 40 × 40 board or repeat a cell; they were left "
                  "out, and Save asks for a file so that '" +
                  path + "' keeps them.");
}

TEST_F(GameFileRead, AFileOfMoreGamesThanASetHoldsStopsAfterThem) {
    std::string games;
    // Each name is its own number with the matching length, for example "Game 2:12 1j1", so all
    // names differ.
    for (int i = 0; i < maxGames; ++i)
        games +=
            "Game " + std::to_string(std::to_string(i).size()) + ":" + std::to_string(i) + " 1j1\n";
    const std::string full = folder.write("full.txt", games);
    EXPECT_TRUE(read(full).ok());
    EXPECT_EQ(set.Count(), maxGames);

    const std::string over = folder.write("over.txt", games + "Game 4:more 2j2\n");
    const GameFileOutcome outcome = read(over);
    EXPECT_EQ(outcome.message.c_str(), "'" + over + "' holds more than " +
                                           std::to_string(maxGames) +
                                           " games, the most a game file may hold; the first " +
                                           std::to_string(maxGames) + " were read.");
    // Too many games is an error and yet replaces the set: the games up to the bound stay and only
    // the rest is dropped.
    EXPECT_TRUE(outcome.setReplaced);
    EXPECT_EQ(set.Count(), maxGames);
    EXPECT_EQ(set.Find("more"), nullptr);
}

TEST_F(GameFileRead, AFileLargerThanAGameFileMayBeIsRefusedUnread) {
    const std::string path = folder.write("huge.txt", "Game 4:huge 1j1\n");
    // Growing the file fills it with zero bytes. The message is about the size and not about a
    // zero byte, which shows that the size is checked first.
    std::filesystem::resize_file(path, maxFileBytes + 1);
    const GameFileOutcome outcome = read(path);
    EXPECT_EQ(outcome.message.c_str(),
              "'" + path + "' is larger than 16 MB, the most a game file may hold.");
    EXPECT_FALSE(outcome.setReplaced);
    EXPECT_EQ(namesOf(set), std::vector<std::string>{"kept"});

    std::filesystem::resize_file(path, maxFileBytes);
    // The zero bytes behind the first record still end this reading with an error, so the test
    // looks at setReplaced, which the first word Game has already settled, and not at ok().
    EXPECT_TRUE(read(path).setReplaced) << "a file of the bound itself is read";
}

TEST_F(GameFileRead, RefusesAFolderOrAPipeWithoutOpeningIt) {
    std::filesystem::create_directory(folder.path("folder.txt"));
    // Without the pipe its case would prove nothing, so a failed mkfifo ends the test.
    ASSERT_EQ(mkfifo(folder.path("pipe.txt").c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* kind;
    } cases[] = {
        {folder.path("folder.txt"), "a folder"},
        {folder.path("pipe.txt"), "a pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        log.str("");
        const GameFileOutcome outcome = read(c.path); // a pipe would wait here for a writer
        EXPECT_EQ(outcome.message.c_str(), "'" + c.path + "' is " + c.kind + ", not a game file.");
        EXPECT_FALSE(outcome.setReplaced);
        EXPECT_EQ(namesOf(set), std::vector<std::string>{"kept"});
        EXPECT_EQ(log.str(), "Game file '" + c.path + "' not opened: it is " + c.kind + "\n");
    }
}

// The set written and read back comes out in the reverse order, each game's cells too.
TEST_F(GameFileRead, WrittenGamesReadBackReversed) {
    GameSet written;
    // The names cover what the length in front has to carry: blanks at both ends, colons, and the
    // longest name allowed. One game has no cells.
    for (const Game& game :
         {makeGame("glider", {{1, 0}, {2, 1}, {0, 2}}), makeGame("two words", {}),
          makeGame(" a:b: ", {{5, 0}}), makeGame(std::string(999, 'z').c_str(), {{39, 39}})})
        written.Add(game);
    const std::string path = folder.path("round.txt");
    ASSERT_TRUE(WriteGameFile(written, path.c_str(), log).ok());

    ASSERT_TRUE(read(path).ok());
    std::vector<std::string> names = namesOf(written);
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(namesOf(set), names);
    EXPECT_EQ(cellsText(*set.Find("glider")), "0j2 2j1 1j0 ");
    EXPECT_EQ(cellsText(*set.Find(" a:b: ")), "5j0 ");
}

class GameFileSave : public testing::Test {
protected:
    // block is added last and therefore stands first in the set, and in the saved file too.
    GameFileSave() {
        set.Add(makeGame("glider", {{1, 0}, {2, 1}}));
        set.Add(makeGame("block", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    }

    GameFileOutcome save(const std::string& path) { return WriteGameFile(set, path.c_str(), log); }

    // Nothing but what the test made: no half-written file is left beside the path.
    void expectOnlyFiles(std::initializer_list<const char*> names) {
        // A directory is listed in no particular order, so the names found are sorted; the caller
        // has to pass its names sorted as well. Folders inside are not entered.
        std::vector<std::string> expected(names.begin(), names.end()), found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("")))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }

    TempFolder folder;
    GameSet set;
    std::ostringstream log;
};

TEST_F(GameFileSave, ReplacesTheOldFile) {
    const std::string path = folder.write("games.txt", "Game 3:old 1j1\n");
    const GameFileOutcome outcome = save(path);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(contentOf(path), "Game 5:block 0j0 1j0 0j1 1j1\nGame 6:glider 1j0 2j1\n");
    EXPECT_EQ(log.str(), "Saving games in file '" + path + "\n");
    expectOnlyFiles({"games.txt"});
}

TEST_F(GameFileSave, AnUnwritablePathIsReportedAndCreatesNothing) {
    std::filesystem::create_directory(folder.path("games.txt"));
    // With a file inside, the folder cannot simply be replaced or removed, and the content shows
    // afterwards that nothing touched it.
    folder.write("games.txt/inside", "kept");
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a folder that does not exist", folder.path("nowhere/games.txt")},
        {"a folder in place of the file", folder.path("games.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.str("");
        const GameFileOutcome outcome = save(c.path);
        EXPECT_FALSE(outcome.ok());
        // Only the start is compared; the reason after the colon is left open.
        const std::string message = outcome.message.c_str();
        EXPECT_TRUE(message.starts_with("The games could not be saved in '" + c.path + "': "))
            << message;
        EXPECT_TRUE(log.str().starts_with("Saving games in file '" + c.path +
                                          "\nGames not saved in file '" + c.path + "': "))
            << log.str();
    }
    EXPECT_EQ(contentOf(folder.path("games.txt/inside")), "kept");
    expectOnlyFiles({"games.txt"});
}

TEST_F(GameFileSave, ASaveThatFailsHalfwayKeepsTheOldFile) {
    const std::string old = "Game 3:old 1j1\n";
    const std::string path = folder.write("games.txt", old);
    GameFileOutcome outcome;
    {
        // 20 bytes end within the first record, which alone takes 29. The limit holds for the
        // whole process, so the inner block lifts it before the checks below run.
        const FileSizeLimit full(20);
        outcome = save(path);
    }
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(contentOf(path), old);
    // The half-written output must be gone as well, not only the old file unharmed.
    expectOnlyFiles({"games.txt"});
}

} // namespace
