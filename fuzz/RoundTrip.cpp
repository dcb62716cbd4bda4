/*
 * Saves an engine's picture, reads the text into a fresh engine and gathers what is needed to
 * compare the two. Each picture is known by the printed lines of its subpictures and by its save,
 * the second engine being saved again for this. The gathering runs to its end even when a line is
 * refused; holds then judges the result, and fault and faultySubpicture explain it. Results come
 * from a queue in the engine, so it must be emptied between steps.
 */
#include "fuzz/RoundTrip.h"

#include "engine/interaction/Engine.h"

#include <algorithm>
#include <iterator>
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
    // Lines that were not queued are left out, so that the refused request's number can index this
    // list.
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

// The statements of a save, in the order of their texts: a picture read back holds its
// subpictures in another order.
std::vector<std::string> statementsOf(const std::string& save) {
    std::vector<std::string> found;
    std::istringstream in(save);
    // Split at semicolons, as a statement may span lines. "a;\nb;\n" gives "a", "\nb" and "\n";
    // dropping leading newlines makes the second "b" and discards the last, so a statement's place
    // in the save does not affect the comparison.
    for (std::string statement; std::getline(in, statement, ';');)
        if (const size_t start = statement.find_first_not_of('\n'); start != std::string::npos)
            found.push_back(statement.substr(start));
    // The set difference in firstOnlyIn relies on this order too.
    std::sort(found.begin(), found.end());
    return found;
}

// The first word of the first statement of one save that the other does not hold.
std::string firstOnlyIn(const std::string& save, const std::string& other) {
    const std::vector<std::string> ours = statementsOf(save), theirs = statementsOf(other);
    std::vector<std::string> only;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                        std::back_inserter(only));
    // Happens when the other save holds all of these statements and perhaps more.
    if (only.empty())
        return std::string();
    return only.front().substr(0, only.front().find_first_of(" \n"));
}

std::string printOf(const PictureListing& listing, const std::string& name) {
    const auto found = listing.find(name);
    return found != listing.end() ? indented(found->second) : "\n    (no such subpicture)";
}

} // namespace

PictureListing listingOf(Engine& engine) {
    engine.listSubpictures();
    PictureListing listing;
    // The names are all taken out before the first query, whose answers go through the same queue.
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
    // Taken at once: these hold the reason if the save was refused, and left in the queue they
    // would pass for subpicture names in listingOf.
    trip.messages = resultsOf(engine);
    if (!trip.saved)
        return trip;
    trip.before = listingOf(engine);
    Engine again;
    again.clear();
    readScript(again, trip);
    // Replaces the save's messages with those of the reading, again before the listing uses the
    // queue.
    trip.messages = resultsOf(again);
    trip.after = listingOf(again);
    std::ostringstream outAgain;
    again.save(outAgain);
    trip.statementsAgain = outAgain.str();
    return trip;
}

// Looks for the earliest sign of trouble: a refused line, then a subpicture lost or printed
// differently, then one that was added, and last a statement saved differently.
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
    return firstOnlyIn(statements, statementsAgain);
}

bool RoundTrip::holds() const {
    // A refused save also holds, provided it wrote nothing and gave a reason.
    if (!saved)
        return statements.empty() && !messages.empty();
    // Statements are compared sorted, while the lines within a subpicture's print must match in
    // order.
    return readBack && before == after && statementsOf(statements) == statementsOf(statementsAgain);
}

std::string RoundTrip::fault() const {
    if (holds())
        return std::string();
    if (!saved)
        return "a refused save wrote" + indented({statements}) + "\nand told" + indented(messages);
    if (!readBack) {
        // Reading can fail without a refused line on record; the text then goes without one.
        const std::string refused =
            refusedLine.empty() ? "" : ": " + refusedIn + "'s line" + indented({refusedLine});
        return "the save does not read back" + refused + "\nanswered" + indented(messages) +
               "\nsaved:\n" + statements;
    }
    const std::string name = faultySubpicture();
    // The save was written and read back, so equal prints leave a difference in the statements as
    // the cause.
    if (before == after)
        return "subpicture " + name + " prints alike but saves otherwise once read back:\n" +
               statementsAgain + "\nsaved first:\n" + statements;
    return "subpicture " + name + " prints" + printOf(before, name) + "\nbut read back" +
           printOf(after, name) + "\nsaved:\n" + statements;
}
