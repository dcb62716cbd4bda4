/*
 * Keeps the client's one log object and settles, at start-up, which folder it and the engine's log
 * go to.
 */
#include "client/ClientLog.h"

#include "korvi/KVIfc.h"
#include "platform/LogFolder.h"

#include <iostream>

namespace {

const char* const clientLogName = "ClientLog.txt";
// The engine's log name, so that the folder chosen can take it too.
const char* const logNames[] = {"aKVM.txt", clientLogName};

} // namespace

LogFile& clientLog() {
    // Constructed on the first call, so the log exists whenever another static object asks for it.
    static LogFile log(clientLogName);
    return log;
}

void openLogs(const char* xdgStateHome, const char* home) {
    const std::optional<std::string> folder = chooseLogFolder(logNames, xdgStateHome, home);
    // Only a missing value means failure; an empty text would pass as a folder.
    if (!folder) {
        std::cerr << "KorviClient: no folder takes the logs; running without them" << std::endl;
        return;
    }
    KVIfc::SetLogFolder(folder->c_str());
    clientLog().setFolder(*folder);
    clientLog() << std::flush;
}
