/*
 * Writes the values of parameters and primitives as statement text, and turns words into drag
 * modes and styles. Most functions take a TextForm: the save form has to read back as the same
 * value, so it uses more decimals, reverses word lists and chooses quotes with care, while the
 * other forms take the plain text. Drag modes and styles are positions in the tables here, so the
 * tables' order is part of their meaning.
 */
#include "engine/model/ItemValues.h"

#include <cstring>
#include <string>

namespace {

// In the order of DragMode from none = 0 on, because fromWord and modeWord cast between index and
// mode.
const char* const dragModeWords[] = {"none", "pos", "scale", "xscale", "yscale", "orient"};
constexpr int dragModeCount = 6;

constexpr int lineUse = static_cast<int>(StyleUse::line);
constexpr int fillUse = static_cast<int>(StyleUse::fill);
constexpr int bothUses = lineUse | fillUse;

// A style's position in the table is its GStyle index. uses is a set of StyleUse bits: 1 for line,
// 2 for fill, 3 for both.
struct StyleEntry {
    const char* name;
    int uses;
    unsigned char symbol;
};

// Index 0, the percentage, has no name and its symbol comes from the number.
const StyleEntry styleTable[] = {
    {"", fillUse, 0},        {"none", bothUses, '0'},  {"solid", bothUses, 'S'},
    {"dot", lineUse, ':'},   {"dash", lineUse, '_'},   {"dotdash", lineUse, '!'},
    {"point", lineUse, '.'}, {"cross", bothUses, 'X'}, {"diamond", lineUse, 164},
    {"vert", fillUse, '|'},  {"horiz", fillUse, '_'},  {"bold", lineUse, 'B'},
};
constexpr int styleCount = 12;
constexpr unsigned char invalidSymbol = 0x9B;

// Whether the text, written between two quote characters on one line, reads back as it is:
// a backslash keeps the character after it inside the literal, the quote ends it anywhere else.
bool readsBackBetween(const String& text, char quote) {
    if (std::strchr(text.c_str(), '\n') != nullptr)
        return false;
    // A backslash moves c to the character it protects, and the loop's own step then passes that
    // one. A backslash at the very end fails, since it would take the closing quote into the
    // literal.
    for (const char* c = text.c_str(); *c != '\0'; ++c)
        if (*c == quote || (*c == '\\' && *++c == '\0'))
            return false;
    return true;
}

// The range check covers DragMode::unknown, whose value -1 would index before the table.
const char* modeWord(DragMode mode) {
    const int index = static_cast<int>(mode);
    return index >= 0 && index < dragModeCount ? dragModeWords[index] : "";
}

} // namespace

SDrag SDrag::fromWord(const String& modeWord, const String& name) {
    int mode = dragModeCount - 1;
    // A word that matches nothing leaves mode at -1, which is DragMode::unknown; "xscale" stops at
    // 3.
    while (mode >= 0 && !(modeWord == dragModeWords[mode]))
        --mode;
    return SDrag{name, static_cast<DragMode>(mode)};
}

Decimals decimalsOf(TextForm form) {
    return form == TextForm::save ? Decimals::readBack : Decimals::three;
}

String textOf(const VXF& v, TextForm form) {
    return textOf(v, decimalsOf(form));
}

String textOf(const VXXF& v, TextForm form) {
    return textOf(v, decimalsOf(form));
}

String textOf(const VPair& p, TextForm form) {
    return textOf(p, decimalsOf(form));
}

String textOf(const V3D& d, TextForm form) {
    return textOf(d, decimalsOf(form));
}

String textOf(const ValueSet<VXXF>& points, TextForm form) {
    if (form != TextForm::save)
        return points.AsText();
    std::string text;
    for (const VXXF& point : points)
        text += (textOf(point, form) + " ").c_str();
    return text.c_str();
}

String textOf(const SDrag& drag) {
    return String(modeWord(drag.mode)) + " " + drag.name;
}

String textOf(const SDrag& drag, TextForm form) {
    // A drag of mode pos with the default name saves as "pos" and reads "pos drag" in the other
    // forms.
    if (form == TextForm::save && drag.name == SDrag::unnamed)
        return modeWord(drag.mode);
    return textOf(drag);
}

String textOf(const Pivot& pivot, TextForm form) {
    return textOf(pivot.direction, form) + " " + textOf(pivot.axis, form);
}

String textOf(const ValueSet<String>& words, TextForm form) {
    if (form != TextForm::save)
        return textOf(words);
    String text;
    // Each word goes in front of those before it: the list a, b is written "b a ", and a reader
    // that puts b and then a at the front has a, b again.
    for (const String& word : words)
        text = word + " " + text;
    return text;
}

String literalOf(const String& text, TextForm form) {
    if (form != TextForm::save || readsBackBetween(text, '"'))
        return "\"" + text + "\"";
    // Reached when double quotes fail, as for a text holding a plain double quote. One that also
    // holds a plain apostrophe fits neither literal and throws.
    if (readsBackBetween(text, '\''))
        return "'" + text + "'";
    throw UnwritableText();
}

String textOf(const SFont& font, TextForm form) {
    return literalOf(font.face, form) + " " + String(font.size);
}

String textOf(const Blend& blend, TextForm form) {
    return colourText(blend.colour, form) + " " + (blend.blend ? "blend" : "");
}

GStyle GStyle::fromWord(const String& word, StyleUse use) {
    GStyle style{12, static_cast<int8_t>(invalidSymbol)};
    int index = styleCount - 1;
    // Stops at 0 without comparing the nameless percentage entry, so 0 stands for not found.
    while (index > 0 && !(word == styleTable[index].name))
        --index;
    // A known word can still be refused: "vert" serves fill alone, so 2 & 1 is 0 for a line and
    // the style stays at index 12.
    if (index > 0 && (styleTable[index].uses & static_cast<int>(use)) != 0)
        style = GStyle{index, static_cast<int8_t>(styleTable[index].symbol)};
    return style;
}

// Stored negated, so 40 is held as -40 and textOf negates it back; 100 fits an int8_t either way.
GStyle GStyle::percentage(int n) {
    return GStyle{0, static_cast<int8_t>(-n)};
}

String textOf(const GStyle& style) {
    if (style.index == 0)
        return String(-style.symbol);
    if (style.index > 0 && style.index < styleCount)
        return styleTable[style.index].name;
    return String();
}

String textOf(const Patt& pattern, TextForm form) {
    if (pattern.colour == colourNone)
        return textOf(pattern.style);
    const char* separator = form == TextForm::print ? ", " : " ";
    // Solid in red prints as "solid, 255 0 0 (red)" and is written "solid 255 0 0 " in a
    // statement.
    return textOf(pattern.style) + separator + colourText(pattern.colour, form);
}

String textOf(const SPost& poster) {
    return String(poster.number) + " " + poster.name;
}
