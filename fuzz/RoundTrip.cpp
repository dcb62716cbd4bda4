#include "fuzz/RoundTrip.h"

#include "engine/interaction/Engine.h"

#include <optional>
#include <sstream>

namespace {

// The first word of the statement that line n belongs to: items begin with a tab.
std::string subjectBefore(const std::vector<std::string>& lines, int n) {
    while (n > 0 && lines[n][0] == '\t')
        --n;
    return lines[n].substr(0, lines[n].find_first_of(" ;"));
}

std::vector<std::string> resultsOf(Engine& engine) {
    std::vector<std::string> results;
    while (engine.resultsLeft())
        results.push_back(engine.nextResult().c_str());
    return results;
}

// A script is read a request a line, in one run. Notes the line that was refused.
void readScript(Engine& engine, RoundTrip& trip) {
    std::istringstream in(trip.statements);
    std::vector<std::string> queued;
    for (std::string line; std::getline(in, line);)
        if (engine.queueRequest(line.c_str()))
            queued.push_back(line);
    trip.readBack = engine.runRequests();
    if (const std::optional<int> refused = engine.refusedRequest()) {
        trip.refusedLine = queued[*refused];
        trip.refusedIn = subjectBefore(queued, *refused);
    }
}

std::string indented(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n    " + line;
    return text;
}

std::string printOf(const PictureListing& listing, const std::string& name) {
    const auto found = listing.find(name);
    return found != listing.end() ? indented(found->second) : "\n    (no such subpicture)";
}

} // namespace

PictureListing listingOf(Engine& engine) {
    engine.listSubpictures();
    PictureListing listing;
    for (const std::string& name : resultsOf(engine)) {
        engine.query((name + " print;").c_str());
        listing[name] = resultsOf(engine);
    }
    return listing;
}

RoundTrip roundTrip(Engine& engine) {
    RoundTrip trip;
    std::ostringstream out;
    trip.saved = engine.save(out);
    trip.statements = out.str();
    trip.messages = resultsOf(engine);
    if (!trip.saved)
        return trip;
    trip.before = listingOf(engine);
    Engine again;
    again.clear();
    readScript(again, trip);
    trip.messages = resultsOf(again);
    trip.after = listingOf(again);
    return trip;
}

std::string RoundTrip::faultySubpicture() const {
    if (!refusedLine.empty())
        return refusedIn;
    for (const auto& [name, print] : before) {
        const auto found = after.find(name);
        if (found == after.end() || found->second != print)
            return name;
    }
    for (const auto& [name, print] : after)
        if (before.count(name) == 0)
            return name;
    return std::string();
}

bool RoundTrip::holds() const {
    if (!saved)
        return statements.empty() && !messages.empty();
    return readBack && before == after;
}

std::string RoundTrip::fault() const {
    if (holds())
        return std::string();
    if (!saved)
        return "a refused save wrote" + indented({statements}) + "\nand told" + indented(messages);
    if (!readBack) {
        const std::string refused =
            refusedLine.empty() ? "" : ": " + refusedIn + "'s line" + indented({refusedLine});
        return "the save does not read back" + refused + "\nanswered" + indented(messages) +
               "\nsaved:\n" + statements;
    }
    const std::string name = faultySubpicture();
    return "subpicture " + name + " prints" + printOf(before, name) + "\nbut read back" +
           printOf(after, name) + "\nsaved:\n" + statements;
}
