// korvi-show: the picture that scripts build, live in the canvas window, with every response
// printed as a client reads it. `korvi --show` hands over to it, so that korvi itself never
// loads the widget toolkit.
#include "korvi/KVIfc.h"
#include "tools/korvi/ScriptLines.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

namespace {

struct Posted {
    int number;
    float seconds;
};

// What the command line asks for, in its order.
struct ShowLine {
    std::string title;
    std::vector<std::string> images;
    // Statements (isFile false) and script files ("-" for standard input).
    std::vector<std::pair<bool, std::string>> requests;
    std::string popup;
    std::vector<Posted> posts;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "N:SECONDS" with a number N and a delay of at least 0 seconds.
Posted postOf(const std::string& text) {
    try {
        std::size_t used = 0;
        const int number = std::stoi(text, &used);
        if (text.at(used) != ':')
            throw UsageError("");
        const float seconds = std::stof(text.substr(used + 1));
        if (seconds >= 0)
            return Posted{number, seconds};
    } catch (const std::exception&) {
    }
    throw UsageError("--post takes N:SECONDS, not '" + text + "'");
}

struct OptionRule {
    const char* name;
    void (*apply)(ShowLine& line, const std::string& value);
};

const OptionRule optionRules[] = {
    {"--title", [](ShowLine& l, const std::string& v) { l.title = v; }},
    {"--image", [](ShowLine& l, const std::string& v) { l.images.push_back(v); }},
    {"--popup", [](ShowLine& l, const std::string& v) { l.popup = v; }},
    {"--post", [](ShowLine& l, const std::string& v) { l.posts.push_back(postOf(v)); }},
    {"-e", [](ShowLine& l, const std::string& v) { l.requests.emplace_back(false, v); }},
};

const OptionRule* ruleOf(const std::string& arg) {
    for (const OptionRule& rule : optionRules)
        if (arg == rule.name)
            return &rule;
    return nullptr;
}

// Reads the arguments after the program name; throws UsageError when they are wrong.
ShowLine parse(const std::vector<std::string>& args) {
    ShowLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionRule* rule = ruleOf(args[i]);
        if (rule && i + 1 == args.size())
            throw UsageError(args[i] + " needs a value");
        if (rule)
            rule->apply(line, args[++i]);
        else if (args[i].size() > 1 && args[i][0] == '-')
            throw UsageError(args[i] + " does not go with --show");
        else
            line.requests.emplace_back(true, args[i]);
    }
    return line;
}

// The lines of a script; false, with a message, when it cannot be read.
bool readScript(const std::string& path, std::vector<std::string>& requests) {
    const std::optional<std::vector<ScriptLine>> lines = readScriptFile(path, std::cerr);
    if (!lines)
        return false;
    for (const ScriptLine& line : *lines)
        requests.push_back(line.text);
    return true;
}

// The requests in order; empty when a script cannot be read.
std::optional<std::vector<std::string>> requestsOf(const ShowLine& line) {
    std::vector<std::string> requests;
    for (const auto& [isFile, text] : line.requests) {
        if (!isFile)
            requests.push_back(text);
        else if (!readScript(text, requests))
            return std::nullopt;
    }
    return requests;
}

bool displayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return true;
    return false;
}

KVIfc* shown = nullptr;

// Reads the response path to its end, which runs what was queued and presents the picture.
void printValues(KVIfc& korvi) {
    for (String value = korvi.ResponseQ(); value.Length() > 0; value = korvi.ResponseQ())
        std::cout << value << "\n";
    std::cout.flush();
}

void printResponse() {
    std::cout << "# respond\n";
    printValues(*shown);
}

void printResults(KVIfc& korvi) {
    std::cout << (korvi.RunOK() ? "# run ok\n" : "# run failed\n");
    for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
        std::cout << text << "\n";
    std::cout.flush();
}

// Runs the requests after Clear, as a client's first response pass would.
bool build(KVIfc& korvi, const ShowLine& line, const std::vector<std::string>& requests) {
    korvi.Clear();
    while (korvi.ResponseQ().Length() > 0) {
    }
    for (const std::string& image : line.images)
        korvi.LoadImageA(image.c_str());
    for (const std::string& request : requests)
        korvi.RequestQ(request.c_str());
    while (korvi.ResponseQ().Length() > 0) {
    }
    printResults(korvi);
    return korvi.RunOK();
}

// The popup menu and the posted picks need the open window.
void setUpWindow(KVIfc& korvi, const ShowLine& line) {
    if (!line.popup.empty() && !korvi.LoadPopup(line.popup.c_str()))
        std::cerr << "korvi: subpicture '" << line.popup << "' has no menu\n";
    for (const Posted& post : line.posts)
        korvi.Post(VX{0, post.number}, post.seconds);
}

int show(const ShowLine& line, const std::vector<std::string>& requests, int argc, char* argv[]) {
    QApplication app(argc, argv);
    KVIfc korvi;
    shown = &korvi;
    korvi.SetResp(printResponse);
    const bool ok = build(korvi, line, requests);
    korvi.SetTitle(line.title.c_str());
    QTimer::singleShot(0, &app, [&] { setUpWindow(korvi, line); });
    korvi.DoCanvas();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    ShowLine line;
    try {
        line = parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "korvi: " << error.what() << "; see korvi --help\n";
        return 2;
    }
    const std::optional<std::vector<std::string>> requests = requestsOf(line);
    if (!requests)
        return 2;
    if (!displayAvailable()) {
        std::cerr << "korvi: no display to show the window on (DISPLAY is not set)\n";
        return 2;
    }
    return show(line, *requests, argc, argv);
}
