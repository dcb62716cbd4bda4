#include "Runner.h"

#include "engine/interaction/Correlation.h"
#include "engine/interaction/Drag.h"
#include "engine/model/PictureSpace.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/Walk.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>

#include <QColor>
#include <QImage>

namespace {

const std::string scriptHeader = "Korvi script file";

// The lines of a script; a first line beginning with the script header is not a request.
void readLines(std::istream& in, std::vector<std::string>& requests) {
    std::string line;
    for (bool first = true; std::getline(in, line); first = false)
        if (!(first && line.rfind(scriptHeader, 0) == 0))
            requests.push_back(line);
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
    bool allSucceeded = korvi.RunOK();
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
    engineOf(korvi).setCanvas(std::make_unique<Canvas>(line.width, line.height));
    for (const std::string& image : line.images)
        korvi.LoadImageA(image.c_str());
}

void Runner::runRequests(const std::vector<std::string>& requests) {
    korvi.Clear();
    readPathToItsEnd(); // "init" and "end" of the initial load are not printed
    for (const std::string& request : requests)
        korvi.RequestQ(request.c_str());
    readPathToItsEnd(); // which runs the queue and presents a good run
    out << (korvi.RunOK() ? "# run ok\n" : "# run failed\n");
    printResults();
}

void Runner::readPathToItsEnd() {
    while (korvi.ResponseQ().Length() > 0) {
    }
}

bool Runner::perform(const CommandLine::Action& action) {
    for (const ActionRule& rule : actionRules)
        if (action.option == rule.option)
            return rule.perform(*this, action.argument);
    return false;
}

void Runner::printResults() {
    for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
        out << text << "\n";
}

void Runner::present() {
    presentationPhase(engineOf(korvi), false);
    rendered = true;
}

bool Runner::query(Runner& r, const std::string& statement) {
    const bool ok = r.korvi.Query(statement.c_str());
    r.out << (ok ? "# query ok\n" : "# query failed\n");
    r.printResults();
    return ok;
}

bool Runner::list(Runner& r, const std::string&) {
    r.out << "# list\n";
    r.korvi.ListSubpix();
    r.printResults();
    return true;
}

bool Runner::images(Runner& r, const std::string&) {
    r.out << "# images\n";
    r.korvi.ListImages();
    r.printResults();
    return true;
}

bool Runner::save(Runner& r, const std::string&) {
    r.out << "# save\n";
    r.korvi.Save(r.out);
    return true;
}

bool Runner::render(Runner& r, const std::string& file) {
    r.present();
    const QImage& image = engineOf(r.korvi).canvas->image();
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
    const QImage& image = engineOf(r.korvi).canvas->image();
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
    for (String value = korvi.ResponseQ(); value.Length() > 0; value = korvi.ResponseQ())
        out << value << "\n";
}

bool Runner::pick(Runner& r, const std::string& point) {
    const VX at = vxOf(canvasPoint("--pick", point));
    correlationPhase(engineOf(r.korvi), at);
    r.printPath("pick " + textOfPoint(at));
    return true;
}

// A key typed into the canvas picks at (−1, its code as a signed 8-bit value).
bool Runner::key(Runner& r, const std::string& character) {
    const char c = characterOf("--key", character);
    correlationPhase(engineOf(r.korvi), VX{-1, static_cast<int8_t>(c)});
    r.printPath(std::string("key ") + c);
    return true;
}

bool Runner::post(Runner& r, const std::string& number) {
    const int n = integerOf("--post", number);
    correlationPhase(engineOf(r.korvi), VX{-2, n});
    r.printPath("post " + std::to_string(n));
    return true;
}

// As the canvas dialog sees it: the press picks (and may begin a drag), one mouse move, the
// release.
bool Runner::drag(Runner& r, const std::string& points) {
    const auto [from, to] = canvasPoints("--drag", points);
    PictureSpace& space = engineOf(r.korvi);
    correlationPhase(space, vxOf(from));
    if (space.dragging) {
        dragTo(space, vxOf(to));
        stopDrag(space);
    }
    r.printPath("drag " + textOfPoint(vxOf(from)) + ":" + textOfPoint(vxOf(to)));
    return true;
}

bool Runner::popup(Runner& r, const std::string& choice) {
    const auto [name, word] = popupChoice("--popup", choice);
    popupCorrelation(engineOf(r.korvi), name.c_str(), word.c_str());
    r.printPath("popup " + name + "," + word);
    return true;
}
