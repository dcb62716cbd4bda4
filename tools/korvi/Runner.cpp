/*
 * Carries out a command line: run parses it, gathers scripts and statements into one list, gives
 * the engine a canvas and the images, queues the list, lets it run and then performs the actions
 * in the order given. The engine answers through a list of results and a response path; both are
 * used up by reading, so an action prints what it caused before the next one starts. Bad arguments
 * or an unreadable script end with status 2 before the engine is touched, while later failures are
 * remembered and the work goes on.
 */
#include "Runner.h"

#include "core/Bytes.h"
#include "engine/presentation/Canvas.h"
#include "manual/Manuals.h"
#include "saving/ReplaceFile.h"
#include "tools/korvi/ScriptLines.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>

#include <QColor>
#include <QImage>

namespace {

// "source:line", or the source alone for a request of the command line.
std::string placeOf(const Runner::Request& request) {
    return request.line > 0 ? request.source + ":" + std::to_string(request.line) : request.source;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& part : texts)
        text += part;
    return text;
}

bool savesToStandardOutput(const CommandLine& line) {
    for (const CommandLine::Action& action : line.actions)
        if (action.option == "--save" && action.argument == "-")
            return true;
    return false;
}

VX vxOf(std::pair<int, int> point) {
    return VX{point.first, point.second};
}

std::string textOfPoint(VX p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

} // namespace

// An option that CommandLine.cpp stores as an action needs an entry here; without one, perform
// answers false and the exit status becomes 1 with no message.
const Runner::ActionRule Runner::actionRules[] = {
    {"--query", query},   {"--list", list},   {"--images", images}, {"--save", save},
    {"--render", render}, {"--pixel", pixel}, {"--pick", pick},     {"--key", key},
    {"--post", post},     {"--drag", drag},   {"--popup", popup},
};

int Runner::run(const std::vector<std::string>& args) {
    if (args.empty()) {
        err << helpText(korviManual());
        return 2;
    }
    CommandLine line;
    try {
        line = parseCommandLine(args);
    } catch (const UsageError& error) {
        err << "korvi: " << error.what() << "; see korvi --help\n";
        return 2;
    }
    std::vector<Request> requests;
    if (!collectRequests(line, requests))
        return 2;
    // Has to happen before the first heading is printed, so that the reports stay out of the saved
    // statements. out is a stream object of its own, so changing its buffer leaves standardOut
    // where it was.
    if (savesToStandardOutput(line))
        out.rdbuf(err.rdbuf());
    const bool imagesLoaded = prepareEngine(line);
    runRequests(requests);
    bool allSucceeded = engine.runOK() && imagesLoaded;
    // perform stands to the left of &&, so an action is carried out even after an earlier one
    // failed; the other order would skip it.
    for (const CommandLine::Action& action : line.actions)
        allSucceeded = perform(action) && allSucceeded;
    return allSucceeded ? 0 : 1;
}

bool Runner::collectRequests(const CommandLine& line, std::vector<Request>& requests) {
    // Counts the -e statements alone: for a.txt, -e X and -e Y the sources are "a.txt", "-e 1" and
    // "-e 2".
    int statements = 0;
    for (const CommandLine::Request& request : line.requests) {
        if (!request.isFile)
            requests.push_back({request.text, "-e " + std::to_string(++statements), 0});
        else if (!readScript(request.text, requests))
            return false;
    }
    return true;
}

bool Runner::readScript(const std::string& path, std::vector<Request>& requests) {
    const std::optional<std::vector<ScriptLine>> lines = readScriptFile(path, err);
    if (!lines)
        return false;
    const std::string source = path == "-" ? "<stdin>" : path;
    for (const ScriptLine& line : *lines)
        requests.push_back({line.text, source, line.number});
    return true;
}

bool Runner::prepareEngine(const CommandLine& line) {
    engine.setCanvas(std::make_unique<Canvas>(line.width, line.height));
    bool loaded = true;
    for (const std::string& image : line.images) {
        const PixMapError error = engine.loadImage(image.c_str());
        if (error != PixMapError::none)
            err << "korvi: image '" << image << "' not loaded: " << describe(error) << " (error "
                << static_cast<int>(error) << ")\n";
        loaded = loaded && error == PixMapError::none;
    }
    return loaded;
}

void Runner::runRequests(const std::vector<Request>& requests) {
    engine.clear();
    readPathToItsEnd(); // "init" and "end" of the initial load are not printed
    // The engine ignores blank requests; a refusal is placed among the queued ones.
    std::vector<Request> queued;
    for (const Request& request : requests)
        if (engine.queueRequest(request.text.c_str()))
            queued.push_back(request);
    readPathToItsEnd(); // which runs the queue and presents a good run
    out << (engine.runOK() ? "# run ok\n" : "# run failed\n");
    // The argument is evaluated before the call, so the results are printed under the heading
    // first and then serve again as the text of the error.
    reportRun(queued, printResults());
}

void Runner::reportRun(const std::vector<Request>& queued,
                       const std::vector<std::string>& messages) {
    if (const std::optional<int> refused = engine.refusedRequest())
        err << placeOf(queued.at(static_cast<size_t>(*refused))) << ": "
            << shownBytes(joined(messages)) << "\n";
    else if (engine.endedInsideStatement())
        err << queued.back().source << ": the last statement is not finished\n";
}

// An empty response marks the end of the path. The values are dropped, but the calls are needed,
// as reading is what moves the engine on.
void Runner::readPathToItsEnd() {
    while (engine.nextResponse().Length() > 0) {
    }
}

bool Runner::perform(const CommandLine::Action& action) {
    for (const ActionRule& rule : actionRules)
        if (action.option == rule.option)
            return rule.perform(*this, action.argument);
    return false;
}

// Every result, the empty names of unnamed subpictures too.
std::vector<std::string> Runner::readResults() {
    std::vector<std::string> texts;
    while (engine.resultsLeft())
        texts.push_back(engine.nextResult().c_str());
    return texts;
}

std::vector<std::string> Runner::printResults() {
    const std::vector<std::string> texts = readResults();
    for (const std::string& text : texts)
        out << text << "\n";
    return texts;
}

void Runner::present() {
    engine.present(false);
    rendered = true;
}

bool Runner::query(Runner& r, const std::string& statement) {
    const bool ok = r.engine.query(statement.c_str());
    r.out << (ok ? "# query ok\n" : "# query failed\n");
    r.printResults();
    return ok;
}

bool Runner::list(Runner& r, const std::string&) {
    r.out << "# list\n";
    r.engine.listSubpictures();
    r.printResults();
    return true;
}

bool Runner::images(Runner& r, const std::string&) {
    r.out << "# images\n";
    r.engine.listImages();
    r.printResults();
    return true;
}

// Written only when the whole picture can be, and in the old file's place by replaceFile, so
// that a refused or failed save leaves what was there.
bool Runner::save(Runner& r, const std::string& file) {
    r.out << "# save " << file << "\n";
    // The statements are collected in memory first, so a save that the engine refuses part of the
    // way has not reached the file or standard output.
    std::ostringstream statements;
    if (!r.engine.save(statements)) {
        // The results hold the reason for the refusal; reading them here also keeps them out of
        // the next action's output.
        r.err << "korvi: " << joined(r.readResults()) << "\n";
        return false;
    }
    if (file == "-") {
        r.standardOut << statements.str() << std::flush;
        return true;
    }
    const std::string reason = replaceFile(file, statements.str());
    if (reason.empty())
        return true;
    r.err << "korvi: cannot write '" << file << "': " << reason << "\n";
    return false;
}

bool Runner::render(Runner& r, const std::string& file) {
    r.present();
    const QImage& image = r.engine.canvas()->image();
    r.out << "# render " << file << " " << image.width() << "x" << image.height() << "\n";
    if (image.save(QString::fromStdString(file), "PNG"))
        return true;
    r.err << "korvi: cannot write '" << file << "'\n";
    return false;
}

bool Runner::onCanvas(const char* action, VX point) {
    const QImage& image = engine.canvas()->image();
    // Coordinates start at 0, so a canvas of 622x505 takes x up to 621 and y up to 504.
    if (point.x >= 0 && point.x < image.width() && point.y >= 0 && point.y < image.height())
        return true;
    err << "korvi: " << action << " " << textOfPoint(point) << " lies outside the " << image.width()
        << "x" << image.height() << " canvas\n";
    return false;
}

bool Runner::pixel(Runner& r, const std::string& point) {
    // A picture presented for an earlier --render or --pixel is used again, whereas --render
    // presents anew.
    if (!r.rendered)
        r.present();
    const VX at = vxOf(integerPair("--pixel", point, ','));
    if (!r.onCanvas("pixel", at))
        return false;
    const QImage& image = r.engine.canvas()->image();
    // On a canvas 505 high, y 0 is image row 504 and y 504 is row 0. The onCanvas test above keeps
    // the row in range.
    const QColor colour = image.pixelColor(at.x, image.height() - 1 - at.y); // y points upward
    r.out << textOfPoint(at) << " " << colour.red() << " " << colour.green() << " " << colour.blue()
          << "\n";
    return true;
}

void Runner::printPath(const std::string& heading) {
    out << "# " << heading << "\n";
    for (String value = engine.nextResponse(); value.Length() > 0; value = engine.nextResponse())
        out << value << "\n";
}

bool Runner::pick(Runner& r, const std::string& point) {
    const VX at = vxOf(canvasPoint("--pick", point));
    if (!r.onCanvas("pick", at))
        return false;
    // Kept for a later --popup, once the point is known to lie on the canvas.
    r.lastClick = at;
    r.engine.pick(Pick(at));
    r.printPath("pick " + textOfPoint(at));
    return true;
}

// A key typed into the canvas picks at (−1, its code as a signed 8-bit value).
bool Runner::key(Runner& r, const std::string& character) {
    const char c = characterOf("--key", character);
    // The cast names int8_t because plain char is unsigned on some platforms: é, byte 0xE9, has to
    // pick at -23 on those too.
    r.engine.pick(Pick::key(static_cast<int8_t>(c)));
    r.printPath("key " + character);
    return true;
}

bool Runner::post(Runner& r, const std::string& number) {
    const int n = integerOf("--post", number);
    r.engine.pick(Pick::posted(n));
    r.printPath("post " + std::to_string(n));
    return true;
}

// As the canvas dialog sees it: the press picks (and may begin a drag), one mouse move, the
// release.
bool Runner::drag(Runner& r, const std::string& points) {
    const auto [from, to] = canvasPoints("--drag", points);
    r.engine.pick(Pick(vxOf(from)));
    // The press need not begin a drag; then there is no move or release, and the path printed is
    // that of a plain pick. With equal points the move is left out, but the release is still sent.
    if (r.engine.dragging()) {
        if (to != from)
            r.engine.dragTo(vxOf(to));
        r.engine.stopDrag();
    }
    r.printPath("drag " + textOfPoint(vxOf(from)) + ":" + textOfPoint(vxOf(to)));
    return true;
}

bool Runner::menuOffers(const std::string& name, const std::string& word) {
    const ValueSet<String> lines = engine.menuLines(name.c_str());
    if (lines.Count() == 0) {
        err << "korvi: subpicture " << name << " has no menu\n";
        return false;
    }
    for (const String& line : lines) {
        const std::string text = line.c_str();
        // Of a line "Open file" the word compared is "Open". A line without a space is compared
        // whole, since substr then takes everything.
        if (text.substr(0, text.find(' ')) == word) // the word a choice of the line answers
            return true;
    }
    err << "korvi: no line of the menu of " << name << " begins with the word " << word << "\n";
    return false;
}

// As the canvas dialog does it: the right click that opens the menu picks, then the choice
// prefixes that pick's path.
bool Runner::popup(Runner& r, const std::string& choice) {
    const auto [name, word] = popupChoice("--popup", choice);
    if (!r.menuOffers(name, word))
        return false;
    // Without an earlier --pick there is no point to click at, so Pick::none is used. The pick has
    // to come before the choice, which is put in front of the path that the pick gives.
    r.engine.pick(r.lastClick ? Pick(*r.lastClick) : Pick::none());
    r.engine.choosePopup(name.c_str(), word.c_str());
    r.printPath("popup " + name + "," + word);
    return true;
}
