#pragma once

#include "core/List.h"
#include "core/Vertex.h"
#include "engine/language/Decoder.h"
#include "engine/model/Colour.h"
#include "engine/model/MarkList.h"

#include <utility>
#include <vector>

// Reads colours and coloured marks: colour names, red-green-blue triples from 0 to 255, and
// (for arrays) strings of mark letters, "/" or a further string starting a new row. The
// token that completes the last allowed mark is refused, which ends the scan.
class ColDec : public CompDec {
public:
    ColDec(Decoder& parent, int max);

    bool Token(int kind, const String& text) override;
    bool Literal(const char* letters, int length) override;

    // The last allowed mark was read, or a sign other than "/" ended the marks.
    bool complete() const { return substate == completeState; }
    // The marks read; the decoder holds none after.
    MarkList marks() { return MarkList(std::move(registered)); }
    int count() const { return static_cast<int>(registered.size()); }
    // The colour of the last registered mark.
    ColourValue colour() const { return nextColour; }
    VX dim() const { return VX{columns, rows}; }

private:
    enum Substate { ready, inTriple, afterString, completeState = 5 };

    bool whenReady(int kind, const String& text);
    bool inTripleToken(int kind, const String& text);
    bool namedColour(const String& word);
    bool firstComponent(const String& number);
    bool markString(const char* letters, int length);
    void newRow();
    void registerMark(ColourValue colour);
    // Moves the place of the next mark on past marks just registered in this row.
    void advance(int marks, ColourValue last);
    bool belowMax() const { return count() < max; }

    int max;
    int component = 0;
    int red = 0;
    int green = 0;
    ColourValue nextColour = colourNone;
    std::vector<COLmark> registered;
    VX at;
    int columns = 1;
    int rows = 1;
};
