#include "korvi/Tomeo.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include <QTemporaryDir>

namespace {

// In a process of its own, where nothing has handed the module a stream yet, whatever ran
// before in this one.
TEST(Logfile, DropsMessagesUntilSetLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool unopened = logg.stream != nullptr && !logg.stream->is_open();
            *logg.stream << "dropped" << std::endl; // must not fail loudly
            std::exit(unopened ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Logfile, SetLogSendsMessagesToTheGivenStream) {
    std::ofstream* const before = logg.stream;
    QTemporaryDir dir;
    const std::string path = dir.filePath("log.txt").toStdString();
    {
        std::ofstream log(path);
        SetLog(log);
        *logg.stream << "kept" << std::endl;
        logg.stream = before; // the module must not point to a stream that ends here
    }
    std::ifstream written(path);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "kept");
}

} // namespace
