#include "engine/model/Prim.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

String quoted(const String& text) {
    return "\"" + text + "\"";
}

// A mark that begins a row after the first is preceded by "/", every other one by a blank.
const char* markSeparator(const COLmark& mark) {
    return mark.x == 0 && mark.y != 0 ? "/" : " ";
}

String markText(const COLmark& mark, TextForm form) {
    return mark.colour == colourNone ? quoted("X") : colourText(mark.colour, form);
}

// The character that stands for a mark inside a string of an array statement: X (no mark
// letter) for an empty cell; when letters are asked for, the mark letter of its colour; none
// (0) for a mark written by its colour's numbers.
char characterOf(const COLmark& mark, bool letters) {
    if (mark.colour == colourNone)
        return 'X';
    if (!letters)
        return 0;
    for (const colourTables::MarkLetter& marked : colourTables::markLetters)
        if (marked.value == mark.colour)
            return marked.letter;
    return 0;
}

// A " /" for each row from row up to before next.
void beginRows(std::string& text, int64_t row, int64_t next) {
    for (; row < next; ++row)
        text += " /";
}

// Marks as an array statement reads them back: a "/" for every row begun, empty ones too, and
// the marks of a run that strings can hold in one string, since a second string would begin a
// row.
String savedMarks(const MarkList& marks, VX dim, bool letters) {
    std::string text;
    int64_t row = 0;
    bool inString = false;
    for (const COLmark& mark : marks) {
        const char character = characterOf(mark, letters);
        if (inString && character != 0 && mark.y == row) {
            text.back() = character; // one more cell inside the run's string
            text += '"';
        } else {
            beginRows(text, row, mark.y);
            text += character != 0 ? std::string(" \"") + character + '"'
                                   : (" " + colourText(mark.colour, TextForm::save)).c_str();
        }
        row = mark.y;
        inString = character != 0;
    }
    beginRows(text, row, int64_t{dim.y} - 1);
    return text.c_str();
}

} // namespace

template <>
String Prim<String, keyKey>::valueText(TextForm form) const {
    return literalOf(value, form);
}

String Text::valueText(TextForm form) const {
    std::string text = textOf(anchor, form).c_str();
    for (const String& line : value)
        text += (" " + literalOf(line, form)).c_str();
    return text.c_str();
}

String Image::valueText(TextForm form) const {
    return textOf(anchor, form) + " " + (form == TextForm::save ? literalOf(value, form) : value);
}

Array::Array(const MarkList& marks, const VX& dim) : Prim(marks.fitted()), dim(dim) {
    const VX cells = grid();
    const std::span<const COLmark> kept(value.begin(), value.end());
    order = orderOf(kept, static_cast<std::size_t>(cells.x), static_cast<std::size_t>(cells.y));
    // Bits save looking at most cells only where most have no colour.
    if (order.inGrid && !order.fillsEveryCell && 2 * order.colouredCount < kept.size()) {
        coloured = std::make_shared<const std::vector<uint64_t>>(colouredBits(kept));
        order.coloured = *coloured;
    }
}

VX Array::grid() const {
    const int32_t count = value.Count();
    return VX{std::clamp(dim.x, 0, count), std::clamp(dim.y, 0, count)};
}

String Array::valueText(TextForm form) const {
    if (form == TextForm::save)
        return savedMarks(value, dim, false);
    std::string text = form == TextForm::print ? ("dim " + textOf(dim)).c_str() : "";
    for (const COLmark& mark : value)
        text += (markSeparator(mark) + markText(mark, form)).c_str();
    return text.c_str();
}

String Array::letteredText() const {
    return savedMarks(value, dim, true);
}
