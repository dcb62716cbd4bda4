/*
 * Sorts the arguments into one file name or an error, stopping at the first argument that is
 * wrong.
 */
#include "client/StartArguments.h"

StartArguments readStartArguments(const std::vector<std::string>& args) {
    StartArguments start;
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--")
            options = false;
        else if (options && arg.size() > 1 && arg[0] == '-')
            return {"", "unknown option " + arg};
        else if (!start.file.empty())
            return {"", "one FILE at most, not also " + arg};
        else
            start.file = arg;
    }
    return start;
}
