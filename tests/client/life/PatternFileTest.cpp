/*
 * Checks how Life patterns are read from RLE, plain text (.cells), Life 1.05 and Life 1.06, and
 * what is said when a file is refused. A Picture is the common source: cellsFile, life106 and
 * life105 write it out in a format, a reader turns that text into a PatternImport, and placed
 * works out on its own which board cells should result. The wrappers rle, cells and lif read from
 * memory, while the tests of ImportPattern use real files in a TempFolder. Tables of cases then
 * compare cells, dropped counts, names and whole messages, so a change of wording in a message
 * breaks tests here.
 */
#include "client/life/PatternFile.h"

#include "LifeCells.h"
#include "TempFolder.h"
#include "client/life/RegularFile.h"
#include "core/Bytes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// The board's width and height in these tests. Expected messages spell out "40 × 40" and several
// counts are worked out from 40, so changing this value means changing those texts and numbers
// too.
constexpr int32_t side = 40;

using Picture = std::vector<std::string>;

// Where a picture's live cells land: centred, its first row on top (the board's row 0 is
// drawn lowest), dropping what lies off the board.
Cells placed(const Picture& picture) {
    // The sizes are made signed before they are subtracted from side: with an unsigned size, 40 -
    // 50 would wrap to a huge number instead of giving -10.
    const int32_t height = int32_t(picture.size());
    // The first row sets the width for the whole picture, so no later row may be shorter than it.
    const int32_t width = int32_t(picture.front().size());
    Cells cells;
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) {
            // Division rounds toward zero, which decides where an odd cell goes. A width of 3
            // starts at 37 / 2 = 18; a width of 50 starts at -5, so columns 5 to 44 stay; a width
            // of 41 starts at -1 / 2 = 0, so column 40 lands on x 40 and is lost on the right.
            const int32_t x = (side - width) / 2 + column;
            // Rows count downwards and y upwards, hence the subtraction. For the glider of height
            // 3, row 0 gets 18 + 2 - 0 = 20 and row 2 gets 18.
            const int32_t y = (side - height) / 2 + height - 1 - row;
            if (picture[row][column] == 'O' && x >= 0 && x < side && y >= 0 && y < side)
                cells.insert({x, y});
        }
    return cells;
}

// The name line and the comment come first so that each picture also checks that lines starting
// with "!" add no rows and do not shift the cells.
std::string cellsFile(const std::string& name, const Picture& picture) {
    std::string text = "!Name: " + name + "\n!a comment\n";
    for (const std::string& row : picture)
        text += row + "\n";
    return text;
}

// Like cells and lif below, this passes "from-file" as the name to fall back on. A test that sees
// it in game.name therefore knows that the text itself gave no name.
PatternImport rle(const std::string& text) {
    std::istringstream in(text);
    return ReadRlePattern(in, "from-file", side);
}

PatternImport cells(const std::string& text) {
    std::istringstream in(text);
    return ReadCellsPattern(in, "from-file", side);
}

PatternImport lif(const std::string& text) {
    std::istringstream in(text);
    return ReadLifPattern(in, "from-file", side);
}

// Life 1.06: a live cell "x y" a line, here shifted so that the coordinates go negative.
std::string life106(const Picture& picture, int32_t shift = -7) {
    // Only live cells are written, so the text says nothing of the picture's size or origin. With
    // the shift of -7 the glider's top cell, column 1 of row 0, becomes "-6 -7", and the reader
    // has to centre the pattern from such numbers alone.
    std::string text = "#Life 1.06\n";
    for (std::size_t row = 0; row < picture.size(); ++row)
        for (std::size_t column = 0; column < picture[row].size(); ++column)
            if (picture[row][column] == 'O')
                text += std::to_string(int32_t(column) + shift) + " " +
                        std::to_string(int32_t(row) + shift) + "\n";
    return text;
}

// Life 1.05: the picture in two blocks, its left columns and the rest, each placed by "#P".
std::string life105(const Picture& picture, std::size_t split) {
    // Both blocks start at row -2, and the right one starts split columns after the left. With a
    // split of 1 the places are "-3 -2" and "-2 -2"; if they did not differ by exactly split, the
    // halves would overlap or leave a gap.
    std::string left = "#P -3 -2\n", right = "#P " + std::to_string(int(split) - 3) + " -2\n";
    for (const std::string& row : picture) {
        std::string stars = row;
        // Life 1.05 marks a live cell with '*' where the pictures use 'O'; the dead cells are '.'
        // in both.
        std::replace(stars.begin(), stars.end(), 'O', '*');
        left += stars.substr(0, split) + "\n";
        // The split must not exceed the length of a row, since substr throws when it starts beyond
        // the end.
        right += stars.substr(split) + "\n";
    }
    // The "#D" and "#N" lines stand before the first block to check that the reader passes over
    // them without counting them as rows.
    return "#Life 1.05\n#D a description\n#N\n" + left + right;
}

const Picture gliderPicture = {".O.", "..O", "OOO"};
// The same glider as gliderPicture. Dead cells at the end of a row are left out, so the top row
// ".O." is just "bo$", and the reader has to leave the rest of that row dead.
const char* const gliderRle = "#N Glider\n#C flies down and to the right\nx = 3, y = 3, rule = "
                              "B3/S23\nbo$2bo$3o!\n";

// 36 columns by 9 rows with 36 live cells. On a board of 40 it lands at x 2 to 37 and y 15 to 23,
// so it fits whole and leaves room below for a glider.
const Picture gunPicture = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................",
};
// The same gun as gunPicture. Its sixth row is broken across two lines, "4bo" and then "bo$", so a
// reader that took a line end for the end of a row would tear the gun apart.
const char* const gunRle =
    "#N Gosper glider gun\nx = 36, y = 9, rule = B3/S23\n"
    "24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob2o4bo\n"
    "bo$10bo5bo7bo$11bo3bo$12b2o!\n";

// The cells are loaded with 0, 0 because the import has already centred them. The tests compare
// board coordinates directly with imported ones, so a shift at this point would make them fail.
Board boardWith(const Game& game) {
    Board board(side);
    board.Load(game, VX{0, 0});
    return board;
}

// Life 1.05 and 1.06 name no pattern: the file's name serves.
TEST(PatternFile, AGliderInEveryFormatLandsCentredAndKeepsItsShape) {
    // Drawn with row 0 lowest: the file's first row ".O." is the top row, y 20.
    const Cells expected = {{19, 20}, {20, 19}, {18, 18}, {19, 18}, {20, 18}};
    // Each text is read while the table is built, so the loop below only looks at finished
    // results.
    const struct {
        const char* format;
        PatternImport imported;
        const char* name;
    } cases[] = {
        {"rle", rle(gliderRle), "Glider"},
        {"cells", cells(cellsFile("Glider", gliderPicture)), "Glider"},
        {"Life 1.06", lif(life106(gliderPicture)), "from-file"},
        {"Life 1.05", lif(life105(gliderPicture, 1)), "from-file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const PatternImport& imported = c.imported;
        // ASSERT rather than EXPECT: after a refusal the checks below would only add noise to the
        // message that explains it.
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_STREQ(imported.game.name.c_str(), c.name);
        EXPECT_EQ(cellsOf(imported.game), expected);
        EXPECT_EQ(imported.droppedCells, 0);

        Board board = boardWith(imported.game);
        // A glider regains its shape after four generations, one cell further along its diagonal.
        // After any other number below four the comparison with the shifted cells would fail.
        for (int g = 0; g < 4; ++g)
            board.Advance();
        Cells moved; // one cell right and one down, as it flies in the file's drawing
        for (const auto& [x, y] : expected)
            moved.insert({x + 1, y - 1});
        // liveCells looks at the border ring too, so a cell that came alive outside the board
        // would show up as a difference.
        EXPECT_EQ(liveCells(board), moved);
    }
}

TEST(PatternFile, AGosperGunInEveryFormatFiresAGlider) {
    const Cells gun = placed(gunPicture);
    // The shift of 2 and the split of 17 differ from the glider's, so this run covers positive
    // coordinates in Life 1.06 and a block border through the middle of the pattern in Life 1.05.
    for (const PatternImport& imported :
         {rle(gunRle), cells(cellsFile("Gosper glider gun", gunPicture)),
          lif(life106(gunPicture, 2)), lif(life105(gunPicture, 17))}) {
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_EQ(cellsOf(imported.game), gun);
        EXPECT_EQ(imported.game.cells.Count(), 36);

        Board board = boardWith(imported.game);
        // The Gosper gun has a period of 30: after that many generations it looks as it did at the
        // start and has sent out one glider.
        for (int g = 0; g < 30; ++g)
            board.Advance();
        const Cells live = liveCells(board);
        // std::includes needs both ranges sorted in the same order, which the sets guarantee.
        // Together with the count below it shows that the gun is back in full and that exactly
        // five other cells live.
        EXPECT_TRUE(std::includes(live.begin(), live.end(), gun.begin(), gun.end()));
        EXPECT_EQ(live.size(), 36u + 5u) << "the gun and its first glider";
    }
}

TEST(PatternFile, APatternLargerThanTheBoardLosesExactlyTheCellsOutside) {
    const struct {
        const char* what;
        Picture picture;
        // Live cells that fall off the board. For 50 × 44 that is 2200 - 1600 = 600; dead cells
        // outside do not count.
        int64_t dropped;
    } cases[] = {
        {"50 × 44, all live", Picture(44, std::string(50, 'O')), 50 * 44 - 40 * 40},
        {"41 wide: the odd column falls off on the right", {std::string(41, 'O')}, 1},
        {"a column with a dead row", Picture{"O", ".", "O", "O"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string runs;
        // A row becomes a single run taken from its first character, "50o$" for 50 live cells, so
        // the pictures in this table must have rows of one kind of cell throughout. The last row
        // gets its "$" as well, and the reader must accept that before "!".
        for (const std::string& row : c.picture)
            runs += std::to_string(row.size()) + (row[0] == 'O' ? "o$" : "b$");
        const std::string header = "x = " + std::to_string(c.picture.front().size()) +
                                   ", y = " + std::to_string(c.picture.size()) + "\n";
        for (const PatternImport& imported :
             {rle(header + runs + "!"), cells(cellsFile("big", c.picture))}) {
            ASSERT_TRUE(imported.ok()) << imported.message;
            EXPECT_EQ(cellsOf(imported.game), placed(c.picture));
            EXPECT_EQ(imported.droppedCells, c.dropped);
        }
    }
}

// Reading must cost no more than the text and the board, whatever size the header claims: storing
// rows of 2147483647 cells would exhaust memory or take far too long.
TEST(PatternFile, TheHeaderDoesNotDecideWhatIsAllocated) {
    // The third row adds 2147483647 live cells to 1073741800 dead ones. The sum of 3221225447 does
    // not fit in 32 signed bits, so the width check must not overflow while it adds.
    const PatternImport imported =
        rle("x = 2147483647, y = 2147483647\n2147483647o$2147483647o$1073741800b2147483647o!");
    ASSERT_FALSE(imported.ok()) << "the last row is wider than the header allows";
    // One side is a std::string, so EXPECT_EQ compares the text. Between two C strings it would
    // compare addresses, which is why EXPECT_STREQ is used where both sides are such pointers.
    EXPECT_EQ(imported.message.c_str(),
              std::string("Line 2: row 3 is wider than the header's x = 2147483647."));

    // Centring starts this width at (40 - 2147483647) / 2 = -1073741803. The 40 live cells after
    // 1073741803 dead ones therefore land exactly on x 0 to 39, the second row fills the board's
    // width, and the single cell of the third row is far off to the left.
    const PatternImport huge = rle("x = 2147483647, y = 3\n1073741803b40o$2147483647o$o!");
    ASSERT_TRUE(huge.ok()) << huge.message;
    EXPECT_EQ(cellsOf(huge.game).size(), 80u) << "the board's width of the first two rows";
    // The second row loses all but 40 of its cells and the third row its only one. The sum is
    // 2147483608, given in 64 bits since the count of cells can pass the 32-bit range.
    EXPECT_EQ(huge.droppedCells, int64_t{2147483647} - 40 + 1);
}

// Other Life programs write and read all of these; a torus was refused as "not Life's rule".
TEST(PatternFile, LifesRuleInEverySpellingIsReadAndOtherRulesAndGridsAreRefusedAsSuch) {
    const std::string notLife = "is not Life's rule B3/S23.";
    // The part after ":" names a grid. A plane of the board's own size is accepted, and a single
    // number stands for both sides, so "p40" equals "P40,40"; a torus is refused even at 40 × 40.
    // When both rule and grid are wrong, the rule is the one reported. Without letters the
    // survival digits come first, so "23/3" is Life and "3/23" is not.
    const struct {
        const char* rule;
        std::string problem; // empty: accepted
    } cases[] = {
        {"B3/S23", ""},
        {"b3/s23", ""},
        {"B3/s23 ", ""},
        {"B3S23", ""},
        {"S23/B3", ""},
        {"s23b3", ""},
        {"23/3", ""},
        {"B3/S32", ""},
        {"B3/S23:P40,40", ""},
        {"B3/S23:p40", ""},
        {"B36/S23", "the rule 'B36/S23' " + notLife},
        {"3/23", "the rule '3/23' " + notLife},
        {"B3", "the rule 'B3' " + notLife},
        {"B3/B3", "the rule 'B3/B3' " + notLife},
        {"B3/S23/", "the rule 'B3/S23/' " + notLife},
        {"B3/S23V", "the rule 'B3/S23V' " + notLife},
        {"B36/S23:T72,48", "the rule 'B36/S23:T72,48' " + notLife},
        {"B3/S23:T72,48", "a torus grid of 72 × 48 is not a bounded 40 × 40 board."},
        {"b3s23:t40,40", "a torus grid of 40 × 40 is not a bounded 40 × 40 board."},
        {"B3/S23:P72,48", "a bounded plane grid of 72 × 48 is not a bounded 40 × 40 board."},
        {"B3/S23:K40*,20", "a Klein bottle grid of 40* × 20 is not a bounded 40 × 40 board."},
        {"B3/S23:C40", "a cross-surface grid of 40 × 40 is not a bounded 40 × 40 board."},
        {"B3/S23:S40", "a sphere grid of 40 × 40 is not a bounded 40 × 40 board."},
        {"B3/S23:T", "a torus grid is not a bounded 40 × 40 board."},
        {"B3/S23:X9", "the grid 'X9' is not a bounded 40 × 40 board."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string problem = c.problem.empty() ? "" : "Line 1: " + c.problem;
        // A rule stands in the header line for RLE but on the second line in Life 1.05, so the
        // same problem is expected with a different line number.
        EXPECT_EQ(rle(std::string("x = 1, y = 1, rule = ") + c.rule + "\no!").message.c_str(),
                  problem);
        // This local text hides the helper life105 for the rest of the loop body. It is written by
        // hand because the helper puts in no "#R" line.
        const std::string life105 = "#Life 1.05\n#R " + std::string(c.rule) + "\n*\n";
        const std::string problem105 = c.problem.empty() ? "" : "Line 2: " + c.problem;
        EXPECT_EQ(lif(life105).message.c_str(), problem105) << "as Life 1.05's #R";
    }
}

// Writers break their lines at a width, also between a count and its letter.
TEST(PatternFile, BlanksAndLineEndsMayStandBetweenACountAndItsLetter) {
    // Each text spells the glider with a gap placed elsewhere. A count must survive the gap: if
    // "2\nb" lost its 2, the second row would have its live cell in the wrong column.
    const struct {
        const char* what;
        const char* runs;
    } cases[] = {
        {"a line end", "bo$2\nbo$3\no!"},
        {"blanks and tabs", "bo$2 \t bo$3 o!"},
        {"carriage returns", "bo$2\r\nbo$3\r\no!"},
        {"before the end mark", "bo$2bo$3o\n\n!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PatternImport imported = rle(std::string("x = 3, y = 3\n") + c.runs);
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_EQ(cellsOf(imported.game), placed(gliderPicture));
    }
    EXPECT_STREQ(rle("x = 3, y = 3\n2\n\nb\nq!").message.c_str(),
                 "Line 5: 'q' is none of b, o, $ and !.")
        << "the line ends after a count are counted";
}

TEST(PatternFile, MalformedFilesAreRefusedWithTheirLine) {
    // The reader to call is part of the case, so one loop serves all three formats.
    const struct {
        PatternImport (*read)(const std::string& text);
        std::string text;
        const char* message;
    } cases[] = {
        {rle, "#N HighLife\nx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!",
         "Line 2: the rule 'B36/S23' is not Life's rule B3/S23."},
        {rle, "", "Line 1: the file ends before the header 'x = width, y = height'."},
        {rle, "#C no header\n\n",
         "Line 3: the file ends before the header 'x = width, y = height'."},
        {rle, "bo$2bo$3o!", "Line 1: 'bo$2bo$3o!' is not a header field x = , y = or rule = ."},
        {rle, "x = 3, z = 4", "Line 1: 'z = 4' is not a header field x = , y = or rule = ."},
        {rle, "x = 3\nbo!", "Line 1: the header 'x = width, y = height' lacks the height."},
        {rle, "x = a, y = 3\n", "Line 1: the width 'a' is not a number from 0 to 2147483647."},
        {rle, "x = 3, y = 2147483648\n",
         "Line 1: the height '2147483648' is not a number from 0 to 2147483647."},
        {rle, "x = 3, y = -3\n", "Line 1: the height '-3' is not a number from 0 to 2147483647."},
        {rle, "x = " + std::string(1000, '1') + ", y = 1\n",
         "Line 1: the header is longer than 1000 characters."},
        {rle, "x = 3, y = 3\nbo$2bo$q2o!", "Line 2: 'q' is none of b, o, $ and !."},
        {rle, "x = 3, y = 3\nbo$2bo\x01$3o!", "Line 2: '\\x01' is none of b, o, $ and !."},
        {rle, "x = 3, y = 3\nbo$\n2bo$\n4o!", "Line 4: row 3 is wider than the header's x = 3."},
        {rle, "x = 3, y = 2\nbo$2bo$3o!", "Line 2: more rows than the header's y = 2."},
        {rle, "x = 3, y = 2\nbo$2bo3$!", "Line 2: more rows than the header's y = 2."},
        {rle, "x = 3, y = 3\nbo$2bo$3o\n", "Line 3: the file ends before the end mark '!'."},
        {rle, "x = 3, y = 3\nbo$2q!", "Line 2: the count 2 is not followed by b, o, $ or !."},
        {rle, "x = 3, y = 3\n99999999999o!", "Line 2: a count larger than 2147483647."},
        {cells, "", "The file holds no rows of cells."},
        {cells, "!Name: nothing\n!only comments\n\n", "The file holds no rows of cells."},
        {cells, ".O.\n..O\nOOo\n", "Line 3: 'o' is neither . (dead) nor O (live)."},
        {cells, "!Name: g\n.O.\n. O\n", "Line 3: a blank is neither . (dead) nor O (live)."},
        {cells, "x = 3, y = 3\nbo$2bo$3o!", "Line 1: 'x' is neither . (dead) nor O (live)."},
        {lif, "", "Line 1: the file ends before the header '#Life 1.05' or '#Life 1.06'."},
        {lif, "#Life 1.07\n0 0\n",
         "Line 1: '#Life 1.07' is not the header '#Life 1.05' or '#Life 1.06'."},
        {lif, "x = 3, y = 3\nbo$2bo$3o!",
         "Line 1: 'x = 3, y = 3' is not the header '#Life 1.05' or '#Life 1.06'."},
        {lif, "#Life 1.06\n0 0\n1 x\n",
         "Line 3: '1 x' is not a cell x y of two numbers from -2147483647 to 2147483647."},
        {lif, "#Life 1.06\n0 0 0\n",
         "Line 2: '0 0 0' is not a cell x y of two numbers from -2147483647 to 2147483647."},
        {lif, "#Life 1.06\n2147483648 0\n",
         "Line 2: '2147483648 0' is not a cell x y of two numbers from -2147483647 to "
         "2147483647."},
        {lif, "#Life 1.06\r\n.*\r\n",
         "Line 2: '.*' is not a cell x y of two numbers from -2147483647 to 2147483647."},
        {lif, "#Life 1.05\n#P 0\n*\n",
         "Line 2: '0' is not a block's place x y of two numbers from -2147483647 to "
         "2147483647."},
        {lif, "#Life 1.05\n#P 0 0\n.*\n.*o\n", "Line 4: 'o' is neither . (dead) nor * (live)."},
        {lif, "#Life 1.05\n0 0\n", "Line 2: '0' is neither . (dead) nor * (live)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PatternImport imported = c.read(c.text);
        EXPECT_STREQ(imported.message.c_str(), c.message);
        // A refused file must leave no cells behind, even when good rows came before the bad one,
        // as in "bo$2bo$q2o!".
        EXPECT_EQ(imported.game.cells.Count(), 0);
    }
}

// Bytes from the file were shown raw to the player: a binary header, control sequences.
TEST(PatternFile, MessagesShowTheFilesBytesEscaped) {
    const struct {
        PatternImport (*read)(const std::string& text);
        // Bytes that are not printable text come back as "\\x" and two digits, while the UTF-8
        // character in the width case is shown as it is.
        std::string text;
        const char* message;
    } cases[] = {
        {rle, "\x89PNG\r\n\x1A\n",
         "Line 1: '\\x89PNG' is not a header field x = , y = or rule = ."},
        {rle, "x = 3, \x1B[2J = 4\n",
         "Line 1: '\\x1B[2J = 4' is not a header field x = , y = or rule = ."},
        {rle, "x = 1, y = 1, rule = B3/S23\x07\no!",
         "Line 1: the rule 'B3/S23\\x07' is not Life's rule B3/S23."},
        {rle, "x = \xC3\xA9, y = 1\n",
         "Line 1: the width '\xC3\xA9' is not a number from 0 to 2147483647."},
        {cells, "O\xFF\n", "Line 1: '\\xFF' is neither . (dead) nor O (live)."},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.read(c.text).message.c_str(), c.message) << c.text;
}

// A zero byte ended a name or a header field where the message showed them.
TEST(PatternFile, AZeroByteIsRefusedWithItsLine) {
    const struct {
        PatternImport (*read)(const std::string& text);
        // The suffix s makes these std::string literals that keep their full length. As plain
        // literals they would end at the first zero byte, and the readers would never see it.
        std::string text;
        // The line holding the zero byte, wherever it stands: in a name, a header, a comment or a
        // row of cells. In the second case the comment and the empty line come first, so it is 3.
        int line;
    } cases[] = {
        {rle, "#N ab\0cd\nx = 1, y = 1\no!"s, 1},
        {rle, "#C\n\nx = 3\0, y = 3\nbo$2bo$3o!"s, 3},
        {rle, "x = 3, y = 3\nbo$\n2b\0o$3o!"s, 3},
        {cells, "!Name: a\0b\nO\n"s, 1},
        {cells, ".O.\n.\0O\n"s, 2},
        {lif, "#Life 1.06\n0 0\n1\0 1\n"s, 3},
        {lif, "#Life 1.05\n#D a\0b\n*\n"s, 2},
        {lif, "#Life 1.05\n.*\n*\0\n"s, 3},
    };
    for (const auto& c : cases) {
        // The text is escaped for the trace so that a failure shows all of it, zero byte included.
        SCOPED_TRACE(shownBytes(c.text));
        const PatternImport imported = c.read(c.text);
        EXPECT_EQ(imported.message.c_str(),
                  "Line " + std::to_string(c.line) + ": a zero byte, which no pattern file holds.");
        EXPECT_EQ(imported.game.cells.Count(), 0);
    }
}

// Some editors begin every text they save with one.
TEST(PatternFile, AByteOrderMarkAtTheStartIsSkipped) {
    // The mark has to be gone before the first line is looked at. Otherwise that line would not
    // begin with "#" or "!", and neither the name nor the pattern would be read.
    for (const PatternImport& imported : {rle("\xEF\xBB\xBF#N Glider\nx = 3, y = 3\nbo$2bo$3o!"),
                                          cells("\xEF\xBB\xBF!Name: Glider\n.O.\n..O\nOOO\n")}) {
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_STREQ(imported.game.name.c_str(), "Glider");
        EXPECT_EQ(cellsOf(imported.game), placed(gliderPicture));
    }
    // Life 1.06 is checked apart from the others because it carries no name to compare.
    const PatternImport imported = lif("\xEF\xBB\xBF" + life106(gliderPicture));
    ASSERT_TRUE(imported.ok()) << imported.message;
    EXPECT_EQ(cellsOf(imported.game), placed(gliderPicture));
}

// Life 1.05's blocks may overlap and Life 1.06 may list a cell again; each counts once.
TEST(PatternFile, LifeFilesPlaceTheirCellsWhereTheirNumbersSay) {
    const struct {
        const char* what;
        std::string text;
        // The expected cells, drawn just large enough to hold the pattern. Blocks at 0 0 and 1 0,
        // each two cells wide, share column 1 and so give "OOO" and not four cells; the blank line
        // between two rows of a block keeps its place as a dead row.
        Picture picture;
        int64_t dropped;
    } cases[] = {
        {"a cell listed twice", "#Life 1.06\n5 5\n6 5\n5 5\n", {"OO"}, 0},
        {"comments and blank lines", "#Life 1.06\n#D two\n\n5 5\n \n6 5\n", {"OO"}, 0},
        {"overlapping blocks", "#Life 1.05\n#P 0 0\n**\n#P 1 0\n**\n", {"OOO"}, 0},
        {"rows before any #P lie at 0 0", "#Life 1.05\n*\n#P 2 1\n*\n", {"O..", "..O"}, 0},
        {"a block after blank rows", "#Life 1.05\n#P 0 0\n*\n\n*\n", {"O", ".", "O"}, 0},
        {"no cells at all", "#Life 1.05\n#D nothing\n", {"."}, 0},
        {"line ends of CR LF", "#Life 1.05\r\n#P 0 0\r\n.*\r\n*.\r\n", {".O", "O."}, 0},
        {"wider than the board", "#Life 1.06\n0 0\n40 0\n", {"O" + std::string(39, '.') + "O"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PatternImport imported = lif(c.text);
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_EQ(cellsOf(imported.game), placed(c.picture));
        EXPECT_EQ(imported.droppedCells, c.dropped);
    }
    // The two cells lie 4294967294 columns apart, which is more than 32 signed bits can hold, and
    // after centring one is far off on each side.
    EXPECT_STREQ(lif("#Life 1.06\n-2147483647 0\n2147483647 0\n").message.c_str(),
                 "None of the 2 cells of 'from-file' fit on the 40 × 40 board.")
        << "the numbers do not decide what is allocated";
}

// Of Golly's Life patterns, 30 imported as empty games and nothing was said.
TEST(PatternFile, APatternOfWhichNoCellFitsIsRefused) {
    // Two rows of 8676 cells, the first and the last of 20000, make 17352. Centring keeps rows
    // 9980 to 10019, so neither row reaches the board and nothing is left to import.
    const std::string farApart = "#N far apart\nx = 8676, y = 20000\n8676o19999$8676o!";
    const PatternImport imported = rle(farApart);
    EXPECT_STREQ(imported.message.c_str(),
                 "None of the 17,352 cells of 'far apart' fit on the 40 × 40 board.");
    EXPECT_EQ(imported.game.cells.Count(), 0);

    // Zero cells on the board is an error only if the file had some to lose.
    EXPECT_TRUE(rle("x = 3, y = 3\n3b$3b$3b!").ok()) << "a pattern without cells fits";
}

TEST(PatternFile, ThePartThatFitsIsToldInNumbersAndNames) {
    const struct {
        std::string text;
        // Empty when nothing was dropped, as there is nothing to ask. In the third case centring
        // keeps columns 9980 to 10019: the first row fills them with 40 cells and the lone cell at
        // column 9990 is the 41st, out of 17353.
        const char* question;
    } cases[] = {
        {"#N block\nx = 2, y = 2\n2o$2o!", ""},
        {"#N wide\nx = 41, y = 1\n41o!",
         "Only 40 of 41 cells of 'wide' fit on the 40 × 40 board. Import the part that fits?"},
        {"#N LWSS\x1B breeder\nx = 20000, y = 3\n17352o$$9990bo!",
         "Only 41 of 17,353 cells of 'LWSS\\x1B breeder' fit on the 40 × 40 board. Import the "
         "part that fits?"},
        {"#N huge\nx = 2147483647, y = 2\n2147483647o$2147483647o!",
         "Only 80 of 4,294,967,294 cells of 'huge' fit on the 40 × 40 board. Import the part "
         "that fits?"},
    };
    for (const auto& c : cases) {
        const PatternImport imported = rle(c.text);
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_STREQ(partImportQuestion(imported, side).c_str(), c.question) << c.text;
    }
}

TEST(PatternFile, AFileLargerThanAPatternMayBeIsRefusedUnread) {
    const TempFolder folder;
    const std::string path = folder.write("huge.rle", "x = 1, y = 1\no!");
    // The file starts with a valid pattern and is stretched to one byte over the limit, so its
    // size has to be what the message complains about.
    std::filesystem::resize_file(path, maxFileBytes + 1);
    EXPECT_EQ(ImportPattern(path.c_str(), side).message.c_str(),
              "'" + path + "' is larger than 16 MB, the most a pattern file may hold.");
}

TEST(PatternFile, LineEndsAndEmptyLinesOfPlainText) {
    const struct {
        const char* what;
        const char* text;
        // Short rows are filled up with dead cells to the widest row: ".O" must count as ".O.", or
        // centring would shift it against the others. Empty lines are rows only if a further row
        // follows.
        Picture picture;
    } cases[] = {
        {"carriage returns", ".O.\r\n..O\r\nOOO\r\n", gliderPicture},
        {"no last line end", ".O.\n..O\nOOO", gliderPicture},
        {"empty lines at the end are no rows", ".O.\n..O\nOOO\n\n\n", gliderPicture},
        {"an empty line inside is a dead row", "O\n\nO\n", {"O", ".", "O"}},
        {"short rows end in dead cells", ".O\n..O\nOOO\n", gliderPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PatternImport imported = cells(c.text);
        ASSERT_TRUE(imported.ok()) << imported.message;
        EXPECT_EQ(cellsOf(imported.game), placed(c.picture));
    }
    // In RLE the carriage returns must neither become part of the name nor count as unknown
    // letters, and what follows "!" does no harm.
    const PatternImport crlf = rle("#N Glider\r\nx = 3, y = 3\r\nbo$2bo$\r\n3o!\r\n");
    ASSERT_TRUE(crlf.ok()) << crlf.message;
    EXPECT_EQ(cellsOf(crlf.game), placed(gliderPicture));
    EXPECT_STREQ(crlf.game.name.c_str(), "Glider");
}

TEST(PatternFile, TheNameComesFromTheNameLineOrElseTheFile) {
    // Longer than a name may be: both formats must cut it to 999 characters rather than refuse the
    // file.
    const std::string longName(2000, 'n');
    const struct {
        PatternImport imported;
        // Blanks around a name are removed, and a "#N" with nothing after it counts as no name at
        // all. "!name:" in small letters is an ordinary comment.
        std::string name;
    } cases[] = {
        {rle("#N   spaced out  \nx = 1, y = 1\no!"), "spaced out"},
        {rle("#C no name\nx = 1, y = 1\no!"), "from-file"},
        {rle("#N\nx = 1, y = 1\no!"), "from-file"},
        {rle("#N " + longName + "\nx = 1, y = 1\no!"), std::string(999, 'n')},
        {cells("!Name:  Glider \nO\n"), "Glider"},
        {cells("!name: not a name line\nO\n"), "from-file"},
        {cells(("!Name: " + longName + "\nO\n").c_str()), std::string(999, 'n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.imported.game.name.c_str(), c.name);
    }
}

TEST(PatternFile, APatternPathIsKnownByItsExtension) {
    // Case does not matter, only the last extension counts, and dots or blanks earlier in the path
    // do no harm.
    for (const char* path :
         {"glider.rle", "a/b c.RLE", "gun.cells", "x.v2.Cells", "a.lif", "b.LIFE"})
        EXPECT_TRUE(IsPatternPath(path)) << path;
    // ".rle" is a hidden file's whole name and no extension, "rle" has no dot, and in
    // "cells/glider" the word belongs to the folder.
    for (const char* path :
         {"games.txt", "rle", ".rle", "glider.rle.txt", "cells/glider", "a.li", ""})
        EXPECT_FALSE(IsPatternPath(path)) << path;
}

TEST(PatternFile, ImportChoosesTheReaderByTheExtension) {
    const TempFolder folder;
    // The folder and the pipe carry proper extensions, so the reader cannot turn them away by name
    // and has to look at what kind of file they are.
    std::filesystem::create_directory(folder.path("folder.rle"));
    // Opening a pipe for reading normally waits until someone writes to it, and nobody does here.
    // An import that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(folder.path("pipe.cells").c_str(), 0600), 0);
    const struct {
        std::string path;
        // The file's name without its last extension, so "Glider.v2.CELLS" gives "Glider.v2". It
        // is empty for the refused files, which must not leave a name in the game.
        const char* name;
        // Empty where the import succeeds. "glider.txt" holds a correct glider, which shows that
        // the contents cannot make up for an unknown extension.
        std::string message;
    } cases[] = {
        {folder.write("my glider.rle", "x = 3, y = 3\nbo$2bo$3o!"), "my glider", ""},
        {folder.write("Glider.v2.CELLS", ".O.\n..O\nOOO\n"), "Glider.v2", ""},
        {folder.write("glider 1.06.lif", life106(gliderPicture)), "glider 1.06", ""},
        {folder.write("glider.life", life105(gliderPicture, 2)), "glider", ""},
        {folder.write("glider.txt", "x = 3, y = 3\nbo$2bo$3o!"), "",
         "'" + folder.path("glider.txt") +
             "' is not a pattern file: its extension is none of .rle, .cells, .lif and .life."},
        {folder.path("folder.rle"), "",
         "'" + folder.path("folder.rle") + "' is a folder, not a pattern file."},
        {folder.path("pipe.cells"), "",
         "'" + folder.path("pipe.cells") + "' is a pipe, not a pattern file."},
        {folder.path("missing.rle"), "",
         "'" + folder.path("missing.rle") + "' could not be opened: No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const PatternImport imported = ImportPattern(c.path.c_str(), side);
        EXPECT_EQ(imported.message.c_str(), c.message);
        EXPECT_STREQ(imported.game.name.c_str(), c.name);
        // The four accepted files hold the same glider in different formats, so one expected set
        // serves them all.
        if (imported.ok()) {
            EXPECT_EQ(cellsOf(imported.game), placed(gliderPicture));
        }
    }
}

} // namespace
