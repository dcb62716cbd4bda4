#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"
#include "engine/language/Decoder.h"
#include "engine/model/Colour.h"
#include "engine/model/ItemValues.h"

#include <optional>

class SubContext;

// The statement decoder: sorts each token into a token class and runs the statement grammar,
// which hands what the statements say to the statement target. One SubDec reads all requests
// of a run, so a statement may run over several requests. A refused token stops the run's
// reading and leaves its report in the target's result queue.
class SubDec : public Decoder {
public:
    explicit SubDec(SubContext& target);

    // Reads one request text. A text longer than the scanner's step bound fails with a report
    // of where reading stopped.
    void read(const String& request);
    // False once a token was refused or a text was cut.
    bool ok() const { return accepted; }
    // Whether the texts read so far stop inside a statement, or inside a token or a comment,
    // so that the statement they end with is not made.
    bool unfinished() const { return stmtState != statementStart || state != betweenTokens; }

    bool Token(int kind, const String& text) override;

    // Token classes of the grammar.
    enum TokenClass {
        nameClass,
        keywordClass,
        clearClass,
        copyClass,
        unlinkClass,
        removeClass,
        printClass,
        eraseClass,
        numberClass,
        literalClass,
        signClass,
    };
    // What a grammar step makes of a token: accept it, refuse it, or hand it to the step of
    // the state it has just set.
    enum class Verdict { accept, refuse, again };

    // Grammar states.
    enum StmtState {
        statementStart,
        skipStatement,
        itemStart,
        afterItem,
        arguments,
        moreArguments,
        afterCopy,
        copyWhat,
        afterUnlink = 9,
    };

private:
    friend struct KeywordArguments;

    // Classifies the token and runs the grammar on it; a refusal is reported.
    bool take(int kind, const String& text);
    int classify(int kind, const String& text);
    bool Statement(int tokenClass, const String& text);
    Verdict step(int tokenClass, const String& text);
    Verdict atStatementStart(int tokenClass, const String& text);
    Verdict inSkippedStatement(int tokenClass, const String& text);
    Verdict atItemStart(int tokenClass, const String& text);
    Verdict afterAnItem(int tokenClass, const String& text);
    Verdict inArguments(int tokenClass, const String& text);
    Verdict afterCopyWord(int tokenClass, const String& text);
    Verdict afterCopiedName(int tokenClass, const String& text);
    Verdict afterUnlinkWord(int tokenClass, const String& text);
    Verdict startKeyword();
    void endItem(const String& sign);
    void reportRefusal(const String& text);
    void reportCut(const String& request);

    // Used by the keyword argument rules.
    // Unless "+" was given, removes the current subpicture's items of the keyword's number;
    // then further primitives of the item are added.
    void beginPrimitive();
    // After a component decoder has handed the scan back: the token it refused is read next
    // as the component read it, or with consume taken as used.
    void takeBack(bool consume);
    void setState(int next) { stmtState = next; }

    SubContext& target;
    bool accepted = true;
    int stmtState = statementStart;
    bool plus = false;
    int kwIndex;
    int type = 0;
    bool argsGiven = false;
    // Tokens the keyword's own argument rule has taken since the keyword.
    int argumentTokens = 0;
    String copyName;
    struct HandedBack {
        int kind;
        String text;
    };
    // The token a component decoder refused, read once the keyword's step is done.
    std::optional<HandedBack> handedBack;

    // The argument area: values collected for the keyword being decoded.
    ValueSet<String> textList;
    String text;
    VXXF position;
    V3D dimensions;
    int number = 0;
    ColourValue colour = colourNone;
};
