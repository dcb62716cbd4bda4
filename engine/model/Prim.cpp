#include "engine/model/Prim.h"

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

} // namespace

template <>
String Prim<String, keyKey>::valueText(TextForm) const {
    return quoted(value);
}

String Text::valueText(TextForm) const {
    std::string text = textOf(anchor).c_str();
    for (const String& line : value)
        text += (" " + quoted(line)).c_str();
    return text.c_str();
}

String Image::valueText(TextForm) const {
    return textOf(anchor) + " " + value;
}

String Array::valueText(TextForm form) const {
    std::string text = form == TextForm::print ? ("dim " + textOf(dim)).c_str() : "";
    for (const COLmark& mark : value)
        text += (markSeparator(mark) + markText(mark, form)).c_str();
    return text.c_str();
}
