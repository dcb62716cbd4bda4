#include "client/ClientLog.h"

std::ofstream& clientLog() {
    static std::ofstream log("ClientLog.txt", std::ios::out | std::ios::trunc);
    return log;
}
