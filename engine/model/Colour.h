#pragma once

#include "core/String.h"
#include "engine/model/TextForm.h"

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
// The colour of a mark letter of an array string; colourNone for any other character.
ColourValue markColour(char letter);
// selector 0, 'R' or 'r' gives red; 1, 'G', 'g' green; 2, 'B', 'b' blue, which is not masked
// (colourNone has blue 256); anything else 0.
int colourComponent(ColourValue colour, int selector);
// "%i %i %i ", and in print form the name in parentheses.
String colourText(ColourValue colour, TextForm form);
ColourValue averageColour(ColourValue a, ColourValue b);
ColourValue scaleColour(ColourValue colour, unsigned percent);

inline String textOf(const COLmark& mark) {
    return colourText(mark.colour, TextForm::statement);
}
