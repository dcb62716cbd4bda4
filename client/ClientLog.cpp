#include "client/ClientLog.h"

LogFile& clientLog() {
    static LogFile log("ClientLog.txt");
    return log;
}
