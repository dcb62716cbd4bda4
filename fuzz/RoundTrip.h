#pragma once

#include <map>
#include <string>
#include <vector>

class Engine;

// The print of every subpicture, by name: the picture's items in print form.
using PictureListing = std::map<std::string, std::vector<std::string>>;

// The listing of the engine's picture; the prints are queries of the engine.
PictureListing listingOf(Engine& engine);

// A picture saved and read back, as a script is read, into an engine after clear().
struct RoundTrip {
    // Whether the save was made; when it was not, it wrote nothing and told why.
    bool saved = false;
    std::string statements;
    // The save's refusal, or what reading the statements back answered.
    std::vector<std::string> messages;
    bool readBack = false;
    // The line of the statements that reading them back refused, and the subpicture whose
    // statement holds it.
    std::string refusedLine;
    std::string refusedIn;
    PictureListing before;
    PictureListing after;
    // What the picture read back saves. The prints round numbers to three decimals; the save
    // writes them whole, so it must give the same statements (in another order, maybe).
    std::string statementsAgain;

    // A save that was made reads back to the same picture; one that was refused says why.
    bool holds() const;
    // The subpicture whose statement was refused, or else the first whose prints or saved
    // statements differ; empty when there is none.
    std::string faultySubpicture() const;
    // Where it does not hold: the first subpicture whose prints differ, with both prints,
    // or what went wrong; empty when it holds.
    std::string fault() const;
};

RoundTrip roundTrip(Engine& engine);
