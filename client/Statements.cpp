/*
 * Turns a Sub, a keyword or command and an argument into one line of text for the engine. Build
 * writes the beginning into a shared text, Complete adds the end and queues it through Submit.
 */
#include "client/Statements.h"

#include "client/AppAdmin.h"
#include "engine/model/KeyNumbers.h"

#include <span>

namespace {

// The commands, numbered from keywordCount on.
constexpr Keyword commands[] = {
    {keywordCount, "clear"},
    {keywordCount + 1, "unlink"},
    {keywordCount + 2, "copy"},
    {keywordCount + 3, "print"},
};

// The word in row index of table; the empty text outside it.
String wordAt(std::span<const Keyword> table, int32_t index) {
    // The sign is tested first, since a negative index would turn into a huge one in the cast.
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)].word : "";
}

// The statement being built, shared by every Build and Complete.
String statementText;

} // namespace

String Type::keyword() const {
    return wordAt(keywords, number);
}

// Number keywordCount + 2 gives row 2, "copy".
String Oper::keyword() const {
    return wordAt(commands, number - keywordCount);
}

String& Type::Build(const Sub& sub) const {
    statementText = sub.name + "  " + keyword();
    // These two take no argument: for a Sub "board", clear submits "board  clear ;" here, and no
    // Complete may follow. The commands unlink and copy still wait for theirs.
    if (number == kw::clear.number || number == kw::print.number)
        Complete("");
    return statementText;
}

void Complete(const String& argument) {
    statementText += " " + argument + ";";
    Submit(statementText, false);
}

namespace kw {
const Type name(keyName), vis(keyVis), det(keyDet), pos(keyPos), orient(keyOrient), scale(keyScale),
    skew(keySkew), persp(keyPersp), font(keyFont), colour(keyColour), style(keyStyle),
    render(keyRender), window(keyWindow), state(keyState), link(keyLink), poster(keyPoster),
    locate(keyLocate), circle(keyCircle), box(keyBox), text(keyText), menu(keyMenu),
    image(keyImage), figure(keyFigure), key(keyKey), array(keyArray), prism(keyPrism),
    pyram(keyPyram), basket(keyBasket);
// The order must match the rows of commands, since the word is found by number - keywordCount.
const Oper clear(keywordCount), unlink(keywordCount + 1), copy(keywordCount + 2),
    print(keywordCount + 3);
} // namespace kw
