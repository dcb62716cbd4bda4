#include "korvi/Tomeo.h"

#include <gtest/gtest.h>
#include <string>

#include <QTemporaryDir>

namespace {

TEST(Logfile, DropsMessagesUntilSetLogThenWritesToTheGivenStream) {
    ASSERT_NE(logg.stream, nullptr);
    EXPECT_FALSE(logg.stream->is_open());
    *logg.stream << "dropped" << std::endl; // must not fail loudly

    QTemporaryDir dir;
    const std::string path = dir.filePath("log.txt").toStdString();
    static std::ofstream log(path); // the module keeps pointing to it
    SetLog(log);
    *logg.stream << "kept" << std::endl;
    std::ifstream written(path);
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "kept");
}

} // namespace
