#include "engine/EngineLog.h"
#include "engine/model/Par.h"
#include "engine/presentation/Canvas.h"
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

template <>
bool NamePar::present(PresentState& state) {
    state.name = value;
    return false;
}

template <>
bool VisPar::present(PresentState& state) {
    return !admits(value, state.state);
}

// Detectability only gates picks.
template <>
bool DetPar::present(PresentState& state) {
    return state.correlating() && !admits(value, state.state);
}

template <>
bool DragPar::present(PresentState& state) {
    state.drag = value;
    return false;
}

template <>
bool FontPar::present(PresentState& state) {
    state.font = value;
    return false;
}

template <>
bool ColourPar::present(PresentState& state) {
    state.colour = value.blend ? averageColour(state.colour, value.colour) : value.colour;
    return false;
}

template <>
bool StylePar::present(PresentState& state) {
    state.style = value;
    state.marker = markerOf(value.symbol, state.colour);
    return false;
}

// A pattern without a colour fills in the drawing colour.
template <>
bool RenderPar::present(PresentState& state) {
    state.render = value;
    if (value.colour == colourNone)
        state.render.colour = state.colour;
    return false;
}

template <>
bool StatePar::present(PresentState& state) {
    state.state = value;
    return false;
}
