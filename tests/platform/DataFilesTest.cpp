#include "korvi/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include <QTemporaryDir>

namespace fs = std::filesystem;

namespace {

// A folder below the working folder, so that names inside it are relative names found from
// the working folder, and an installed data folder elsewhere.
class DataFilesTest : public testing::Test {
protected:
    enum Place { Nowhere, Here, Installed, Both, InstalledFolder };

    // The relative name of a file placed as asked.
    std::string place(const std::string& file, Place where) const {
        const fs::path name = fs::path(here.path().toStdString()).filename() / file;
        fs::create_directories(installed() / name.parent_path());
        if (where == Here || where == Both)
            std::ofstream(name) << "here";
        if (where == Installed || where == Both)
            std::ofstream(installed() / name) << "installed";
        if (where == InstalledFolder)
            fs::create_directories(installed() / name);
        return name.string();
    }

    fs::path installed() const { return fs::path(installedRoot.path().toStdString()); }

    const QTemporaryDir here{"DataFilesTest.XXXXXX"};
    const QTemporaryDir installedRoot;
};

TEST_F(DataFilesTest, WorkingFolderFirstThenTheInstalledFolder) {
    const struct {
        const char* file;
        Place where;
        bool expectInstalled;
    } cases[] = {
        {"both.kvm", Both, false},
        {"installed.kvm", Installed, true},
        {"nowhere.kvm", Nowhere, false},
        {"folder.hlp", InstalledFolder, false},
    };
    for (const auto& c : cases) {
        const std::string name = place(c.file, c.where);
        const std::string expected = c.expectInstalled ? (installed() / name).string() : name;
        EXPECT_EQ(std::string(FindDataFile(name.c_str(), installed().c_str()).c_str()), expected)
            << c.file;
    }
}

TEST_F(DataFilesTest, NamesThatAreNotLookedUpStayAsTheyAre) {
    const std::string name = place("only-installed.kvm", Installed);
    const std::string absolute = fs::absolute(name).string();
    const struct {
        std::string name;
        std::string folder;
    } cases[] = {
        {absolute, installed().string()}, // an absolute path is the file the caller means
        {"", installed().string()},       // not the installed folder itself
        {name, ""},                       // no installed folder known
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(FindDataFile(c.name.c_str(), c.folder.c_str()).c_str()), c.name)
            << "'" << c.name << "' in '" << c.folder << "'";
}

} // namespace
