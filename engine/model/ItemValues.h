#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/model/TextForm.h"

#include <cstdint>

// The value types of parameters and primitives, with their text forms (textOf) as they
// follow the keyword in a statement.

// A list value is written as its elements' texts, each followed by a blank.
template <typename T>
String textOf(const ValueSet<T>& set) {
    return set.AsText();
}

// State words (vis, det) in list order. A statement puts each word it reads at the front of
// the list, so the save form writes them last first.
String textOf(const ValueSet<String>& words, TextForm form);

// The text as a literal: between double quotes. In the save form between apostrophes when only
// they give it back as it is; throws UnwritableText when neither does, or it holds a line end
// (a script reads one statement a line).
String literalOf(const String& text, TextForm form);

// The text of a value that reads the same in both forms.
template <typename T>
requires requires(const T& v) {
    textOf(v);
}
String textOf(const T& value, TextForm) {
    return textOf(value);
}

// Vertices in the save form take the decimals that read back as the same numbers.
Decimals decimalsOf(TextForm form);
String textOf(const VXF& v, TextForm form);
String textOf(const VXXF& v, TextForm form);
String textOf(const VPair& p, TextForm form);
String textOf(const V3D& d, TextForm form);
// A figure's points, each followed by a blank.
String textOf(const ValueSet<VXXF>& points, TextForm form);

// What a drag does to its subpicture: the index of its mode word; unknown for a word that is
// none of them.
enum class DragMode { unknown = -1, none, pos, scale, xscale, yscale, orient };

// Drag mode of a subpicture and the name its drag responses report.
struct SDrag {
    // The name of a drag whose statement gives none. It is a keyword, which no statement
    // reads as a name, so the save form leaves it out.
    static constexpr const char* unnamed = "drag";

    String name;
    DragMode mode = DragMode::none;

    bool operator==(const SDrag&) const = default;

    // The mode of a mode word ("none", "pos", "scale", "xscale", "yscale", "orient").
    static SDrag fromWord(const String& modeWord, const String& name);
};
String textOf(const SDrag& drag);
String textOf(const SDrag& drag, TextForm form);

// Orientation: the angle of direction gives the turn about axis.
struct Pivot {
    VXF direction{1, 0};
    VXXF axis{0, 0, 1};

    bool operator==(const Pivot&) const = default;
};
String textOf(const Pivot& pivot, TextForm form);

struct SFont {
    String face;
    int size = 20;

    bool operator==(const SFont&) const = default;
};
String textOf(const SFont& font, TextForm form = TextForm::statement);

// Drawing colour; blend mixes it with the colour inherited from the enclosing subpicture.
struct Blend {
    ColourValue colour = colourNone;
    bool blend = false;

    bool operator==(const Blend&) const = default;
};
String textOf(const Blend& blend, TextForm form);

// Which parameter a style word is asked for: a line style or a fill pattern.
enum class StyleUse { line = 1, fill = 2 };

// A line style or fill pattern. index 0 is a percentage (symbol minus the number), 1 to 11
// a named style with its symbol byte, 12 not set.
struct GStyle {
    int index = 12;
    int8_t symbol = 32;

    bool operator==(const GStyle&) const = default;

    // The named style of word if it serves use; otherwise the invalid style (index 12).
    static GStyle fromWord(const String& word, StyleUse use);
    // The percentage pattern of n (0 to 100).
    static GStyle percentage(int n);
};
String textOf(const GStyle& style);

// Fill pattern of the render parameter and its colour (none when it has none).
struct Patt {
    GStyle style{2, 'S'};
    ColourValue colour = colourNone;

    bool operator==(const Patt&) const = default;
};
String textOf(const Patt& pattern, TextForm form);

// A poster: a hit reports name; only a posted pick carrying number (at least 1) hits it.
struct SPost {
    String name;
    int number = 0;
};
String textOf(const SPost& poster);
