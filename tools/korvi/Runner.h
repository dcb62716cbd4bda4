#pragma once

#include "CommandLine.h"
#include "engine/interaction/Engine.h"

#include <iosfwd>
#include <string>
#include <vector>

// Runs the engine as the command line asks, on an off-screen canvas, and prints what it
// answers.
class Runner {
public:
    Runner(std::ostream& out, std::ostream& err) : out(out), err(err) {}

    // The exit status: 0 when the run and every action succeeded, 1 when one failed, 2 for a
    // usage error or an unreadable script.
    int run(const std::vector<std::string>& args);

private:
    using Perform = bool (*)(Runner& runner, const std::string& argument);
    struct ActionRule {
        const char* option;
        Perform perform;
    };
    static const ActionRule actionRules[];

    // The requests of the scripts and statements, in order; false when a script is unreadable.
    bool collectRequests(const CommandLine& line, std::vector<std::string>& requests);
    bool readScript(const std::string& path, std::vector<std::string>& requests);
    void prepareEngine(const CommandLine& line);
    void runRequests(const std::vector<std::string>& requests);
    void readPathToItsEnd();
    bool perform(const CommandLine::Action& action);
    void printResults();
    void present();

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

    std::ostream& out;
    std::ostream& err;
    Engine engine;
    bool rendered = false;
};
