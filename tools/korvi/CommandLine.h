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
    // Bitmap files loaded as pixel maps before the run.
    std::vector<std::string> images;
    std::vector<Action> actions;
    // The off-screen canvas everything is presented on.
    int width = 622;
    int height = 505;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name; throws UsageError for an unknown option, a
// missing argument, one that looks like an option, or a malformed one.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// Reads "XsepY" as two integers; throws UsageError naming the option otherwise.
std::pair<int, int> integerPair(const std::string& option, const std::string& text, char sep);

// The readers of the pick options' arguments; each throws UsageError naming the option.
// "X,Y" with X not negative: a canvas point, not a key or a posted event.
std::pair<int, int> canvasPoint(const std::string& option, const std::string& text);
// "X1,Y1:X2,Y2": two canvas points.
std::pair<std::pair<int, int>, std::pair<int, int>> canvasPoints(const std::string& option,
                                                                 const std::string& text);
// One integer.
int integerOf(const std::string& option, const std::string& text);
// One Latin-1 character typed in UTF-8, as its byte.
char characterOf(const std::string& option, const std::string& text);
// "NAME,WORD", cut at the first comma; the name is not empty, the word may be.
std::pair<std::string, std::string> popupChoice(const std::string& option, const std::string& text);
