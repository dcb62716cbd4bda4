#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// What `korvi` was asked to do, in the order given.
struct CommandLine {
    // A script file ("-" for standard input) or one statement, in command-line order.
    struct Request {
        bool isFile;
        std::string text;
    };
    // Something done after the run, in command-line order.
    struct Action {
        std::string option;
        std::string argument;
    };

    std::vector<Request> requests;
    std::vector<Action> actions;
    bool help = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name; throws UsageError for an unknown option or a
// missing argument.
CommandLine parseCommandLine(const std::vector<std::string>& args);

extern const char* const usageText;
