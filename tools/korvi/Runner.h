#pragma once

#include "CommandLine.h"
#include "korvi/KVIfc.h"

#include <iosfwd>
#include <string>
#include <vector>

// Runs the engine as the command line asks and prints what it answers.
class Runner {
public:
    Runner(std::ostream& out, std::ostream& err) : out(out), err(err) {}

    // The exit status: 0 when the run and every query succeeded, 1 when one failed, 2 for a
    // usage error or an unreadable script.
    int run(const std::vector<std::string>& args);

private:
    // The requests of the scripts and statements, in order; false when a script is unreadable.
    bool collectRequests(const CommandLine& line, std::vector<std::string>& requests);
    bool readScript(const std::string& path, std::vector<std::string>& requests);
    void runRequests(const std::vector<std::string>& requests);
    void readPathToItsEnd();
    bool perform(const CommandLine::Action& action);
    void printResults();

    std::ostream& out;
    std::ostream& err;
    KVIfc korvi;
    bool allSucceeded = true;
};
