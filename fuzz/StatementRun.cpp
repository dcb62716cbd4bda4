#include "core/ScriptText.h"
#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/RoundTrip.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Small enough to draw quickly, large enough for every primitive to land on it.
constexpr int canvasWidth = 200;
constexpr int canvasHeight = 160;

// The requests of the input as korvi reads a script's; none when a zero byte stands in it,
// since korvi and KorviClient refuse such a script.
std::vector<String> requestsOf(FuzzInput input) {
    std::vector<String> requests;
    for (const ScriptLine& line :
         readScript(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()))
             .everyLine())
        requests.emplace_back(line.text.c_str());
    return requests;
}

// The end of the response path runs the queued requests.
void readPathToItsEnd(Engine& engine) {
    while (engine.nextResponse().Length() > 0) {
    }
}

void readResults(Engine& engine) {
    while (engine.nextResult().Length() > 0) {
    }
}

} // namespace

void runStatements(FuzzInput input) {
    const std::vector<String> requests = requestsOf(input);
    Engine engine;
    engine.setCanvas(std::make_unique<Canvas>(canvasWidth, canvasHeight));
    engine.clear();
    for (const String& request : requests)
        engine.queueRequest(request);
    readPathToItsEnd(engine);
    readResults(engine);
    engine.query(requests.empty() ? String() : requests.front());
    readResults(engine);
    std::ostringstream saved;
    engine.save(saved);
    engine.pick(Pick(VX{canvasWidth / 2, canvasHeight / 2}));
    readPathToItsEnd(engine);
}

void runRoundTrip(FuzzInput input) {
    Engine engine;
    engine.clear();
    for (const String& request : requestsOf(input))
        engine.queueRequest(request);
    engine.runRequests();
    const RoundTrip trip = roundTrip(engine);
    if (!trip.holds()) {
        std::fprintf(stderr, "The save does not make the picture again: %s\n",
                     trip.fault().c_str());
        std::abort();
    }
}
