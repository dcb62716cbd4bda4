/*
 * Builds the manual of the game program as one constant value and hands out a reference to it. It
 * runs from the name and purpose through the forms of use and the description to sections of
 * options, exit status and files. The korvi-manpage tool selects a manual by its program name,
 * compared exactly and with case, and prints what manPage makes of it. Keys, board size, file
 * names and exit statuses are plain literals here, so a change to one of them in the program needs
 * the same change in this text.
 */
#include "manual/Manuals.h"

const Manual& korviClientManual() {
    // Built at the first call and reused by later ones, so it does not depend on the order in
    // which static objects of different source files are initialised. The initialisers go by
    // position. Neighbouring literals are joined without a separator: a piece that continues a
    // sentence needs its own trailing blank, and a comma lost between two strings merges them into
    // one without an error.
    static const Manual manual{
        "KorviClient",
        "the Game of Life on the Korvi picture engine",
        {"KorviClient [FILE]", "KorviClient --help | --version"},
        "KorviClient plays Conway's Game of Life on a board of 40 by 40 cells drawn by the Korvi "
        "picture engine. Click cells to make them live or dead, then choose Step (key s) to "
        "compute one generation, or Run10 (1) or Run30 (3) to compute ten or thirty. Clear (c) "
        "empties the board, Reset (r) puts the current game back, Shift (h) moves the pattern to "
        "the next cell clicked, and Games (g) opens the Game Manager, which keeps named games in "
        "game files and imports the pattern files Life players share. The window's Help button "
        "tells the whole game.\n"
        "\n"
        "A FILE given opens as Open... in the Game Manager opens it: a game file (.txt) "
        "replaces the list of games and its first game is shown; a Life pattern (.rle, .cells, "
        ".lif or .life) is added to the list as a new game and shown. A file that cannot be "
        "read is reported with the Game Manager's message, and the game starts with an empty "
        "board.\n"
        "\n"
        "KorviClient also takes the toolkit's options, such as -platform and -style.",
        {
            {"Options",
             "",
             {
                 {"FILE", "a game file or a Life pattern to begin with"},
                 {"--help, -h", "print this help and exit"},
                 {"--version", "print the version and exit"},
             }},
            {"Exit status",
             "",
             {
                 {"0", "the game was left through its window"},
                 {"2", "a usage error"},
             }},
            {"Files",
             "",
             {
                 {"lifeapp.kvm, lifeapp.hlp, Korvi.hlp",
                  "the game's script and the help of the game and of its window, read from the "
                  "working folder and else from the installed share/korvi"},
                 {"ClientLog.txt, aKVM.txt",
                  "the logs of the game and of the engine, made empty in the working folder when "
                  "the game starts, or in $XDG_STATE_HOME/korvi (by default ~/.local/state/korvi) "
                  "when the working folder cannot take them"},
             },
             false},
            {"See also", "korvi(1), tomeo-pack(1)", {}, false},
        }};
    // The object lives until the program's static objects are destroyed, so a caller may keep its
    // address.
    return manual;
}
