#include "engine/model/Prim.h"

#include "engine/model/PrintForm.h"

#include <string>

namespace {

String quoted(const String& text) {
    return "\"" + text + "\"";
}

// A mark that begins a row after the first is preceded by "/", every other one by a blank.
const char* markSeparator(const COLmark& mark) {
    return mark.x == 0 && mark.y != 0 ? "/" : " ";
}

String markText(const COLmark& mark) {
    return mark.colour == colourNone ? quoted("X") : colourText(mark.colour);
}

} // namespace

template <>
String Prim<String, keyKey>::valueText() const {
    return quoted(value);
}

String Text::valueText() const {
    std::string text = textOf(anchor).c_str();
    for (const String& line : value)
        text += (" " + quoted(line)).c_str();
    return text.c_str();
}

String Image::valueText() const {
    return textOf(anchor) + " " + value;
}

String Array::valueText() const {
    std::string text = printForm ? ("dim " + textOf(dim)).c_str() : "";
    for (const COLmark& mark : value)
        text += (markSeparator(mark) + markText(mark)).c_str();
    return text.c_str();
}
