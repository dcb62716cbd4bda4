#pragma once

#include <cstdint>
#include <span>

// The bodies of the fuzz targets. The fuzzers and the replay test of tests/fuzz-regressions
// call the same functions, so a stored input proves its fix without the fuzzer.
using FuzzInput = std::span<const uint8_t>;

// A fresh engine on an off-screen canvas after Clear; the input's lines (a script file's
// header line aside, none when a zero byte stands in them) are queued as requests, the response
// path is read to its end, which runs them and presents the picture, the first request is run again
// as a query, and the picture is picked in the middle of the canvas. Needs a QGuiApplication.
void runStatements(FuzzInput input);

// The same lines run in a fresh engine after Clear, without a canvas; the picture is saved
// and read back into another such engine, which must then print every subpicture as the
// first does, or the save must be refused with its reason. Aborts when it is not so.
void runRoundTrip(FuzzInput input);

// The input as a bitmap file, loaded as a pixel map and drawn on an off-screen canvas at
// points inside, across the edges of and outside the canvas. Needs a QGuiApplication.
void runPixMap(FuzzInput input);

// The input as a help file: loaded, every topic's mark, head, text and cross-references
// read, every topic searched, and a mark looked up. Messages go to a silent recorder.
void runHelpFile(FuzzInput input);

// The input as a game file, read into a game set; the set is written and read again, which
// must give the same games, each game's cells and the games in the reverse order.
void runGameFile(FuzzInput input);

// The input as a run-length Life pattern, imported onto the 40 × 40 board, which then plays
// a few generations. Every imported cell must lie on the board.
void runRlePattern(FuzzInput input);

// The same for a plain-text Life pattern.
void runCellsPattern(FuzzInput input);

// The same for a Life 1.05 or 1.06 pattern.
void runLifPattern(FuzzInput input);
