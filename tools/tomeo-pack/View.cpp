/*
 * Shows one help file in a Qt window, starting at the topic asked for, and returns the event
 * loop's status. The file goes into the shared HelpMgr::mainHelp, which isShown searches, so
 * loading must come before the mark is checked.
 */
#include "View.h"

#include "korvi/Tomeo.h"

#include <iostream>
#include <xcb/xcb.h>

#include <QApplication>

namespace {

// Qt ends a program whose platform finds no display, so the X server is asked first unless
// another platform has been chosen.
bool displayReachable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb")
        return true;
    // xcb_connect returns a connection object even on failure, so the error is asked for
    // separately and the object is released either way.
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(server) == 0;
    xcb_disconnect(server);
    return reached;
}

bool isShown(const std::string& mark) {
    // These two are accepted without a topic of that mark.
    if (mark.empty() || mark == "Index")
        return true;
    for (int i = 0; i < HelpMgr::mainHelp.Topics(); ++i)
        if (HelpMgr::mainHelp.GetMark(i) == mark.c_str())
            return true;
    return false;
}

int refuse(const std::string& why, int status) {
    std::cerr << "tomeo-pack: " << why << std::endl;
    return status;
}

} // namespace

int viewHelp(const std::vector<std::string>& args) {
    if (!displayReachable())
        return refuse("no display to show the help on; set DISPLAY", 2);
    // QApplication keeps references to argc and argv, so both must outlive it.
    int argc = 1;
    char name[] = "tomeo-pack";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    HelpMgr::SetFile(args[0].c_str());
    if (!HelpMgr::mainHelp.Load())
        return 1;
    const std::string mark = args.size() > 1 ? args[1] : "";
    if (!isShown(mark))
        return refuse("'" + args[0] + "' has no topic '" + mark + "'", 2);
    HelpMgr::Help(mark.c_str());
    return QApplication::exec();
}
