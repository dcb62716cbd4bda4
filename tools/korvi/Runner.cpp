#include "Runner.h"

#include <fstream>
#include <iostream>

namespace {

const std::string scriptHeader = "Korvi script file";

// The lines of a script; a first line beginning with the script header is not a request.
void readLines(std::istream& in, std::vector<std::string>& requests) {
    std::string line;
    for (bool first = true; std::getline(in, line); first = false)
        if (!(first && line.rfind(scriptHeader, 0) == 0))
            requests.push_back(line);
}

} // namespace

int Runner::run(const std::vector<std::string>& args) {
    CommandLine line;
    try {
        line = parseCommandLine(args);
    } catch (const UsageError& error) {
        err << "korvi: " << error.what() << "\n" << usageText;
        return 2;
    }
    if (line.help) {
        out << usageText;
        return 0;
    }
    std::vector<std::string> requests;
    if (!collectRequests(line, requests))
        return 2;
    runRequests(requests);
    for (const CommandLine::Action& action : line.actions)
        allSucceeded = perform(action) && allSucceeded;
    return allSucceeded ? 0 : 1;
}

bool Runner::collectRequests(const CommandLine& line, std::vector<std::string>& requests) {
    for (const CommandLine::Request& request : line.requests) {
        if (!request.isFile)
            requests.push_back(request.text);
        else if (!readScript(request.text, requests))
            return false;
    }
    return true;
}

bool Runner::readScript(const std::string& path, std::vector<std::string>& requests) {
    if (path == "-") {
        readLines(std::cin, requests);
        return true;
    }
    std::ifstream file(path);
    if (!file) {
        err << "korvi: cannot read script '" << path << "'\n";
        return false;
    }
    readLines(file, requests);
    return true;
}

void Runner::runRequests(const std::vector<std::string>& requests) {
    korvi.Clear();
    readPathToItsEnd(); // "init" and "end" of the initial load are not printed
    for (const std::string& request : requests)
        korvi.RequestQ(request.c_str());
    readPathToItsEnd(); // which runs the queue
    allSucceeded = korvi.RunOK();
    out << (allSucceeded ? "# run ok\n" : "# run failed\n");
    printResults();
}

void Runner::readPathToItsEnd() {
    while (korvi.ResponseQ().Length() > 0) {
    }
}

bool Runner::perform(const CommandLine::Action& action) {
    if (action.option == "--query") {
        const bool ok = korvi.Query(action.argument.c_str());
        out << (ok ? "# query ok\n" : "# query failed\n");
        printResults();
        return ok;
    }
    if (action.option == "--list") {
        out << "# list\n";
        korvi.ListSubpix();
        printResults();
    } else if (action.option == "--save") {
        out << "# save\n";
        korvi.Save(out);
    }
    return true;
}

void Runner::printResults() {
    for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
        out << text << "\n";
}
