#pragma once

#include "client/life/Board.h"

#include <cstdint>
#include <iosfwd>

// What reading a pattern file gave: a new game with the pattern's cells that fit on the
// board, or a message that says what is wrong and on which line (and no game).
struct PatternImport {
    bool ok() const { return message.Length() == 0; }

    Game game;
    // Live cells of the pattern that fell outside the board and were dropped.
    int64_t droppedCells = 0;
    String message;
};

// The pattern files of the Life community. The game is named by the file's name line, or
// else by fileName. The pattern is centred on a board of boardSize cells: the lowest corner
// of its box at ((N - width) / 2, (N - height) / 2), divided with truncation, and its first
// row as the box's top row, since the board's row 0 is drawn lowest. Only what fits on the
// board is kept, whatever the file claims; a pattern of which no cell fits is refused. A
// UTF-8 byte order mark at the start is skipped; a zero byte is refused with its line.

// The run-length format: '#' lines ("#N" names the pattern), the header
// "x = width, y = height[, rule = B3/S23]", then runs of b (dead), o (live) and $ (the next
// row), each with an optional count, ended by "!"; blanks and line ends may stand anywhere
// among them. Rules other than Life's, and grids other than the board, are refused
// (ruleProblem).
PatternImport ReadRlePattern(std::istream& in, const String& fileName, int32_t boardSize);

// The plain-text format: "!Name:" names the pattern and other lines that begin with '!' are
// comments; every other line is a row of . (dead) and O (live). The stream is read twice
// (once to measure), so it must be able to seek.
PatternImport ReadCellsPattern(std::istream& in, const String& fileName, int32_t boardSize);

// The question to ask before a pattern is imported of which not every cell fits: "Only 512
// of 17,352 cells of 'LWSS breeder' fit on the 40 × 40 board. Import the part that fits?".
// Empty when every cell fits.
String partImportQuestion(const PatternImport& imported, int32_t boardSize);

// Life 1.05 and 1.06, told apart by their first line ("#Life 1.05", "#Life 1.06"). 1.06
// holds a live cell "x y" a line; 1.05 blocks of rows of . (dead) and * (live), each placed
// by a line "#P x y" (the block's top left cell), and may give the rule in "#R" as survival/
// birth. x counts to the right and y downward. Neither names its pattern. A cell given twice
// is one cell. The stream is read twice (once to measure), so it must be able to seek.
PatternImport ReadLifPattern(std::istream& in, const String& fileName, int32_t boardSize);

// Whether the path's extension (.rle, .cells, .lif or .life, in any case) names a pattern
// file.
bool IsPatternPath(const String& path);

// Those extensions as a file dialog's filter takes them: "*.rle *.cells *.lif *.life".
String PatternGlobs();

// The file at the path, read by its extension and named after the file (without folder and
// extension) when it names no pattern. Folders, pipes and files larger than maxFileBytes
// are refused.
PatternImport ImportPattern(const String& path, int32_t boardSize);
