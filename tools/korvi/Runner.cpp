#include "Runner.h"

#include "engine/presentation/Canvas.h"
#include "tools/korvi/ScriptLines.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>

#include <QColor>
#include <QImage>

namespace {

void readLines(std::istream& in, std::vector<std::string>& requests) {
    const std::vector<std::string> lines = scriptLines(in);
    requests.insert(requests.end(), lines.begin(), lines.end());
}

VX vxOf(std::pair<int, int> point) {
    return VX{point.first, point.second};
}

std::string textOfPoint(VX p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

} // namespace

const Runner::ActionRule Runner::actionRules[] = {
    {"--query", query},   {"--list", list},   {"--images", images}, {"--save", save},
    {"--render", render}, {"--pixel", pixel}, {"--pick", pick},     {"--key", key},
    {"--post", post},     {"--drag", drag},   {"--popup", popup},
};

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
    prepareEngine(line);
    runRequests(requests);
    bool allSucceeded = engine.runOK();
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

void Runner::prepareEngine(const CommandLine& line) {
    engine.setCanvas(std::make_unique<Canvas>(line.width, line.height));
    for (const std::string& image : line.images)
        engine.loadImage(image.c_str());
}

void Runner::runRequests(const std::vector<std::string>& requests) {
    engine.clear();
    readPathToItsEnd(); // "init" and "end" of the initial load are not printed
    for (const std::string& request : requests)
        engine.queueRequest(request.c_str());
    readPathToItsEnd(); // which runs the queue and presents a good run
    out << (engine.runOK() ? "# run ok\n" : "# run failed\n");
    printResults();
}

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

void Runner::printResults() {
    for (String text = engine.nextResult(); text.Length() > 0; text = engine.nextResult())
        out << text << "\n";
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

bool Runner::save(Runner& r, const std::string&) {
    r.out << "# save\n";
    r.engine.save(r.out);
    return true;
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

bool Runner::pixel(Runner& r, const std::string& point) {
    if (!r.rendered)
        r.present();
    const auto [x, y] = integerPair("--pixel", point, ',');
    const QImage& image = r.engine.canvas()->image();
    const int row = image.height() - 1 - y; // canvas y points upward
    if (x < 0 || x >= image.width() || row < 0 || row >= image.height()) {
        r.err << "korvi: pixel " << point << " lies outside the " << image.width() << "x"
              << image.height() << " canvas\n";
        return false;
    }
    const QColor colour = image.pixelColor(x, row);
    r.out << x << "," << y << " " << colour.red() << " " << colour.green() << " " << colour.blue()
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
    r.engine.pick(Pick(at));
    r.printPath("pick " + textOfPoint(at));
    return true;
}

// A key typed into the canvas picks at (−1, its code as a signed 8-bit value).
bool Runner::key(Runner& r, const std::string& character) {
    const char c = characterOf("--key", character);
    r.engine.pick(Pick::key(static_cast<int8_t>(c)));
    r.printPath(std::string("key ") + c);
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
    if (r.engine.dragging()) {
        r.engine.dragTo(vxOf(to));
        r.engine.stopDrag();
    }
    r.printPath("drag " + textOfPoint(vxOf(from)) + ":" + textOfPoint(vxOf(to)));
    return true;
}

bool Runner::popup(Runner& r, const std::string& choice) {
    const auto [name, word] = popupChoice("--popup", choice);
    r.engine.choosePopup(name.c_str(), word.c_str());
    r.printPath("popup " + name + "," + word);
    return true;
}
