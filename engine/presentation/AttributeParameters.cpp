#include "engine/EngineLog.h"
#include "engine/presentation/Canvas.h"
#include "engine/presentation/ItemPresenters.h"
#include "engine/presentation/PresentState.h"

#include <cstdlib>
#include <memory>
#include <ostream>

namespace {

// Which cells of the 7 × 7 marker a style symbol colours, by distance from the centre.
struct MarkerRule {
    int8_t symbol;
    bool (*covers)(int dx, int dy);
};

const MarkerRule markerRules[] = {
    {static_cast<int8_t>(0xA4), [](int dx, int dy) { return dx + dy == 3; }}, // diamond
    {'.', [](int dx, int dy) { return dx <= 2 && dy <= 2; }},                 // point
    {'X', [](int dx, int dy) { return dx == dy; }},                           // cross
};

constexpr int markerSide = 7;

std::shared_ptr<const ColourMatrix> markerMatrix(const MarkerRule& rule, ColourValue colour) {
    auto m = std::make_shared<ColourMatrix>(markerSide, markerSide);
    const int centre = markerSide / 2;
    for (int y = 0; y < markerSide; ++y)
        for (int x = 0; x < markerSide; ++x)
            if (rule.covers(std::abs(x - centre), std::abs(y - centre)))
                m->set(x, y, colour);
    return m;
}

// Each state keeps its own marker, so a subpicture's markers keep its colour whatever the
// subpictures it links to choose.
std::shared_ptr<const ColourMatrix> markerOf(int8_t symbol, ColourValue colour) {
    for (const MarkerRule& rule : markerRules)
        if (rule.symbol == symbol) {
            if (traceOn)
                engineLog() << "Marker symbol set: '" << static_cast<char>(symbol) << "'\n";
            return markerMatrix(rule, colour);
        }
    return nullptr;
}

// Whether a vis or det list lets the subpicture through: a word equals the state or "on".
bool admits(const ValueSet<String>& words, const String& state) {
    for (const String& word : words)
        if (word == state || word == "on")
            return true;
    return false;
}

} // namespace

bool presentName(const NamePar& item, PresentState& state) {
    state.setName(item.value);
    return false;
}

bool presentVis(const VisPar& item, PresentState& state) {
    return !admits(item.value, state.state());
}

// Detectability only gates picks.
bool presentDet(const DetPar& item, PresentState& state) {
    return state.correlating() && !admits(item.value, state.state());
}

bool presentDrag(const DragPar& item, PresentState& state) {
    state.setDrag(item.value);
    return false;
}

bool presentFont(const FontPar& item, PresentState& state) {
    state.setFont(item.value);
    return false;
}

bool presentColour(const ColourPar& item, PresentState& state) {
    state.colour =
        item.value.blend ? averageColour(state.colour, item.value.colour) : item.value.colour;
    return false;
}

bool presentStyle(const StylePar& item, PresentState& state) {
    state.style = item.value;
    state.marker = markerOf(item.value.symbol, state.colour);
    return false;
}

// A pattern without a colour fills in the drawing colour.
bool presentRender(const RenderPar& item, PresentState& state) {
    state.render = item.value;
    if (item.value.colour == colourNone)
        state.render.colour = state.colour;
    return false;
}

bool presentState(const StatePar& item, PresentState& state) {
    state.setState(item.value);
    return false;
}
