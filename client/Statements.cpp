#include "client/Statements.h"

#include "client/AppAdmin.h"

#include <array>

namespace {

// The engine's keywords by number; the empty ones have no keyword.
constexpr std::array<const char*, 33> keywordTexts = {
    "",       "name", "vis",    "det",    "drag",   "pos",    "orient", "scale", "skew",
    "persp",  "",     "font",   "colour", "style",  "render", "window", "state", "",
    "link",   "",     "poster", "locate", "circle", "box",    "text",   "menu",  "image",
    "figure", "key",  "array",  "prism",  "pyram",  "basket"};

// The commands from number 33 on.
constexpr int32_t firstCommand = 33;
constexpr std::array<const char*, 4> commandTexts = {"clear", "unlink", "copy", "print"};

const char* entry(const auto& table, int32_t index) {
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)] : "";
}

// The statement being built, shared by every Build and Complete.
String statementText;

} // namespace

String Type::keyword() const {
    return entry(keywordTexts, number);
}

String Oper::keyword() const {
    return entry(commandTexts, number - firstCommand);
}

String& Type::Build(const Sub& sub) const {
    statementText = sub.name + "  " + keyword();
    if (number == kw::clear.number || number == kw::print.number)
        Complete("");
    return statementText;
}

void Complete(const String& argument) {
    statementText += " " + argument + ";";
    Submit(statementText, false);
}

namespace kw {
const Type name(1), vis(2), det(3), pos(5), orient(6), scale(7), skew(8), persp(9), font(11),
    colour(12), style(13), render(14), window(15), state(16), link(18), poster(20), locate(21),
    circle(22), box(23), text(24), menu(25), image(26), figure(27), key(28), array(29), prism(30),
    pyram(31), basket(32);
const Oper clear(33), unlink(34), copy(35), print(36);
} // namespace kw
