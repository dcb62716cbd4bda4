#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

#include <QFile>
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
    };
    for (const Case& c : cases) {
        const ProgramRun run = korvi(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.substr(0, std::string(c.message).size()), c.message);
        EXPECT_EQ(run.out, "");
    }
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
              "Korvi interface created\n\n=========== Korvi IPL ============\n"
              "Picture Space will be cleared\n");
}

} // namespace
