/*
 * Runs the korvi program as a child process and checks its exit status, standard output, standard
 * error and the files it leaves. A run first reports the outcome of its scripts, given as files,
 * -e or '-', and then that of actions such as --query, --pick and --save in their order. Status 1
 * stands for a script or an action that failed, 2 for arguments or scripts refused before anything
 * ran. Through the fixture, the files a test writes and the runs it starts share one temporary
 * folder, so a later run can read what an earlier one wrote.
 */
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// GoogleTest makes a new fixture object for each test, so files and logs do not carry over from
// one test to the next, while several runs inside one test do see each other's files.
class KorviTool : public testing::Test {
protected:
    // The temporary folder is the child's working folder, which is why the tests can pass bare
    // file names on the command line and find them again through dir.
    ProgramRun korvi(const QStringList& arguments, const std::string& input = "") {
        return runProgram(KORVI_PATH, arguments, dir.path(), input);
    }

    // A file that cannot be opened is recorded as a failure and the test goes on with an empty
    // string.
    std::string read(const char* name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // The text ends at its first zero byte, so a script that contains one has to be written
    // another way. The file is closed when the function returns, and its content is then there for
    // the next run.
    QString write(const char* name, const char* text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(KorviTool, RunsAStatementAndAnswersAQuery) {
    // The statement gives no position, and the query answers with the text's position as zeros in
    // front of the quoted text.
    const ProgramRun run = korvi({"-e", "root text 'hello';", "--query", "root text;"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query ok\n0.000j0.000k0.000 \"hello\"\n");
}

// A subpicture without a name lists as an empty line, which must not end the listing.
TEST_F(KorviTool, AListGoesOnPastAnUnnamedSubpicture) {
    const ProgramRun run =
        korvi({"-e", "A colour red;", "-e", "B name nil;", "-e", "C pos 1;", "--list"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The listing runs from the newest subpicture to root: C, then the empty line of the one that
    // lost its name, then A.
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# list\nC\n\nA\nroot\n");
}

// The plain tool draws off-screen: it must not load the widget module, whose start-up it
// would pay for on every run.
TEST_F(KorviTool, APlainRunLoadsNoWidgets) {
    // This makes the dynamic loader write its search for libraries to standard error, which the
    // child inherits the setting for. It is unset right after the run, since later children of
    // this process would otherwise fill their standard error too.
    qputenv("LD_DEBUG", "libs");
    const ProgramRun run = korvi({"-e", "root text 'hello';", "--render", "out.png"});
    qunsetenv("LD_DEBUG");
    EXPECT_EQ(run.status, 0);
    // Finding libQt6Gui first shows that there is a trace at all; without it the missing
    // libQt6Widgets would prove nothing.
    EXPECT_NE(run.err.find("libQt6Gui"), std::string::npos) << "the loader's trace is read";
    EXPECT_EQ(run.err.find("libQt6Widgets"), std::string::npos);
}

// The first picture a newcomer renders: its circle is round, its menu clear of the other
// items, and its key, menu and drag answer.
TEST_F(KorviTool, TheDemonstrationRendersCleanlyAndAnswers) {
    const ProgramRun run =
        korvi({KORVI_DEMO, "--render", "demo.png", "--key", "s", "--drag", "565,85:500,100"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("# key s\nroot\ncommands\ns\nend\n"), std::string::npos) << run.out;
    // The drag goes from (565, 85) to (500, 100), that is -65 and +15 pixels. The answer of -13
    // and +3 means 5 pixels to a picture unit, with canvas y growing upwards.
    EXPECT_NE(run.out.find("root\ndrag\n-13.000j3.000\nhandle\n"), std::string::npos) << run.out;
    const QImage image(dir.filePath("demo.png"));
    // The circle starts as a null rectangle, and joining the pixels of its colour one by one grows
    // it to their bounding box. The menu's rectangle is in image coordinates, where y grows
    // downwards, unlike the canvas points on the command line. It covers x 380 to 424 and y 355 to
    // 394, because right() and bottom() of a QRect are its last pixels.
    QRect circle, menu(380, 355, 45, 40);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 170, 170))
                circle |= QRect(x, y, 1, 1);
    EXPECT_LE(std::abs(circle.width() - circle.height()), 1)
        << circle.width() << " wide, " << circle.height() << " high";
    // The colour at (374, 349), the corner of a frame 6 pixels wide around the menu, is the
    // measure for the whole frame: x 374 to 430 and y 349 to 400 without the menu itself.
    const QColor ground = image.pixelColor(menu.left() - 6, menu.top() - 6);
    for (int y = menu.top() - 6; y <= menu.bottom() + 6; ++y) {
        for (int x = menu.left() - 6; x <= menu.right() + 6; ++x) {
            if (menu.contains(x, y))
                continue;
            // An assertion rather than an expectation, so the first differing pixel ends the test
            // instead of adding a failure for every pixel.
            ASSERT_EQ(image.pixelColor(x, y), ground) << "beside the menu at " << x << "," << y;
        }
    }
}

TEST_F(KorviTool, ARefusedStatementFailsTheRun) {
    // The position is complete after 1j2k3, so the next value is what gets refused, and the
    // message quotes just its first token, the '4' of 4j5.
    const ProgramRun run = korvi({"-e", "root pos 1j2k3 4j5;"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "# run failed\nUnrecognised token: \n   '4'\n when decoding pos\n");
}

TEST_F(KorviTool, AFailedQueryFailsTheExit) {
    // Without a script the run still reports ok, so the status of 1 comes from the query alone.
    // The --list behind it is carried out all the same.
    const ProgramRun run = korvi({"--query", "root colour 999;", "--list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query failed\nUnrecognised token: \n"
                       "   '999'\n# list\nroot\n");
}

// The subpictures appear in the order --list gives, with B in front of A, which links it, and root
// last. Root's colour and window are written although no script of the test sets them.
const char* const savedOrder = "\nB \n\t   +text 0.000j0.000k0.000 \"from stdin\";\n"
                               "\nA \n\t     pos 3.000j0.000k0.000,\n\t   +link B;\n"
                               "\nroot \n\t  colour 200 200 255  ,\n"
                               "\t  window 50.000j50.000 -50.000j-50.000;\n";

TEST_F(KorviTool, ScriptsAndStatementsRunInTheirOrder) {
    write("first.kvm", "Korvi script file 1.0\nA pos 1;\nA pos 2;\n");
    // The position of A tells the order: first.kvm sets 1 and then 2, and -e sets 3 after it. Had
    // the -e come first, the query would answer 2. The '-' stands for standard input, which brings
    // the text of B.
    const ProgramRun run = korvi({"first.kvm", "-e", "A pos 3, link B;", "-", "--query", "A pos;",
                                  "--list", "--save", "s.kvm"},
                                 "B text 'from stdin';\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query ok\n3.000j0.000k0.000\n# list\nB\nA\n"
                       "root\n# save s.kvm\n");
    EXPECT_EQ(read("s.kvm"), savedOrder);
}

// "--save -" leaves standard output to the statements alone, which run again.
TEST_F(KorviTool, SaveToStandardOutputWritesNothingElseThere) {
    write("first.kvm", "A pos 3, link B;\nB text 'from stdin';\n");
    const ProgramRun run = korvi({"first.kvm", "--list", "--save", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\nB \n\t   +text 0.000j0.000k0.000 \"from stdin\";\n"
                       "\nA \n\t     pos 3.000j0.000k0.000,\n\t   +link B;\n"
                       "\nroot \n\t  colour 200 200 255  ,\n"
                       "\t  window 50.000j50.000 -50.000j-50.000;\n");
    // The report that otherwise goes to standard output moves to standard error here, line for
    // line, so that the saved text can be piped on.
    EXPECT_EQ(run.err, "# run ok\nScript run OK\n# list\nB\nA\nroot\n# save -\n");
    write("again.kvm", run.out.c_str());
    const ProgramRun again = korvi({"again.kvm", "--list"});
    // The saved text names B before A, and the listing shows the newest first, so the order of the
    // two is the reverse of the first run's.
    EXPECT_EQ(again.out, "# run ok\nScript run OK\n# list\nA\nB\nroot\n") << again.err;
}

TEST_F(KorviTool, ARefusedSaveWritesNoFileAndFailsTheExit) {
    // Renaming A to nil leaves root linked to a subpicture without a name. The refusal comes
    // before the file is created, so not even an empty s.kvm is left.
    const ProgramRun run = korvi({"-e", "root link A;", "-e", "A name nil;", "--save", "s.kvm"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvi: Save not made: a subpicture without a name cannot be written\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("s.kvm")));
}

TEST_F(KorviTool, AScriptWithoutItsHeaderLineIsReadWhole) {
    // The first line is already a statement here. If it were dropped as a header, the position of
    // 1 would be lost.
    write("plain.kvm", "A pos 1;\n");
    const ProgramRun run = korvi({"plain.kvm", "--query", "A pos;"});
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query ok\n1.000j0.000k0.000\n");
}

TEST_F(KorviTool, AWholeScriptThatLoopsFails) {
    write("loop.kvm", "Korvi script file\nroot link A;\nA link root;\n");
    const ProgramRun run = korvi({"loop.kvm", "--query", "root link;"});
    EXPECT_EQ(run.status, 1);
    // Root's link reads nil although the first statement had set it to A, so nothing of the link
    // remains after the loop is refused. The query succeeds, but the status stays 1 for the failed
    // script.
    EXPECT_EQ(run.out, "# run failed\nLoop in picture structure\n# query ok\nnil\n");
}

// A zero byte cut its line short without a word: "B p" ran in place of "B p\0os 2;".
TEST_F(KorviTool, AZeroByteInAScriptIsToldWithItsLineAndNothingRuns) {
    const std::string script("Korvi script file\nA pos 1;\nB p\0os 2;\n", 37);
    QFile file(dir.filePath("zero.kvm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written with an explicit size, as the fixture's write would stop at the zero byte, and
    // closed before the tool reads the file.
    file.write(script.data(), qint64(script.size()));
    file.close();
    const struct {
        QStringList arguments;
        std::string input;
        const char* err;
    } cases[] = {
        {{"zero.kvm"}, "", "korvi: script 'zero.kvm' holds a zero byte on line 3\n"},
        {{"-"}, script, "korvi: script '-' holds a zero byte on line 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const ProgramRun run = korvi(c.arguments, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// A usage error is one line: what is wrong, and where to read more.
TEST_F(KorviTool, UsageErrorsAndUnreadableScripts) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Gives the case 'folder' a path that exists but is no file, to tell it apart from the missing
    // script.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // An option that stands where an argument is due counts as a missing argument, as in --render
    // -e. The text 0x5 is well formed, 0 by 5, and fails on the range, while 'big' fails on the
    // form. Of 1,2:3 the message names just the half that is wrong. The euro sign is one
    // character, yet it lies outside Latin-1.
    const Case cases[] = {
        {{"missing.kvm"}, "korvi: cannot read script 'missing.kvm'"},
        {{"folder"}, "korvi: script 'folder' is not a regular file"},
        {{"/dev/null"}, "korvi: script '/dev/null' is not a regular file"},
        {{"--frobnicate"}, "korvi: unknown option --frobnicate; see korvi --help"},
        {{"-e"}, "korvi: -e needs an argument; see korvi --help"},
        {{"--render", "-e"},
         "korvi: --render needs an argument, not the option -e; see korvi --help"},
        {{"--save", "--list"},
         "korvi: --save needs an argument, not the option --list; see korvi --help"},
        {{"--size", "0x5"}, "korvi: --size takes a size from 1x1 to 16384x16384; see korvi --help"},
        {{"--size", "big"},
         "korvi: --size takes two integers written as AxB, not 'big'; see korvi --help"},
        {{"--pixel", "1;2"},
         "korvi: --pixel takes two integers written as A,B, not '1;2'; see korvi --help"},
        {{"--pick", "1,5,"},
         "korvi: --pick takes two integers written as A,B, not '1,5,'; see korvi --help"},
        {{"--key", "ab"}, "korvi: --key takes one Latin-1 character, not 'ab'; see korvi --help"},
        {{"--key", "\u20ac"},
         "korvi: --key takes one Latin-1 character, not '\u20ac'; see korvi --help"},
        {{"--post", "7x"}, "korvi: --post takes an integer, not '7x'; see korvi --help"},
        {{"--drag", "1,2"},
         "korvi: --drag takes two canvas points written as X1,Y1:X2,Y2, not '1,2'; see korvi "
         "--help"},
        {{"--drag", "1,2:3"},
         "korvi: --drag takes two integers written as A,B, not '3'; see korvi --help"},
        {{"--popup", ",Run10"},
         "korvi: --popup takes a subpicture name and a word written as NAME,WORD, not "
         "',Run10'; see korvi --help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ProgramRun run = korvi(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string(c.message) + "\n");
        // Standard output stays empty even for a bad action argument, so the arguments are checked
        // before any script runs.
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(KorviTool, WithoutArgumentsItPrintsTheUsage) {
    const ProgramRun run = korvi({});
    EXPECT_EQ(run.status, 2);
    // The usage goes to standard error with status 2 here, whereas --help puts it on standard
    // output with status 0.
    EXPECT_EQ(run.err.rfind("Usage: korvi [OPTIONS] [SCRIPT...]\n", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

// The failure and what the load's error means, and the run goes on.
TEST_F(KorviTool, ImagesThatDoNotLoadFailTheExit) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // At 64 bytes this is longer than the 54 of a bitmap's two headers, so it fails on its first
    // bytes and not on its length.
    write("garbage.bmp", "no bitmap at all, but long enough to hold the two headers of one");
    // The four bytes after BM are the file size, lowest byte first: 0x017F7F7F, about 25 million.
    // The 57 bytes present cover the headers, so the load gets as far as comparing sizes.
    write("short.bmp", "BM\x7F\x7F\x7F\x01 declares 25 MB and ends after some 60 bytes.......");
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"missing.bmp", "korvi: image 'missing.bmp' not loaded: the file cannot be read, or is "
                        "shorter than a bitmap's headers (error 1)"},
        {"folder", "korvi: image 'folder' not loaded: the file cannot be read, or is shorter "
                   "than a bitmap's headers (error 1)"},
        {"garbage.bmp", "korvi: image 'garbage.bmp' not loaded: the file is no bitmap (BMP) "
                        "(error 2)"},
        {"short.bmp", "korvi: image 'short.bmp' not loaded: the file ends before the size its "
                      "header declares (error 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ProgramRun run = korvi({"--image", c.file, "--images"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string(c.message) + "\n");
        // The picture still runs and --images still lists, but it lists nothing, since the failed
        // file left no image behind.
        EXPECT_EQ(run.out, "# run ok\nScript run OK\n# images\n");
    }
}

// Where a refused request came from: its file and line, or its -e.
TEST_F(KorviTool, ErrorsSayWhereTheFailedRequestCameFrom) {
    write("demo.kvm", "Korvi script file\nA pos 1;\n\nroot pos 1j2k3 4j5;\nB pos 1;\n");
    struct Case {
        QStringList arguments;
        std::string input;
        const char* where;
    };
    const Case cases[] = {
        {{"demo.kvm"}, "", "demo.kvm:4"},
        {{"-e", "A pos 1;", "-", "-e", "B;"}, "A pos 2;\n  \nroot pos 1j2k3 4j5;\n", "<stdin>:3"},
        {{"-e", "A pos 1;", "-e", "root pos 1j2k3 4j5;"}, "", "-e 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const ProgramRun run = korvi(c.arguments, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "# run failed\nUnrecognised token: \n   '4'\n when decoding pos\n");
        // The answer's line ends are taken out without a replacement, which makes it one line: the
        // blank after 'token:' and the three before '4' add up to four.
        EXPECT_EQ(run.err,
                  std::string(c.where) + ": Unrecognised token:    '4' when decoding pos\n");
    }
}

// The engine's answer quotes the refused token, which a terminal took as a control sequence.
TEST_F(KorviTool, AnErrorShowsTheScriptsBytesEscaped) {
    write("escape.kvm", "Korvi script file\nA colour \x1B[2J;\n");
    const ProgramRun run = korvi({"escape.kvm"});
    EXPECT_EQ(run.status, 1);
    // The one byte 0x1B comes out as the four printable characters \x1B, so nothing of it reaches
    // a terminal raw.
    EXPECT_EQ(run.err, "escape.kvm:2: Unrecognised token:    '\\x1B'\n");
}

TEST_F(KorviTool, AnUnfinishedLastStatementIsWarnedOf) {
    // A statement without its ';', a bare name and a comment left open. All three give the
    // warning, and the status stays 0 because the statements before them ran.
    for (const char* last : {"B pos 2", "B", "B /* open"}) {
        write("demo.kvm", (std::string("A pos 1;\n") + last + "\n").c_str());
        const ProgramRun run = korvi({"demo.kvm", "--list"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "demo.kvm: the last statement is not finished\n") << last;
    }
    // A comment behind the closing ';' does not count as an unfinished statement.
    write("demo.kvm", "A pos 1;\nB pos 2; # done\n");
    EXPECT_EQ(korvi({"demo.kvm"}).err, "");
}

// The window example: 0j0 50j50 on 400 × 300 pixels puts picture (25, 25) on canvas
// (200, 150); a box of half size 1 there spans 8 pixels each side in x and 6 in y.
TEST_F(KorviTool, PixelsFollowTheWindowMapping) {
    const ProgramRun run =
        korvi({"--size", "400x300", "-e", "root window 0j0 50j50, colour white, link P;", "-e",
               "P colour black, pos 25j25, box 1;", "--pixel", "200,150", "--pixel", "200,156",
               "--pixel", "192,150", "--pixel", "0,0", "--pixel", "399,299"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The box is drawn as an outline: its centre at (200, 150) keeps the white ground, while its
    // edges 6 pixels up and 8 to the left are black.
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n200,150 255 255 255\n200,156 0 0 0\n"
                       "192,150 0 0 0\n0,0 255 255 255\n399,299 255 255 255\n");
}

// A bitmap's lower left corner lies at the image's anchor, its bottom row lowest.
TEST_F(KorviTool, LoadedImagesAreListedAndDrawn) {
    const ProgramRun run =
        korvi({"--size", "400x300", "--image", KORVI_TESTDATA "/ok_rgb24_8x4.bmp", "-e",
               "root image 'ok_rgb24_8x4';", "--images", "--pixel", "200,150", "--pixel", "207,153",
               "--pixel", "208,153"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The image is listed under its file name without folder and extension. Its 8 by 4 pixels
    // start at the canvas centre and are drawn one to one, so (207, 153) is the last one inside
    // and (208, 153) already shows root's colour.
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# images\nok_rgb24_8x4\n200,150 74 37 0\n"
                       "207,153 116 79 42\n208,153 200 200 255\n");
}

TEST_F(KorviTool, RenderWritesAPngOfTheCanvasSize) {
    const ProgramRun run =
        korvi({"--size", "120x80", "-e", "root colour red;", "--render", "out.png"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# render out.png 120x80\n");
    const QImage image(dir.filePath("out.png"));
    EXPECT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(image.pixelColor(60, 40), QColor(255, 0, 0));
}

TEST_F(KorviTool, FailedActionsFailTheExit) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // These arguments are well formed, so they fail with 1 and not 2. The default canvas is 622 by
    // 505 with pixels counted from 0, which makes 622 and 505 the first values outside. The menu
    // line ' Stop' starts with a blank and therefore does not begin with the word Stop.
    const Case cases[] = {
        {{"--pixel", "622,0"}, "korvi: pixel 622,0 lies outside the 622x505 canvas\n"},
        {{"--pick", "622,0"}, "korvi: pick 622,0 lies outside the 622x505 canvas\n"},
        {{"--pick", "0,505"}, "korvi: pick 0,505 lies outside the 622x505 canvas\n"},
        {{"--popup", "root,Run"}, "korvi: subpicture root has no menu\n"},
        {{"-e", "root menu 'Run 10' ' Stop';", "--popup", "root,Stop"},
         "korvi: no line of the menu of root begins with the word Stop\n"},
        {{"--render", "no/such/folder/out.png"}, "korvi: cannot write 'no/such/folder/out.png'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ProgramRun run = korvi(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Builds one statement with ten quoted rows of ten dots, closed by the ';' that ends it.
std::string tenByTenArray() {
    std::string statement = "board array";
    for (int row = 0; row < 10; ++row)
        statement += " '..........'";
    return statement + ";";
}

// A 10 × 10 array over 400 × 300 pixels answers 1j1 at (45, 31); a popup choice goes in
// front of the path of the last pick; (0, 0) lies on the window's border.
TEST_F(KorviTool, PicksPrintTheResponsePathAsTheClientReadsIt) {
    // The popup must follow the pick at 45,31, since its path is what the answer adds. A key or a
    // pick that nothing responds to prints a bare 'end' and does not fail the exit.
    const ProgramRun run = korvi({"--size",  "400x300",
                                  "-e",      "root window 0j0 400j300, link board buttons;",
                                  "-e",      tenByTenArray().c_str(),
                                  "-e",      "buttons key 'pq', poster 7 go, menu 300j290 'Run10';",
                                  "--pick",  "45,31",
                                  "--popup", "buttons,Run10",
                                  "--key",   "q",
                                  "--post",  "7",
                                  "--key",   "z",
                                  "--pick",  "0,0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# pick 45,31\nroot\nboard\n1j1\nend\n"
                       "# popup buttons,Run10\nbuttons\nRun10\nroot\nboard\n1j1\nend\n"
                       "# key q\nroot\nbuttons\nq\nend\n# post 7\nroot\nbuttons\ngo\nend\n"
                       "# key z\nend\n# pick 0,0\nend\n");
}

// Scale 2: 40 pixels to the right are 20 picture units. A press within 5 pixels of the origin
// does not drag.
TEST_F(KorviTool, DragsReportTheirOutcome) {
    const ProgramRun run = korvi({"--size", "400x300", "-e", "root window 0j0 400j300, link D;",
                                  "-e", "D pos 100j100, drag pos mover, scale 2, box 10;", "--drag",
                                  "110,105:150,105", "--drag", "103,103:150,105"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The second press is 3 pixels from D's origin in x and y, so its answer names D without the
    // 'mover' lines, although the pointer moves 47 pixels.
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# drag 110,105:150,105\nroot\nmover\n"
                       "20.000j0.000\nD\n0 1\nend\n# drag 103,103:150,105\nroot\nD\n0 1\nend\n");
    // The engine writes its log into the working folder, so it lies in the test's own folder. Both
    // lines are searched as one string, which also checks that the stop directly follows the
    // begin.
    QFile log(dir.filePath("aKVM.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_NE(log.readAll().toStdString().find("Begin drag of subpic D\nStop drag\n"),
              std::string::npos);
}

// Each popup right-clicks where the last --pick did, so its path is its own.
TEST_F(KorviTool, EachPopupAnswersOnlyItsOwnChoice) {
    const QStringList picture = {"--size", "400x300",
                                 "-e",     "root window 0j0 400j300, link board buttons;",
                                 "-e",     tenByTenArray().c_str(),
                                 "-e",     "buttons menu 300j290 'Run10 fast' 'Step' ' blank';"};
    // The first popup comes before any pick and answers with its own lines alone; those after the
    // pick add its path, but not an earlier popup's choice. A menu line is chosen by its first
    // word and answers with that word, so 'Run10 fast' gives Run10. The empty word in 'buttons,'
    // chooses ' blank', which adds no lines of its own.
    ProgramRun run = korvi(picture + QStringList{"--popup", "buttons,Step", "--pick", "45,31",
                                                 "--popup", "buttons,Run10", "--popup",
                                                 "buttons,Step", "--popup", "buttons,"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# popup buttons,Step\nbuttons\nStep\nend\n"
                       "# pick 45,31\nroot\nboard\n1j1\nend\n"
                       "# popup buttons,Run10\nbuttons\nRun10\nroot\nboard\n1j1\nend\n"
                       "# popup buttons,Step\nbuttons\nStep\nroot\nboard\n1j1\nend\n"
                       "# popup buttons,\nroot\nboard\n1j1\nend\n");
}

// é typed in UTF-8 is the Latin-1 key 0xE9.
TEST_F(KorviTool, AKeyIsOneLatin1CharacterTypedInUtf8) {
    write("keys.kvm", "root link K;\nK key 'a\xE9';\n"); // the engine's texts are Latin-1
    const ProgramRun run =
        korvi({"keys.kvm", "--key", QString::fromUtf8("\xC3\xA9"), "--key", "a"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The heading repeats the key as it was typed, in UTF-8, while the response path holds the
    // engine's single byte 0xE9.
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# key \xC3\xA9\nroot\nK\n\xE9\nend\n"
                       "# key a\nroot\nK\na\nend\n");
}

TEST_F(KorviTool, ADragThatEndsWhereItBeganMakesNoMove) {
    const ProgramRun run =
        korvi({"--size", "400x300", "-e", "root window 0j0 400j300, link D;", "-e",
               "D pos 100j100, drag pos mover, box 10;", "--drag", "105,105:105,105"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A press 5 pixels from the origin in both directions does start a drag, so 'mover' is
    // reported, with a move of 0j0.
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# drag 105,105:105,105\nroot\nmover\n0j0\nD\n"
                       "0 1\nend\n");
}

TEST_F(KorviTool, HelpPrintsTheUsageAndTheExitStatuses) {
    const ProgramRun run = korvi({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("korvi [OPTIONS] [SCRIPT...]"), std::string::npos);
    EXPECT_NE(run.out.find("Exit status:\n  0 "), std::string::npos);
    // These internal names must not show up in the text meant for users.
    for (const char* internal : {"KVIfc", "LoadImageA", "ListSubpix", "ListImages", "Query"})
        EXPECT_EQ(run.out.find(internal), std::string::npos) << internal;
}

// The offscreen platform warns when it finds no runtime folder.
TEST_F(KorviTool, ANormalRunPrintsNoToolkitWarnings) {
    // The variable is removed from a copy, so the other tests keep it. The program is started
    // directly, because the fixture's korvi takes no environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    const ProgramRun run = runProgram(KORVI_PATH, {"-e", "root text 'a';", "--render", "a.png"},
                                      dir.path(), "", environment);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST_F(KorviTool, TheEngineLogShowsTheInitialLoad) {
    korvi({"-e", "A pos 1;"});
    QFile log(dir.filePath("aKVM.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The whole log is compared, so one extra line from an ordinary run would fail the test.
    EXPECT_EQ(log.readAll().toStdString(),
              "\n=========== Korvi IPL ============\nPicture Space will be cleared\n");
}

} // namespace
