/*
 * Holds the manual of tomeo-pack as plain data, from which Manual.cpp makes the help, the version
 * text and the manual page. The values are matched to the fields of Manual, Part and Term by
 * position alone, so their order counts. Line ends inside a paragraph do not show, since the text
 * is filled again, but an empty line divides paragraphs.
 */
#include "manual/Manuals.h"

// The manual is built at the first call and kept until the program ends, so callers may hold on to
// the reference or its address.
const Manual& tomeoPackManual() {
    // Both ways to call the program start with its name, which manPage cuts off by length. In the
    // terms, the letter case picks the font of the page: TEXTFILE becomes italic as a placeholder,
    // "pack" bold. An empty text, as in "Commands", adds no paragraph after the terms. The last
    // two parts end in false and so appear in the manual page but not in --help, which stays
    // short.
    static const Manual manual{
        "tomeo-pack",
        "check, pack and inspect the help files of Tomeo",
        {"tomeo-pack COMMAND FILE...", "tomeo-pack --help | --version"},
        "Tomeo, the help module of the Korvi picture engine, reads help files: plain help texts "
        "with their bytes scrambled. tomeo-pack checks such texts, packs them into help files, "
        "and shows what Tomeo reads in a help file.\n"
        "\n"
        "Problems are reported as FILE:LINE: error: or warning:, and a text; errors refuse a "
        "pack.",
        {
            {"Commands",
             "",
             {
                 {"pack TEXTFILE HLPFILE", "check a plain help text and scramble it into a help "
                                           "file (example marks become blanks, line ends CR LF); "
                                           "HLPFILE changes only when the text has no error"},
                 {"check TEXTFILE", "report every problem of a plain help text"},
                 {"unpack HLPFILE", "write the plain text to standard output"},
                 {"scramble FILE", "write FILE scrambled to standard output, unchecked (for "
                                   "malformed files to test with)"},
                 {"dump HLPFILE", "list the topics and their cross-references"},
                 {"search HLPFILE I PATTERN [--case]",
                  "print where PATTERN first begins a word of topic I; without --case give "
                  "PATTERN in lower case"},
                 {"view HLPFILE [MARK|Index]", "show the help windows on the topic MARK until "
                                               "the last one is closed"},
             }},
            {"Options",
             "",
             {
                 {"--help, -h", "print this help and exit"},
                 {"--version", "print the version and exit"},
             }},
            {"Exit status",
             "",
             {
                 {"0", "done"},
                 {"1", "refused: a file that cannot be read or written, a text with errors, a "
                       "help file Tomeo refuses"},
                 {"2", "wrong usage"},
             }},
            {"Help texts",
             "A topic starts with a line made of '#', its mark, one blank and its head; '#' may "
             "appear nowhere else. A head that begins a word of another topic's text becomes a "
             "link to its topic, so heads are written as they read in a sentence and never split "
             "by a line end. Everything before the first topic is not shown.\n"
             "\n"
             "Errors refuse the pack: a malformed topic line, a '#' in mid-line, a mark used "
             "twice, a topic without text, a zero byte, more than 500 topics. Warnings do not: a "
             "topic that no other topic refers to, a head split by a line end, a topic whose text "
             "lacks the first word of its head, a text of blank lines.",
             {},
             false},
            {"See also", "korvi(1), KorviClient(1)", {}, false},
        }};
    return manual;
}
