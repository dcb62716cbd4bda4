#pragma once

#include "core/String.h"
#include "engine/model/TextForm.h"

#include <array>
#include <cstdint>

// A colour: red in bits 0-7, green in 8-15, blue in 16-23; colourNone (bit 24 alone) is no
// colour at all.
using ColourValue = int32_t;

constexpr ColourValue colourNone = 0x1000000;

constexpr ColourValue rgb(int red, int green, int blue) {
    return (red & 255) | (green & 255) << 8 | (blue & 255) << 16;
}

// One cell of an array primitive: its colour (colourNone for an empty cell), column and row.
struct COLmark {
    ColourValue colour = colourNone;
    int32_t x = 0;
    int32_t y = 0;
};

// The first named colour of that exact name; colourNone for any other word, "none" included.
ColourValue colourByName(const String& word);
// The name of the first named colour with that value; "none" when there is none.
String nameOfColour(ColourValue colour);
// selector 0, 'R' or 'r' gives red; 1, 'G', 'g' green; 2, 'B', 'b' blue, which is not masked
// (colourNone has blue 256); anything else 0.
int colourComponent(ColourValue colour, int selector);
// "%i %i %i ", and in print form the name in parentheses.
String colourText(ColourValue colour, TextForm form);
ColourValue averageColour(ColourValue a, ColourValue b);
ColourValue scaleColour(ColourValue colour, unsigned percent);

namespace colourTables {

struct MarkLetter {
    char letter;
    ColourValue value;
};

inline constexpr MarkLetter markLetters[] = {
    {'W', rgb(255, 255, 255)}, {'N', rgb(0, 0, 0)},     {'B', rgb(0, 0, 255)},
    {'R', rgb(255, 0, 0)},     {'P', rgb(255, 0, 255)}, {'G', rgb(0, 255, 0)},
    {'C', rgb(0, 255, 255)},   {'Y', rgb(255, 255, 0)},
};

// The colour of every byte as a mark letter, upper and lower case alike: an array statement
// reads thousands of them.
inline constexpr std::array<ColourValue, 256> markColours = [] {
    std::array<ColourValue, 256> colours{};
    colours.fill(colourNone);
    for (const MarkLetter& mark : markLetters) {
        colours[static_cast<unsigned char>(mark.letter)] = mark.value;
        colours[static_cast<unsigned char>(mark.letter + ('a' - 'A'))] = mark.value;
    }
    return colours;
}();

} // namespace colourTables

// The colour of a mark letter of an array string; colourNone for any other character.
inline ColourValue markColour(char letter) {
    return colourTables::markColours[static_cast<unsigned char>(letter)];
}

inline String textOf(const COLmark& mark) {
    return colourText(mark.colour, TextForm::statement);
}
