#pragma once

#include "engine/language/SubDec.h"

// How each keyword's arguments are read and handed to the statement target: what happens
// when the grammar meets the keyword (component decoders read vertices and colours there),
// and how the statement decoder's own tokens after it are taken. A token that does not
// belong to the arguments ends the item: the grammar handles it again after the item.
struct KeywordArguments {
    using Verdict = SubDec::Verdict;

    // The keyword (the decoder's type) has just been met.
    static Verdict start(SubDec& decoder);
    // A token after the keyword, in the argument states.
    static Verdict argument(SubDec& decoder, int tokenClass, const String& text);

    using Start = Verdict (*)(SubDec&);
    using Argument = Verdict (*)(SubDec&, int tokenClass, const String& text);
    struct Rule {
        int key;
        Start start;
        Argument argument;
    };

private:
    static const Rule& ruleFor(int keyNumber);

    static Verdict wordsFollow(SubDec& d);
    static Verdict oneVertex(SubDec& d);
    static Verdict locator(SubDec& d);
    static Verdict orientation(SubDec& d);
    static Verdict vertexPair(SubDec& d);
    static Verdict window(SubDec& d);
    static Verdict colourValue(SubDec& d);
    static Verdict vertexList(SubDec& d);
    static Verdict placedTexts(SubDec& d);
    static Verdict marks(SubDec& d);
    static Verdict solid(SubDec& d);

    static Verdict endsItem(SubDec& d, int tokenClass, const String& text);
    static Verdict newName(SubDec& d, int tokenClass, const String& text);
    static Verdict stateWords(SubDec& d, int tokenClass, const String& text);
    static Verdict dragMode(SubDec& d, int tokenClass, const String& text);
    static Verdict fontFace(SubDec& d, int tokenClass, const String& text);
    static Verdict blendWord(SubDec& d, int tokenClass, const String& text);
    static Verdict lineStyle(SubDec& d, int tokenClass, const String& text);
    static Verdict fillPattern(SubDec& d, int tokenClass, const String& text);
    static Verdict stateWord(SubDec& d, int tokenClass, const String& text);
    static Verdict linkNames(SubDec& d, int tokenClass, const String& text);
    static Verdict posterNumber(SubDec& d, int tokenClass, const String& text);
    static Verdict textLines(SubDec& d, int tokenClass, const String& text);
    static Verdict imageName(SubDec& d, int tokenClass, const String& text);
    static Verdict keyCharacters(SubDec& d, int tokenClass, const String& text);
    static Verdict solidCounts(SubDec& d, int tokenClass, const String& text);

    // Reads vertices with a component decoder; the token that ended them is read again
    // afterwards, unless it is a "/" and slashContinues (figures: the next group follows).
    struct Vertices;
    static Vertices readVertices(SubDec& d, int max, bool uniform, bool slashContinues = false);
    static Verdict toItemEnd(SubDec& d);
    static Verdict takeAndEnd(SubDec& d);
};
