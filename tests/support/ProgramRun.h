#pragma once

#include <gtest/gtest.h>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a real program ended: its exit status (-1 when it crashed or hung) and its output.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs a program of the build in a working folder, feeding it the given standard input, in
// this process's environment or the one given.
inline ProgramRun
runProgram(const char* program, const QStringList& arguments, const QString& workingFolder,
           const std::string& input = "",
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << program << " did not finish";
    const bool normal = finished && process.exitStatus() == QProcess::NormalExit;
    return {normal ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
