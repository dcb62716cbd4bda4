/*
 * Builds the manual of the korvi command as one constant value. It describes two forms of use: an
 * off-screen run, after which the actions follow in the order given, and --show, which opens the
 * canvas window. Each form has its own section of options because the same name can differ between
 * them: --popup takes NAME,WORD and chooses a menu line in the first, but takes only NAME and
 * loads a menu in the second. A change to an option shared by both has to be checked in both
 * sections and in the forms of use at the top.
 */
#include "manual/Manuals.h"

const Manual& korviManual() {
    static const Manual manual{
        "korvi",
        "run statements of the Korvi picture language",
        {"korvi [OPTIONS] [SCRIPT...]",
         "korvi --show [--title NAME] [--image FILE] [--popup NAME] [--post N:SECONDS] "
         "[-e STATEMENT | SCRIPT]..."},
        "Runs statements of the Korvi picture language on an off-screen canvas and prints what "
        "the engine answers: \"#\u00A0run ok\" or \"#\u00A0run failed\", then the run's messages. "
        "Options "
        "after the run query, list, save, render and pick the picture.\n"
        "\n"
        "With --show, the picture the scripts build is shown in the canvas window instead, where "
        "clicks, keys, drags and popup choices print \"#\u00A0respond\" and the response path.",
        {
            {"Options",
             "The options that act after the run do so in the order given. The pick options are "
             "repeatable; reading a path to its end runs and presents again, as for a client.",
             {
                 {"SCRIPT", "a file of statements, one request per line; a first line beginning "
                            "\"Korvi script file\" is skipped; \"-\" reads standard input"},
                 {"-e STATEMENT", "one more request (repeatable; kept in order with the SCRIPTs)"},
                 {"--image FILE", "before the run: load the bitmap file as the image named after "
                                  "it (repeatable)"},
                 {"--size WxH", "the off-screen canvas everything is presented on (default "
                                "622x505)"},
                 {"--query STMT",
                  "after the run: decode the statement at once, print \"#\u00A0query "
                  "ok\" or \"#\u00A0query failed\" and its answers (repeatable)"},
                 {"--list", "after the run: print the names of the subpictures, newest first"},
                 {"--images", "after the run: print the names of the loaded images, newest "
                              "first"},
                 {"--save FILE", "after the run: write the picture as statements that make it "
                                 "again; \"-\" writes them to standard output and the rest to "
                                 "standard error"},
                 {"--render FILE", "after the run: present the picture and write it as a PNG "
                                   "file"},
                 {"--pixel X,Y",
                  "after the run: print \"X,Y\u00A0R\u00A0G\u00A0B\", the colour at canvas point "
                  "X,Y (y upward; presents first when nothing was rendered yet; "
                  "repeatable)"},
                 {"--pick X,Y", "after the run: click at canvas point X,Y (y upward) and print "
                                "\"#\u00A0pick X,Y\" and the response path, one value a line"},
                 {"--key C",
                  "the same for the typed character C, one Latin-1 character: \"#\u00A0key "
                  "C\" and the path"},
                 {"--post N", "the same for the posted event N: \"#\u00A0post N\" and the path"},
                 {"--drag X1,Y1:X2,Y2", "press at X1,Y1, move to X2,Y2 (unless it is the same "
                                        "point), release: \"#\u00A0drag ...\" and the path"},
                 {"--popup NAME,WORD",
                  "right-click where the last --pick clicked (on nothing before one) and choose "
                  "the line beginning with WORD from the menu of subpicture NAME: \"#\u00A0popup "
                  "NAME,WORD\" and the path"},
                 {"--help, -h", "print this help and exit"},
                 {"--version", "print the version and exit"},
             }},
            {"Options of korvi --show",
             "",
             {
                 {"--title NAME", "the canvas window's title"},
                 {"--image FILE", "load the bitmap file as an image before the scripts run"},
                 {"--popup NAME", "load the menu of subpicture NAME as the popup menu"},
                 {"--post N:SECONDS", "post event N after the delay"},
             }},
            {"Exit status",
             "",
             {
                 {"0", "the run and every action succeeded"},
                 {"1", "the run, a query, an image or an action failed"},
                 {"2", "a usage error or a script that cannot be read"},
             }},
            {"Examples",
             "  korvi -e 'root box 40j20;' --render box.png\n"
             "  korvi -e 'root box 40j20;' --pick 311,252\n"
             "  korvi --show /usr/share/korvi/demo.kvm\n"
             "\n"
             "The demonstration script demo.kvm is installed in share/korvi.",
             {},
             false},
            {"Files",
             "",
             {
                 {"aKVM.txt", "the engine's log, made empty in the working folder when korvi "
                              "starts"},
                 {"Korvi.hlp", "the help that the canvas window's Help button shows, read from "
                               "the working folder and else from the installed share/korvi"},
             },
             false},
            {"See also", "KorviClient(1), tomeo-pack(1)", {}, false},
        }};
    // Hands out the one shared object, not a copy; being const, it can be read by several callers
    // without one changing what another sees.
    return manual;
}
