// The help windows' side of HelpMgr: which window shows what, and when they go. Its
// construction and destruction live here too, where the windows' types are complete.
#include "HelpIndexDialog.h"
#include "HelpTopicDialog.h"
#include "korvi/Tomeo.h"

#include <QCoreApplication>

namespace {

void closeMainHelpWindows() {
    HelpMgr::mainHelp.CloseDlg(false);
    HelpMgr::mainHelp.CloseDlg(true);
}

// Widgets cannot be destroyed once the QApplication is gone, and mainHelp outlives it.
void closeWithTheApplication() {
    qRemovePostRoutine(closeMainHelpWindows);
    qAddPostRoutine(closeMainHelpWindows);
}

} // namespace

int HelpMgr::currentTopic = 0;

HelpMgr::HelpMgr() = default;

HelpMgr::~HelpMgr() {
    Close();
}

bool HelpMgr::Open(const String& mark) {
    if (!Load())
        return false;
    if (mark == "Index") {
        showIndexWindow();
        return true;
    }
    // Settled before the topic window exists: creating it shows the first topic.
    const int topic = mark.Length() > 0 ? TopicIx(mark) : currentTopic;
    showTopicWindow();
    topicWindow->ShowTopic(topic);
    topicWindow->EnableIndexButton(!indexWindow);
    return true;
}

bool HelpMgr::Open(int topic) {
    currentTopic = topic;
    return Open(String());
}

void HelpMgr::showTopicWindow() {
    if (topicWindow) {
        topicWindow->present();
        return;
    }
    topicWindow = std::make_unique<helpDlg1>(*this);
    closeWithTheApplication();
    topicWindow->placeBesideHelped(QPoint(300, 200));
    topicWindow->present();
}

void HelpMgr::showIndexWindow() {
    if (!indexWindow) {
        indexWindow = std::make_unique<helpDlg2>(*this);
        closeWithTheApplication();
    }
    indexWindow->present();
    if (topicWindow)
        topicWindow->EnableIndexButton(false);
}

void HelpMgr::CloseDlg(bool index) {
    if (!index) {
        topicWindow.reset();
        return;
    }
    if (!indexWindow)
        return;
    indexWindow.reset();
    if (topicWindow)
        topicWindow->EnableIndexButton(true);
}

void HelpMgr::Signal() {
    if (indexWindow)
        indexWindow->SelectTopic(currentTopic);
}
