#include "CommandLine.h"

#include <algorithm>
#include <iterator>

const char* const usageText =
    "korvi [OPTIONS] [SCRIPT...]\n"
    "  SCRIPT          a file of statements, one request per line; a first line beginning\n"
    "                  \"Korvi script file\" is skipped; \"-\" reads standard input\n"
    "  -e STATEMENT    one more request (repeatable; kept in order with the SCRIPTs)\n"
    "  --query STMT    after the run: Query the statement (repeatable)\n"
    "  --list          after the run: ListSubpix\n"
    "  --images        after the run: ListImages\n"
    "  --save          after the run: write the save form (KVIfc::Save) to standard output\n";

namespace {

struct OptionRule {
    const char* name;
    bool takesArgument;
    void (*apply)(CommandLine& line, const std::string& option, const std::string& argument);
};

void addStatement(CommandLine& line, const std::string&, const std::string& statement) {
    line.requests.push_back({false, statement});
}

void addAction(CommandLine& line, const std::string& option, const std::string& argument) {
    line.actions.push_back({option, argument});
}

void askForHelp(CommandLine& line, const std::string&, const std::string&) {
    line.help = true;
}

const OptionRule rules[] = {
    {"-e", true, addStatement},     {"--query", true, addAction}, {"--list", false, addAction},
    {"--images", false, addAction}, {"--save", false, addAction}, {"--help", false, askForHelp},
    {"-h", false, askForHelp},
};

const OptionRule* ruleFor(const std::string& arg) {
    const auto found = std::find_if(std::begin(rules), std::end(rules),
                                    [&](const OptionRule& rule) { return arg == rule.name; });
    return found == std::end(rules) ? nullptr : found;
}

bool looksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!looksLikeOption(arg)) {
            line.requests.push_back({true, arg});
            continue;
        }
        const OptionRule* rule = ruleFor(arg);
        if (!rule)
            throw UsageError("unknown option " + arg);
        if (rule->takesArgument && i + 1 == args.size())
            throw UsageError(arg + " needs an argument");
        rule->apply(line, arg, rule->takesArgument ? args[++i] : std::string());
    }
    return line;
}
