/*
 * Reads what follows a keyword in a statement and puts the finished item into the statement
 * decoder's target. A table gives each key number two functions: one runs when the keyword is met
 * and may let a vertex or colour decoder read ahead, the other judges the tokens after it one at a
 * time. Between calls, earlier arguments wait in the SubDec's own fields, and its state moves from
 * arguments, for some keywords through moreArguments, to afterItem. Some keywords record a given
 * argument in argsGiven; those that make a primitive call beginPrimitive just before the put.
 */
#include "engine/language/KeywordArguments.h"

#include "engine/language/ColDec.h"
#include "engine/language/VxDec.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/SubContext.h"

#include <array>

namespace {

constexpr int maxVertices = 2047;
constexpr int maxMarks = 9999;
// Taken when a font face is not followed by a number.
constexpr int defaultFontSize = 20;
// The blend flag travels as a style whose symbol byte is 255.
constexpr GStyle blendStyle{0, -1};
constexpr GStyle noBlendStyle{0, 0};

bool isWord(int tokenClass) {
    return tokenClass == SubDec::nameClass;
}

// Used for the drag mode, so that a mode's word is still taken when it is also a keyword.
bool isWordOrKeyword(int tokenClass) {
    return tokenClass == SubDec::nameClass || tokenClass == SubDec::keywordClass;
}

VXF plane(const VXXF& v) {
    return VXF{v.x, v.y};
}

} // namespace

// What one run of the vertex decoder read. The callers use a only when count is above 0 and b only
// when it is above 1, and put a default of their own otherwise.
struct KeywordArguments::Vertices {
    int count = 0;
    ValueSet<VXXF> list;
    VXXF a;
    VXXF b;
    bool endedBySlash = false;
};

KeywordArguments::Vertices KeywordArguments::readVertices(SubDec& d, int max, bool uniform,
                                                          bool slashContinues) {
    Vertices read;
    {
        // The inner block matters: the decoder's destructor hands the scan back to d, and only
        // then do d's token and stopped state, tested below, belong to the token that ended the
        // vertices.
        VxDec decoder(d, max, uniform);
        decoder.Resume(false);
        read = {decoder.count(), decoder.vertices(), decoder.a(), decoder.b(), false};
    }
    // At the text's end d is not stopped, so an older "/" token cannot be mistaken for a
    // separator.
    read.endedBySlash = slashContinues && d.stopped() && d.kind == signToken && d.tokenIs("/");
    d.takeBack(read.endedBySlash); // a "/" that starts the next group is used up
    return read;
}

// A token that is no argument ends the item.
KeywordArguments::Verdict KeywordArguments::toItemEnd(SubDec& d) {
    d.setState(SubDec::afterItem);
    return Verdict::again;
}

// The argument was the item's last: what follows ends the item.
KeywordArguments::Verdict KeywordArguments::takeAndEnd(SubDec& d) {
    d.setState(SubDec::afterItem);
    return Verdict::accept;
}

KeywordArguments::Verdict KeywordArguments::start(SubDec& d) {
    return ruleFor(d.type).start(d);
}

KeywordArguments::Verdict KeywordArguments::argument(SubDec& d, int tokenClass,
                                                     const String& text) {
    return ruleFor(d.type).argument(d, tokenClass, text);
}

// Looks the rule up by position without a range check, so keyNumber must be from 0 up to
// keywordCount - 1. The rows with a bare number keep the later ones in place; they take no
// arguments.
const KeywordArguments::Rule& KeywordArguments::ruleFor(int keyNumber) {
    // Entry n reads the arguments of key number n.
    static constexpr std::array<Rule, keywordCount> rules{{
        {0, wordsFollow, endsItem},
        {keyName, wordsFollow, newName},
        {keyVis, wordsFollow, stateWords},
        {keyDet, wordsFollow, stateWords},
        {keyDrag, wordsFollow, dragMode},
        {keyPos, oneVertex, endsItem},
        {keyOrient, orientation, endsItem},
        {keyScale, oneVertex, endsItem},
        {keySkew, vertexPair, endsItem},
        {keyPersp, vertexPair, endsItem},
        {10, wordsFollow, endsItem},
        {keyFont, wordsFollow, fontFace},
        {keyColour, colourValue, blendWord},
        {keyStyle, wordsFollow, lineStyle},
        {keyRender, wordsFollow, fillPattern},
        {keyWindow, window, endsItem},
        {keyState, wordsFollow, stateWord},
        {17, wordsFollow, endsItem},
        {keyLink, wordsFollow, linkNames},
        {19, wordsFollow, endsItem},
        {keyPoster, wordsFollow, posterNumber},
        {keyLocate, locator, endsItem},
        {keyCircle, vertexList, endsItem},
        {keyBox, vertexList, endsItem},
        {keyText, placedTexts, textLines},
        {keyMenu, placedTexts, textLines},
        {keyImage, placedTexts, imageName},
        {keyFigure, vertexList, endsItem},
        {keyKey, wordsFollow, keyCharacters},
        {keyArray, marks, endsItem},
        {keyPrism, solid, solidCounts},
        {keyPyram, solid, solidCounts},
        {keyBasket, solid, solidCounts},
    }};
    // A row moved or left out would pair keywords with the wrong functions, so the build fails
    // instead.
    static_assert(coversEveryKeyInOrder(rules), "one rule per key number");
    return rules[keyNumber];
}

// --- What happens when the keyword is met ---

KeywordArguments::Verdict KeywordArguments::wordsFollow(SubDec& d) {
    // Emptied here so that the strings of an earlier item do not get into this one.
    d.textList = ValueSet<String>();
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

// Without a vertex nothing is put and argsGiven is left alone; the next token then ends the item
// through endsItem. The other vertex readers treat a missing vertex the same way, apart from those
// that have a default position.
KeywordArguments::Verdict KeywordArguments::oneVertex(SubDec& d) {
    const Vertices read = readVertices(d, 1, d.type == keyScale);
    if (read.count > 0) {
        d.target.putVertex(d.type, read.a);
        d.argsGiven = true;
    }
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

KeywordArguments::Verdict KeywordArguments::locator(SubDec& d) {
    const Vertices read = readVertices(d, 1, false);
    if (read.count > 0) {
        d.beginPrimitive();
        d.target.putVertex(keyLocate, read.a);
    }
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

// Takes a direction in the plane and, if given, an axis in space. With the direction (0, 1) alone
// the axis is (0, 0, 1), the z axis.
KeywordArguments::Verdict KeywordArguments::orientation(SubDec& d) {
    const Vertices read = readVertices(d, 2, false);
    d.setState(SubDec::arguments);
    if (read.count == 0)
        return Verdict::accept;
    const VXF direction = plane(read.a);
    const VXXF axis = read.count > 1 ? read.b : VXXF{0, 0, 1};
    // A vector of length zero points nowhere, so either one refuses the item before anything is
    // put.
    if ((direction.x == 0 && direction.y == 0) || (axis.x == 0 && axis.y == 0 && axis.z == 0))
        return Verdict::refuse;
    d.target.putVertexPair(keyOrient, direction, axis);
    d.argsGiven = true;
    return Verdict::accept;
}

KeywordArguments::Verdict KeywordArguments::vertexPair(SubDec& d) {
    const Vertices read = readVertices(d, 2, false);
    if (read.count > 0) {
        d.target.putVertexPair(d.type, plane(read.a), read.count > 1 ? read.b : VXXF{});
        d.argsGiven = true;
    }
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

KeywordArguments::Verdict KeywordArguments::window(SubDec& d) {
    const Vertices read = readVertices(d, 2, false);
    if (read.count > 0) {
        // A single vertex gives a window centred on the origin: (3, 2) puts the corners (3, 2) and
        // (-3, -2). Of a second vertex only x and y count.
        const VXXF corner =
            read.count > 1 ? VXXF{read.b.x, read.b.y, 0} : VXXF{-read.a.x, -read.a.y, 0};
        d.target.putVertexPair(keyWindow, plane(read.a), corner);
        d.argsGiven = true;
    }
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

// Only reads the colour and keeps it in d.colour; blendWord puts it once the next token shows
// whether it is to blend.
KeywordArguments::Verdict KeywordArguments::colourValue(SubDec& d) {
    bool withColour = false;
    {
        ColDec decoder(d, 1);
        decoder.Resume(false);
        // The word "none" completes the decoder without giving a colour. It is then not used up
        // here, and blendWord refuses it because d.colour is colourNone.
        withColour = decoder.complete() && decoder.colour() != colourNone;
        d.colour = withColour ? decoder.colour() : colourNone;
    }
    d.takeBack(withColour); // the token that completed a colour was part of it
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

// Puts each group of vertices as a primitive of its own. Only a figure goes on after "/": with two
// groups A / B, A is put with plus as it was and B with plus set. Every further round has used up
// a "/", so the loop ends with the text at the latest.
KeywordArguments::Verdict KeywordArguments::vertexList(SubDec& d) {
    Vertices read;
    do {
        read = readVertices(d, maxVertices, d.type == keyBox, d.type == keyFigure);
        if (read.count > 0) {
            d.beginPrimitive();
            d.target.putVertexList(d.type, read.list);
        }
        if (read.endedBySlash)
            d.plus = true; // the next figure is added
    } while (read.endedBySlash);
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

KeywordArguments::Verdict KeywordArguments::placedTexts(SubDec& d) {
    const Vertices read = readVertices(d, 1, false);
    // The position is kept for the put, which comes only when the strings have been read.
    d.position = read.count > 0 ? read.a : VXXF{};
    return wordsFollow(d);
}

KeywordArguments::Verdict KeywordArguments::marks(SubDec& d) {
    {
        ColDec decoder(d, maxMarks);
        decoder.Resume(false);
        // Marks that end in any other way, such as at a word that is no colour, leave the decoder
        // incomplete, and no array is put. count() has to be asked before marks(), which empties
        // the decoder; dim() has counters of its own and can be read beside it.
        if (decoder.complete() && decoder.count() > 0) {
            d.beginPrimitive();
            d.target.putArray(keyArray, decoder.marks(), decoder.dim());
        }
    }
    d.takeBack(false);
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

KeywordArguments::Verdict KeywordArguments::solid(SubDec& d) {
    const Vertices read = readVertices(d, 1, false);
    if (read.count > 0) {
        const bool basket = d.type == keyBasket;
        // The size comes with default counts, 4 and 1 for a basket and 3 and 0 for the others,
        // which solidCounts may replace.
        d.dimensions = V3D{plane(read.a), basket ? 4 : 3, basket ? 1 : 0};
        d.argsGiven = true;
    }
    d.setState(SubDec::arguments);
    return Verdict::accept;
}

// --- The statement decoder's own tokens after the keyword ---

KeywordArguments::Verdict KeywordArguments::endsItem(SubDec& d, int, const String&) {
    return toItemEnd(d);
}

KeywordArguments::Verdict KeywordArguments::newName(SubDec& d, int tokenClass, const String& text) {
    if (!isWord(tokenClass))
        return toItemEnd(d);
    // The target decides whether the name is free, and argsGiven is set only after it has agreed.
    if (!d.target.putText(keyName, text, 0))
        return Verdict::refuse; // another subpicture has that name
    d.argsGiven = true;
    return takeAndEnd(d);
}

KeywordArguments::Verdict KeywordArguments::stateWords(SubDec& d, int tokenClass,
                                                       const String& text) {
    if (isWord(tokenClass)) {
        // Prepending turns the order round: the words a b c are put as c b a. The put waits for
        // the first token that is not a word.
        d.textList.Prepend(new ValElem<String>(text));
        return Verdict::accept;
    }
    if (d.textList.Count() > 0) {
        d.target.putTextList(d.type, VXXF{}, d.textList);
        d.argsGiven = true;
    }
    return toItemEnd(d);
}

// Works over two tokens: the mode word is checked and kept in d.text, and the token after it is
// either the name or shows that there is none. The drag is put only at that second token.
KeywordArguments::Verdict KeywordArguments::dragMode(SubDec& d, int tokenClass,
                                                     const String& text) {
    if (d.stmtState == SubDec::arguments) {
        if (!isWordOrKeyword(tokenClass) || text == "nil")
            return toItemEnd(d);
        // The name is not known yet, so an empty one serves to test the mode alone.
        if (SDrag::fromWord(text, "").mode == DragMode::unknown)
            return Verdict::refuse;
        d.text = text;
        d.setState(SubDec::moreArguments);
        return Verdict::accept;
    }
    const bool named = isWord(tokenClass);
    // A keyword is no name here: the drag is then put as unnamed, and the keyword ends the item.
    d.target.putDrag(keyDrag, SDrag::fromWord(d.text, named ? text : String(SDrag::unnamed)));
    d.argsGiven = true;
    return named ? takeAndEnd(d) : toItemEnd(d);
}

// The face waits in d.text until the next token tells its size. A face followed by 12 is put with
// size 12, and the number is used up; followed by a sign it is put with 20, and the sign ends the
// item.
KeywordArguments::Verdict KeywordArguments::fontFace(SubDec& d, int tokenClass,
                                                     const String& text) {
    if (d.stmtState == SubDec::arguments) {
        if (tokenClass != SubDec::literalClass)
            return toItemEnd(d);
        d.text = text;
        d.argsGiven = true;
        d.setState(SubDec::moreArguments);
        return Verdict::accept;
    }
    const bool sized = tokenClass == SubDec::numberClass;
    if (sized && text.ToInt() < 1)
        return Verdict::refuse;
    d.target.putText(keyFont, d.text, sized ? text.ToInt() : defaultFontSize);
    return sized ? takeAndEnd(d) : toItemEnd(d);
}

KeywordArguments::Verdict KeywordArguments::blendWord(SubDec& d, int tokenClass,
                                                      const String& text) {
    if (isWord(tokenClass) && text == "nil")
        return toItemEnd(d);
    if (d.colour == colourNone)
        return Verdict::refuse; // a colour item needs a colour
    const bool blend = isWord(tokenClass) && text == "blend";
    // Only "blend" or a token that is neither word nor keyword may follow the colour. A sign, for
    // instance, puts the colour without blending and then ends the item.
    if (tokenClass == SubDec::keywordClass || (isWord(tokenClass) && !blend))
        return Verdict::refuse;
    d.target.putColour(keyColour, d.colour, blend ? blendStyle : noBlendStyle);
    d.argsGiven = true;
    return blend ? takeAndEnd(d) : toItemEnd(d);
}

KeywordArguments::Verdict KeywordArguments::lineStyle(SubDec& d, int tokenClass,
                                                      const String& text) {
    if (!isWord(tokenClass) || text == "nil")
        return toItemEnd(d);
    const GStyle style = GStyle::fromWord(text, StyleUse::line);
    // The index of a default GStyle marks a word that names no style for this use.
    if (style.index == GStyle{}.index)
        return Verdict::refuse;
    d.target.putColour(keyStyle, colourNone, style);
    d.argsGiven = true;
    return takeAndEnd(d);
}

// Reads the pattern from this token, then has a colour decoder read an optional colour right
// behind it, so that pattern and colour are put together in this one call.
KeywordArguments::Verdict KeywordArguments::fillPattern(SubDec& d, int tokenClass,
                                                        const String& text) {
    GStyle style;
    if (tokenClass == SubDec::numberClass) {
        const int percent = text.ToInt();
        if (percent > 100)
            return Verdict::refuse;
        style = GStyle::percentage(percent);
    } else if (isWord(tokenClass) && !(text == "nil")) {
        style = GStyle::fromWord(text, StyleUse::fill);
        if (style.index == GStyle{}.index)
            return Verdict::refuse;
    } else {
        return toItemEnd(d);
    }
    bool complete = false;
    bool withColour = false;
    {
        ColDec decoder(d, 1);
        decoder.Resume(false);
        // A sign right after the pattern also completes the decoder: 50 and a sign put colourNone
        // with 50 percent, 50 and red put red. A keyword or an unknown word does not complete it.
        complete = decoder.complete();
        withColour = decoder.count() > 0;
        if (complete)
            d.target.putColour(keyRender, decoder.colour(), style);
    }
    if (!complete)
        return Verdict::refuse; // an unfinished colour: the pattern is refused
    // The count decides here, not the colour, so "none" after a pattern is used up, while a sign
    // without a colour is left for the statement decoder.
    d.takeBack(withColour);
    d.argsGiven = true;
    return takeAndEnd(d);
}

KeywordArguments::Verdict KeywordArguments::stateWord(SubDec& d, int tokenClass,
                                                      const String& text) {
    if (!isWord(tokenClass))
        return toItemEnd(d);
    if (text == "off")
        return Verdict::refuse;
    d.target.putText(keyState, text, 0);
    d.argsGiven = true;
    return takeAndEnd(d);
}

// The state stays at arguments, so each further word makes another link of its own until a token
// that is not a word ends the item.
KeywordArguments::Verdict KeywordArguments::linkNames(SubDec& d, int tokenClass,
                                                      const String& text) {
    if (!isWord(tokenClass))
        return toItemEnd(d);
    d.beginPrimitive();
    d.target.putText(keyLink, text, 0);
    return Verdict::accept;
}

// The number comes first and waits in d.number for the name. Numbers below 1 are refused at once,
// before a name is read.
KeywordArguments::Verdict KeywordArguments::posterNumber(SubDec& d, int tokenClass,
                                                         const String& text) {
    if (d.stmtState == SubDec::arguments) {
        if (tokenClass != SubDec::numberClass)
            return toItemEnd(d);
        d.number = text.ToInt();
        if (d.number < 1)
            return Verdict::refuse;
        d.setState(SubDec::moreArguments);
        return Verdict::accept;
    }
    if (!isWord(tokenClass))
        return toItemEnd(d); // without a name nothing is added
    d.argsGiven = true;
    d.target.putText(keyPoster, text, d.number);
    return takeAndEnd(d);
}

// Gathers the strings in the order written and puts them as one primitive at the kept position
// when the first other token comes. Without a string no primitive is begun.
KeywordArguments::Verdict KeywordArguments::textLines(SubDec& d, int tokenClass,
                                                      const String& text) {
    if (tokenClass == SubDec::literalClass) {
        d.textList.Add(text);
        return Verdict::accept;
    }
    if (d.textList.Count() > 0) {
        d.beginPrimitive();
        d.target.putTextList(d.type, d.position, d.textList);
    }
    return toItemEnd(d);
}

KeywordArguments::Verdict KeywordArguments::imageName(SubDec& d, int tokenClass,
                                                      const String& text) {
    if (tokenClass != SubDec::literalClass)
        return toItemEnd(d);
    d.beginPrimitive();
    // placedTexts left the list empty, so it holds just this name. A second literal is not taken,
    // since the item ends here.
    d.textList.Add(text);
    d.target.putTextList(keyImage, d.position, d.textList);
    return takeAndEnd(d);
}

// Takes one literal for the whole item; without it no primitive is begun.
KeywordArguments::Verdict KeywordArguments::keyCharacters(SubDec& d, int tokenClass,
                                                          const String& text) {
    if (tokenClass != SubDec::literalClass)
        return toItemEnd(d);
    d.beginPrimitive();
    d.target.putText(keyKey, text, 0);
    return takeAndEnd(d);
}

// Replaces the default counts in order. A basket with a size and 6 2 gets a = 6 and b = 2 and is
// put at the second number; with 6 alone it keeps b = 1 and is put at the next token that is no
// number.
KeywordArguments::Verdict KeywordArguments::solidCounts(SubDec& d, int tokenClass,
                                                        const String& text) {
    if (tokenClass == SubDec::numberClass) {
        if (d.stmtState == SubDec::arguments) {
            // Tested as a real number, so that a fraction below zero is refused as well.
            if (text.ToReal() < 0)
                return Verdict::refuse;
            d.dimensions.a = text.ToInt();
            d.setState(SubDec::moreArguments);
            return Verdict::accept;
        }
        d.dimensions.b = text.ToInt();
        d.beginPrimitive();
        d.target.putSolid(d.type, d.dimensions);
        return takeAndEnd(d);
    }
    // argsGiven tells that solid has read a size; without one no solid is put here.
    if (d.argsGiven) {
        d.beginPrimitive();
        d.target.putSolid(d.type, d.dimensions);
    }
    return toItemEnd(d);
}
