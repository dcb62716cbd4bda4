/*
 * Converts packed colour values to and from names and number text, and averages or scales them
 * part by part. One table of names serves both directions through linear searches, so its order
 * decides which entry answers. Red, green and blue are read through colourComponent, and the
 * arithmetic packs its results again with rgb, which keeps the low eight bits of each part.
 */
#include "engine/model/Colour.h"

#include <cstdio>
#include <cstring>

namespace {

struct NamedColour {
    const char* name;
    ColourValue value;
};

constexpr NamedColour namedColours[] = {
    {"black", rgb(0, 0, 0)},          {"red", rgb(255, 0, 0)},
    {"green", rgb(0, 255, 0)},        {"blue", rgb(0, 0, 255)},
    {"pink", rgb(255, 0, 255)},       {"cyan", rgb(0, 255, 255)},
    {"yellow", rgb(255, 255, 0)},     {"white", rgb(255, 255, 255)},
    {"darkred", rgb(85, 0, 0)},       {"darkgreen", rgb(0, 85, 0)},
    {"darkblue", rgb(0, 0, 85)},      {"darkpink", rgb(85, 0, 85)},
    {"darkcyan", rgb(0, 85, 85)},     {"darkyellow", rgb(85, 85, 0)},
    {"darkgrey", rgb(85, 85, 85)},    {"palegrey", rgb(170, 170, 170)},
    {"palered", rgb(255, 170, 170)},  {"palegreen", rgb(170, 255, 170)},
    {"paleblue", rgb(170, 170, 255)}, {"palepink", rgb(255, 170, 255)},
    {"palecyan", rgb(170, 255, 255)}, {"paleyellow", rgb(255, 255, 170)},
};

int red(ColourValue c) {
    return colourComponent(c, 0);
}
int green(ColourValue c) {
    return colourComponent(c, 1);
}
int blue(ColourValue c) {
    return colourComponent(c, 2);
}

} // namespace

ColourValue colourByName(const String& word) {
    for (const NamedColour& named : namedColours)
        if (word == named.name)
            return named.value;
    return colourNone;
}

String nameOfColour(ColourValue colour) {
    for (const NamedColour& named : namedColours)
        if (named.value == colour)
            return named.name;
    return "none";
}

int colourComponent(ColourValue colour, int selector) {
    switch (selector) {
    case 0:
    case 'R':
    case 'r':
        return colour & 255;
    case 1:
    case 'G':
    case 'g':
        return (colour >> 8) & 255;
    case 2:
    case 'B':
    case 'b':
        return colour >> 16;
    default:
        return 0;
    }
}

String colourText(ColourValue colour, TextForm form) {
    char text[64];
    // Three ints need at most 11 characters each, so with the blanks and the terminator 37 of the
    // 64 bytes suffice.
    std::snprintf(text, sizeof text, "%i %i %i ", red(colour), green(colour), blue(colour));
    if (form != TextForm::print)
        return text;
    return String(text) + "(" + nameOfColour(colour) + ")";
}

// Integer division drops the half: 255 and 0 average to 127.
ColourValue averageColour(ColourValue a, ColourValue b) {
    return rgb((red(a) + red(b)) / 2, (green(a) + green(b)) / 2, (blue(a) + blue(b)) / 2);
}

ColourValue scaleColour(ColourValue colour, unsigned percent) {
    // The product is cut to an integer and then to its low eight bits: 50 percent of 255 gives
    // 127, 200 percent of 170 is 340 and gives 84. It passes through long long because a large
    // percent takes it beyond an int.
    const auto scaled = [percent](int component) {
        return static_cast<int>(static_cast<long long>(double(percent) * component * 0.01) & 255);
    };
    return rgb(scaled(red(colour)), scaled(green(colour)), scaled(blue(colour)));
}
