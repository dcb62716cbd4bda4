#pragma once

#include "CommandLine.h"
#include "engine/interaction/Engine.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Runs the engine as the command line asks, on an off-screen canvas, and prints what it
// answers.
class Runner {
public:
    Runner(std::ostream& out, std::ostream& err) : out(out.rdbuf()), err(err), standardOut(out) {}

    // The exit status: 0 when the run and every action succeeded, 1 when the run, an image
    // or an action failed, 2 for a usage error or an unreadable script.
    int run(const std::vector<std::string>& args);

    // A request and where it came from.
    struct Request {
        std::string text;
        std::string source; // a script's name, "<stdin>", or "-e" and its number
        int64_t line;       // in the script; 0 for -e
    };

private:
    using Perform = bool (*)(Runner& runner, const std::string& argument);
    struct ActionRule {
        const char* option;
        Perform perform;
    };
    static const ActionRule actionRules[];

    // The requests of the scripts and statements, in order; false when a script is unreadable.
    bool collectRequests(const CommandLine& line, std::vector<Request>& requests);
    bool readScript(const std::string& path, std::vector<Request>& requests);
    // False when an image did not load.
    bool prepareEngine(const CommandLine& line);
    void runRequests(const std::vector<Request>& requests);
    // Where the run stopped, or that its last statement was left unfinished.
    void reportRun(const std::vector<Request>& queued, const std::vector<std::string>& messages);
    void readPathToItsEnd();
    bool perform(const CommandLine::Action& action);
    std::vector<std::string> readResults();
    // Prints the results and answers them.
    std::vector<std::string> printResults();
    void present();
    // Whether the point lies on the canvas; otherwise says so for the action.
    bool onCanvas(const char* action, VX point);
    // Whether the subpicture has a menu with a line that begins with word; otherwise says so.
    bool menuOffers(const std::string& name, const std::string& word);

    static bool query(Runner& r, const std::string& statement);
    static bool list(Runner& r, const std::string&);
    static bool images(Runner& r, const std::string&);
    static bool save(Runner& r, const std::string&);
    static bool render(Runner& r, const std::string& file);
    static bool pixel(Runner& r, const std::string& point);
    static bool pick(Runner& r, const std::string& point);
    static bool key(Runner& r, const std::string& character);
    static bool post(Runner& r, const std::string& number);
    static bool drag(Runner& r, const std::string& points);
    static bool popup(Runner& r, const std::string& choice);
    // "# " and the heading, then the response path as the client reads it.
    void printPath(const std::string& heading);

    // Where korvi reports: standard output, or the error stream when the save goes there.
    std::ostream out;
    std::ostream& err;
    std::ostream& standardOut;
    Engine engine;
    bool rendered = false;
    // Where the last --pick clicked; a popup's right click clicks there.
    std::optional<VX> lastClick;
};
