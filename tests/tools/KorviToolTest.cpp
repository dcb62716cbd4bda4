#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class KorviTool : public testing::Test {
protected:
    ProgramRun korvi(const QStringList& arguments, const std::string& input = "") {
        return runProgram(KORVI_PATH, arguments, dir.path(), input);
    }

    QString write(const char* name, const char* text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(KorviTool, RunsAStatementAndAnswersAQuery) {
    const ProgramRun run = korvi({"-e", "root text 'hello';", "--query", "root text;"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query ok\n0.000j0.000k0.000 \"hello\"\n");
}

// The plain tool draws off-screen: it must not load the widget module, whose start-up it
// would pay for on every run.
TEST_F(KorviTool, APlainRunLoadsNoWidgets) {
    qputenv("LD_DEBUG", "libs");
    const ProgramRun run = korvi({"-e", "root text 'hello';", "--render", "out.png"});
    qunsetenv("LD_DEBUG");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("libQt6Gui"), std::string::npos) << "the loader's trace is read";
    EXPECT_EQ(run.err.find("libQt6Widgets"), std::string::npos);
}

TEST_F(KorviTool, ARefusedStatementFailsTheRun) {
    const ProgramRun run = korvi({"-e", "root pos 1j2k3 4j5;"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "# run failed\nUnrecognised token: \n   '4'\n when decoding pos\n");
}

TEST_F(KorviTool, AFailedQueryFailsTheExit) {
    const ProgramRun run = korvi({"--query", "root colour 999;", "--list"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query failed\nUnrecognised token: \n"
                       "   '999'\n# list\nroot\n");
}

TEST_F(KorviTool, ScriptsAndStatementsRunInTheirOrder) {
    write("first.kvm", "Korvi script file 1.0\nA pos 1;\nA pos 2;\n");
    const ProgramRun run =
        korvi({"first.kvm", "-e", "A pos 3, link B;", "-", "--query", "A pos;", "--list", "--save"},
              "B text 'from stdin';\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query ok\n3.000j0.000k0.000\n# list\nB\nA\n"
                       "root\n# save\n\nB \n\t   +text 0.000j0.000k0.000 \"from stdin\";\n"
                       "\nA \n\t     pos 3.000j0.000k0.000,\n\t   +link B;\n"
                       "\nroot \n\t  colour 200 200 255  ,\n"
                       "\t  window 50.000j50.000 -50.000j-50.000;\n");
}

TEST_F(KorviTool, AScriptWithoutItsHeaderLineIsReadWhole) {
    write("plain.kvm", "A pos 1;\n");
    const ProgramRun run = korvi({"plain.kvm", "--query", "A pos;"});
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# query ok\n1.000j0.000k0.000\n");
}

TEST_F(KorviTool, AWholeScriptThatLoopsFails) {
    write("loop.kvm", "Korvi script file\nroot link A;\nA link root;\n");
    const ProgramRun run = korvi({"loop.kvm", "--query", "root link;"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "# run failed\nLoop in picture structure\n# query ok\nnil\n");
}

TEST_F(KorviTool, UsageErrorsAndUnreadableScripts) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"missing.kvm"}, "korvi: cannot read script 'missing.kvm'\n"},
        {{"--frobnicate"}, "korvi: unknown option --frobnicate\n"},
        {{"-e"}, "korvi: -e needs an argument\n"},
        {{"--size", "0x5"}, "korvi: --size takes a size from 1x1 to 16384x16384\n"},
        {{"--size", "big"}, "korvi: --size takes two integers written as AxB, not 'big'\n"},
        {{"--pixel", "1;2"}, "korvi: --pixel takes two integers written as A,B, not '1;2'\n"},
        {{"--pick", "-1,5"},
         "korvi: --pick takes a canvas point, whose X is not negative, not '-1,5'\n"},
        {{"--key", "ab"}, "korvi: --key takes a single character, not 'ab'\n"},
        {{"--post", "7x"}, "korvi: --post takes an integer, not '7x'\n"},
        {{"--drag", "1,2"},
         "korvi: --drag takes two canvas points written as X1,Y1:X2,Y2, not '1,2'\n"},
        {{"--drag", "1,2:3"}, "korvi: --drag takes two integers written as A,B, not '3'\n"},
        {{"--popup", ",Run10"},
         "korvi: --popup takes a subpicture name and a word written as NAME,WORD, not "
         "',Run10'\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = korvi(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.substr(0, std::string(c.message).size()), c.message);
        EXPECT_EQ(run.out, "");
    }
}

// The window example: 0j0 50j50 on 400 × 300 pixels puts picture (25, 25) on canvas
// (200, 150); a box of half size 1 there spans 8 pixels each side in x and 6 in y.
TEST_F(KorviTool, PixelsFollowTheWindowMapping) {
    const ProgramRun run =
        korvi({"--size", "400x300", "-e", "root window 0j0 50j50, colour white, link P;", "-e",
               "P colour black, pos 25j25, box 1;", "--pixel", "200,150", "--pixel", "200,156",
               "--pixel", "192,150", "--pixel", "0,0", "--pixel", "399,299"});
    EXPECT_EQ(run.status, 0) << run.err;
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
    const Case cases[] = {
        {{"--pixel", "622,0"}, "korvi: pixel 622,0 lies outside the 622x505 canvas\n"},
        {{"--render", "no/such/folder/out.png"}, "korvi: cannot write 'no/such/folder/out.png'\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = korvi(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

std::string tenByTenArray() {
    std::string statement = "board array";
    for (int row = 0; row < 10; ++row)
        statement += " '..........'";
    return statement + ";";
}

// A 10 × 10 array over 400 × 300 pixels answers 1j1 at (45, 31); a popup choice goes in
// front of the path of the last pick; (0, 0) lies on the window's border.
TEST_F(KorviTool, PicksPrintTheResponsePathAsTheClientReadsIt) {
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
    EXPECT_EQ(run.out, "# run ok\nScript run OK\n# drag 110,105:150,105\nroot\nmover\n"
                       "20.000j0.000\nD\n0 1\nend\n# drag 103,103:150,105\nroot\nD\n0 1\nend\n");
    QFile log(dir.filePath("aKVM.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_NE(log.readAll().toStdString().find("Begin drag of subpic D\nStop drag\n"),
              std::string::npos);
}

TEST_F(KorviTool, HelpPrintsTheUsage) {
    const ProgramRun run = korvi({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("korvi [OPTIONS] [SCRIPT...]"), std::string::npos);
}

TEST_F(KorviTool, TheEngineLogShowsTheInitialLoad) {
    korvi({"-e", "A pos 1;"});
    QFile log(dir.filePath("aKVM.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().toStdString(),
              "\n=========== Korvi IPL ============\nPicture Space will be cleared\n");
}

} // namespace
