/*
 * Turns the program's arguments into a CommandLine, or throws UsageError at the first one it
 * cannot accept. parseCommandLine walks the arguments once: one that is no option becomes a script
 * request, while an option is looked up in rules and the function found there stores its argument.
 * The order given is kept within requests, images and actions. The argument readers are shared
 * with Runner.cpp, which reads the stored text again when an action is carried out.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// The message in setSize spells this number out, so the two have to change together.
constexpr int largestSide = 16384;

struct OptionRule {
    const char* name;
    bool takesArgument;
    // The option is passed along for use in messages and as the action's name; the argument is
    // empty when takesArgument is false.
    void (*apply)(CommandLine& line, const std::string& option, const std::string& argument);
};

void addStatement(CommandLine& line, const std::string&, const std::string& statement) {
    line.requests.push_back({false, statement});
}

void addImage(CommandLine& line, const std::string&, const std::string& file) {
    line.images.push_back(file);
}

void setSize(CommandLine& line, const std::string& option, const std::string& size) {
    const auto [width, height] = integerPair(option, size, 'x');
    if (width < 1 || height < 1 || width > largestSide || height > largestSide)
        throw UsageError(option + " takes a size from 1x1 to 16384x16384");
    line.width = width;
    line.height = height;
}

void addAction(CommandLine& line, const std::string& option, const std::string& argument) {
    line.actions.push_back({option, argument});
}

std::pair<int, int> commaPair(const std::string& option, const std::string& text) {
    return integerPair(option, text, ',');
}

// An action whose argument read is checked now, so that a malformed one is a usage error.
template <auto read>
void addChecked(CommandLine& line, const std::string& option, const std::string& argument) {
    read(option, argument);
    addAction(line, option, argument);
}

const OptionRule rules[] = {
    {"-e", true, addStatement},
    {"--image", true, addImage},
    {"--size", true, setSize},
    {"--query", true, addAction},
    {"--list", false, addAction},
    {"--images", false, addAction},
    {"--save", true, addAction},
    {"--render", true, addAction},
    {"--pixel", true, addChecked<commaPair>},
    {"--pick", true, addChecked<canvasPoint>},
    {"--key", true, addChecked<characterOf>},
    {"--post", true, addChecked<integerOf>},
    {"--drag", true, addChecked<canvasPoints>},
    {"--popup", true, addChecked<popupChoice>},
};

const OptionRule* ruleFor(const std::string& arg) {
    const auto found = std::find_if(std::begin(rules), std::end(rules),
                                    [&](const OptionRule& rule) { return arg == rule.name; });
    return found == std::end(rules) ? nullptr : found;
}

// A lone "-" is no option, since it names standard input as a script and standard output for
// --save.
bool looksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// The whole text as one integer, or false.
bool readInteger(const char* begin, const char* end, int& value) {
    // from_chars reports a number too large for int as an error and accepts neither leading blanks
    // nor a plus sign. Comparing stop with end turns down a rest such as the x in "12x".
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end && begin != end;
}

} // namespace

std::pair<int, int> integerPair(const std::string& option, const std::string& text, char sep) {
    const size_t at = text.find(sep);
    int first = 0;
    int second = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // The test for npos has to come first, as begin + at would otherwise point outside the text.
    // "5," leaves an empty second part and "1,2,3" leaves "2,3"; both are refused.
    if (at == std::string::npos || !readInteger(begin, begin + at, first) ||
        !readInteger(begin + at + 1, end, second))
        throw UsageError(option + " takes two integers written as A" + sep + "B, not '" + text +
                         "'");
    return {first, second};
}

std::pair<int, int> canvasPoint(const std::string& option, const std::string& text) {
    const std::pair<int, int> point = integerPair(option, text, ',');
    if (point.first < 0)
        throw UsageError(option + " takes a canvas point, whose X is not negative, not '" + text +
                         "'");
    return point;
}

std::pair<std::pair<int, int>, std::pair<int, int>> canvasPoints(const std::string& option,
                                                                 const std::string& text) {
    // A second colon ends up in the text of the second point, where integerPair refuses it.
    const size_t at = text.find(':');
    if (at == std::string::npos)
        throw UsageError(option + " takes two canvas points written as X1,Y1:X2,Y2, not '" + text +
                         "'");
    return {canvasPoint(option, text.substr(0, at)), canvasPoint(option, text.substr(at + 1))};
}

int integerOf(const std::string& option, const std::string& text) {
    int value = 0;
    if (!readInteger(text.data(), text.data() + text.size(), value))
        throw UsageError(option + " takes an integer, not '" + text + "'");
    return value;
}

char characterOf(const std::string& option, const std::string& text) {
    // Compared as unsigned bytes, because a plain char may be negative from 0x80 up. For é, bytes
    // 0xC3 0xA9, the low two bits of the first give 0xC0 and the low six of the second give 0x29,
    // together 0xE9.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() == 1 && bytes[0] < 0x80)
        return text[0];
    // U+0080 to U+00FF take two bytes in UTF-8: 0xC2 or 0xC3, then 10xxxxxx.
    if (text.size() == 2 && (bytes[0] == 0xC2 || bytes[0] == 0xC3) && (bytes[1] & 0xC0) == 0x80)
        return static_cast<char>(((bytes[0] & 0x03) << 6) | (bytes[1] & 0x3F));
    throw UsageError(option + " takes one Latin-1 character, not '" + text + "'");
}

std::pair<std::string, std::string> popupChoice(const std::string& option,
                                                const std::string& text) {
    const size_t at = text.find(',');
    if (at == std::string::npos || at == 0)
        throw UsageError(option +
                         " takes a subpicture name and a word written as NAME,WORD, "
                         "not '" +
                         text + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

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
        // Has to come before the next test, which reads args[i + 1].
        if (rule->takesArgument && i + 1 == args.size())
            throw UsageError(arg + " needs an argument");
        // A negative number looks like an option too, so "--post -5" is refused here and does not
        // reach integerOf.
        if (rule->takesArgument && looksLikeOption(args[i + 1]))
            throw UsageError(arg + " needs an argument, not the option " + args[i + 1]);
        // Stepping i over the argument keeps the loop from taking it for a script name.
        rule->apply(line, arg, rule->takesArgument ? args[++i] : std::string());
    }
    return line;
}
