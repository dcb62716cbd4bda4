#include "TomeoFixture.h"

#include <cstdlib>

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

using HelpAtExitTest = TomeoFixture;

// mainHelp lives as long as the process, and a widget destroyed after the QApplication
// crashes the program as it ends.
TEST_F(HelpAtExitTest, TheWindowsGoWithTheApplication) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    HelpMgr::SetFile(write("exit.hlp", scrambled("#one One\r\ntext\r\n")).c_str());
    QPointer<QWidget> topic;
    {
        int argc = 1;
        char name[] = "help_exit_tests";
        char* argv[] = {name, nullptr};
        const QApplication application(argc, argv);
        HelpMgr::Help("");
        HelpMgr::Help("Index");
        ASSERT_EQ(QApplication::topLevelWidgets().size(), 2);
        topic = QApplication::topLevelWidgets().value(0);
    }
    EXPECT_TRUE(topic.isNull());
    HelpMgr::SetFile("");
}

} // namespace
