/*
 * Runs the statement grammar as a state machine over scanned tokens and turns what it recognises
 * into command, query and report calls on the statement target. Token passes what it receives to
 * take, which classifies it, steps the grammar and reports a refusal. The state stays in stmtState
 * between calls, so a statement can go on in a later request. A keyword's arguments are left to
 * KeywordArguments, which works on this object's fields and moves the state on when they end.
 */
#include "engine/language/SubDec.h"

#include "engine/language/KeywordArguments.h"
#include "engine/language/Keywords.h"
#include "engine/model/SubContext.h"

#include <utility>

namespace {

// Token classes of the command words, by command code.
// By Command, in its order.
constexpr int commandClasses[] = {
    SubDec::nameClass, SubDec::clearClass, SubDec::removeClass, SubDec::unlinkClass,
    SubDec::copyClass, SubDec::printClass, SubDec::eraseClass,
};

// The class is compared as well as the text, so a literal that contains just ";" does not count as
// the sign.
bool isSign(int tokenClass, const String& text, const char* sign) {
    return tokenClass == SubDec::signClass && text == sign;
}

} // namespace

// Starting at noKeyword keeps endItem from sending a query before a keyword has been met.
SubDec::SubDec(SubContext& statementTarget) : target(statementTarget), kwIndex(noKeyword) {}

void SubDec::read(const String& request) {
    Scan(request.c_str());
    if (cutAt())
        reportCut(request);
}

bool SubDec::Token(int tokenKind, const String& text) {
    bool taken = take(tokenKind, text);
    // A keyword's component decoder may hand back the token it refused; it is read next.
    while (taken && handedBack) {
        // The exchange empties handedBack before the token is taken, because taking it may start
        // another component decoder that hands back a token of its own.
        const HandedBack token = *std::exchange(handedBack, std::nullopt);
        taken = take(token.kind, token.text);
    }
    // After a refusal a token may still be waiting here; it must not be read after a later,
    // unrelated one.
    handedBack.reset();
    return taken;
}

bool SubDec::take(int tokenKind, const String& text) {
    // The target refuses what would pass one of its bounds; the token that asked for it is
    // refused with it.
    const bool taken = Statement(classify(tokenKind, text), text);
    // takeRefusal stands first so that it is called even when the grammar has already refused the
    // token.
    if (!target.takeRefusal() && taken)
        return true;
    reportRefusal(text);
    accepted = false;
    return false;
}

int SubDec::classify(int tokenKind, const String& text) {
    switch (tokenKind) {
    case numberToken:
        return numberClass;
    case literalToken:
        return literalClass;
    case signToken:
        return signClass;
    }
    // Every word overwrites kwIndex, a plain name setting it to noKeyword, while numbers, literals
    // and signs leave it alone. endItem relies on this to tell a bare keyword from one followed by
    // "nil". The keyword of the item itself is kept in type.
    kwIndex = keywordIndex(text);
    if (kwIndex != noKeyword)
        return keywordClass;
    const std::optional<Command> command = commandOf(text);
    return command ? commandClasses[static_cast<int>(*command)] : nameClass;
}

bool SubDec::Statement(int tokenClass, const String& text) {
    Verdict verdict = step(tokenClass, text);
    while (verdict == Verdict::again)
        verdict = step(tokenClass, text);
    return verdict == Verdict::accept;
}

SubDec::Verdict SubDec::step(int tokenClass, const String& text) {
    switch (stmtState) {
    case statementStart:
        return atStatementStart(tokenClass, text);
    case skipStatement:
        return inSkippedStatement(tokenClass, text);
    case itemStart:
        return atItemStart(tokenClass, text);
    case afterItem:
        return afterAnItem(tokenClass, text);
    case arguments:
    case moreArguments:
        return inArguments(tokenClass, text);
    case afterCopy:
        return afterCopyWord(tokenClass, text);
    case copyWhat:
        return afterCopiedName(tokenClass, text);
    case afterUnlink:
        return afterUnlinkWord(tokenClass, text);
    }
    // setState takes a plain int, so a value without a case is possible; it refuses the token.
    return Verdict::refuse;
}

SubDec::Verdict SubDec::atStatementStart(int tokenClass, const String& text) {
    if (tokenClass == nameClass) {
        target.command(Command::subpic, text, 0);
        plus = false;
        stmtState = itemStart;
        return Verdict::accept;
    }
    // A lone ";" is an empty statement. Keywords and command words have classes of their own, so
    // they cannot name a subpicture here.
    return isSign(tokenClass, text, ";") ? Verdict::accept : Verdict::refuse;
}

SubDec::Verdict SubDec::inSkippedStatement(int tokenClass, const String& text) {
    // After "erase" everything up to the next ";" sign is accepted unread.
    if (isSign(tokenClass, text, ";"))
        stmtState = statementStart;
    return Verdict::accept;
}

SubDec::Verdict SubDec::atItemStart(int tokenClass, const String& text) {
    switch (tokenClass) {
    case keywordClass:
        return startKeyword();
    case clearClass:
        target.command(Command::clear, "", 0);
        stmtState = afterItem;
        return Verdict::accept;
    case copyClass:
        stmtState = afterCopy;
        return Verdict::accept;
    case unlinkClass:
        stmtState = afterUnlink;
        return Verdict::accept;
    case printClass:
        target.command(Command::print, "", 0);
        stmtState = afterItem;
        return Verdict::accept;
    case eraseClass:
        target.command(Command::erase, "", 0);
        stmtState = skipStatement;
        return Verdict::accept;
    case signClass:
        if (!(text == "+")) {
            // A sign other than "+" is judged as if an item had just ended, so "name;" is a
            // complete statement with no items.
            stmtState = afterItem;
            return Verdict::again;
        }
        if (plus)
            return Verdict::refuse;
        plus = true;
        return Verdict::accept;
    }
    return Verdict::refuse;
}

SubDec::Verdict SubDec::startKeyword() {
    type = kwIndex;
    argsGiven = false;
    argumentTokens = 0;
    // After "+" a keyword numbered below firstPrimitive is refused.
    if (plus && type < firstPrimitive)
        return Verdict::refuse;
    return KeywordArguments::start(*this);
}

SubDec::Verdict SubDec::afterAnItem(int tokenClass, const String& text) {
    if (tokenClass == nameClass && text == "nil") {
        // The state stays afterItem, so the "," or ";" that ends the item is still to come.
        target.command(Command::remove, "", type);
        return Verdict::accept;
    }
    if (!isSign(tokenClass, text, ",") && !isSign(tokenClass, text, ";"))
        return Verdict::refuse;
    // A keyword without arguments would be a query, which cannot be combined with "+".
    if (!argsGiven && plus)
        return Verdict::refuse;
    endItem(text);
    return Verdict::accept;
}

void SubDec::endItem(const String& sign) {
    // A keyword directly followed by "," or ";" asks for its present value. After "nil" kwIndex is
    // noKeyword, so a removal is not followed by a query.
    if (!argsGiven && kwIndex < noKeyword)
        target.query(type);
    plus = false;
    // A "," leads to another item of the same subpicture, a ";" to a new statement.
    stmtState = sign == "," ? itemStart : statementStart;
}

SubDec::Verdict SubDec::inArguments(int tokenClass, const String& text) {
    // "nil" right after any keyword removes the keyword's items, whatever the keyword reads.
    if (argumentTokens == 0 && tokenClass == nameClass && text == "nil") {
        stmtState = afterItem;
        return Verdict::again;
    }
    const Verdict verdict = KeywordArguments::argument(*this, tokenClass, text);
    // Counting accepted tokens limits the "nil" test above to the first one; later the same word
    // goes to the keyword's own rule.
    if (verdict == Verdict::accept)
        ++argumentTokens;
    return verdict;
}

SubDec::Verdict SubDec::afterCopyWord(int tokenClass, const String& text) {
    if (tokenClass != nameClass)
        return Verdict::refuse;
    // The command has to wait for the next token, which may be a keyword that narrows what is
    // copied.
    copyName = text;
    stmtState = copyWhat;
    return Verdict::accept;
}

SubDec::Verdict SubDec::afterCopiedName(int tokenClass, const String& text) {
    // Set before the token is judged, because endItem replaces it when a "," or ";" follows.
    stmtState = afterItem;
    if (tokenClass == keywordClass) {
        target.command(Command::copy, copyName, kwIndex);
        argsGiven = true; // the keyword names what is copied; it asks for nothing
        return Verdict::accept;
    }
    // With no keyword, the sign must first be accepted as the end of the item; then the copy is
    // made with 0 in place of a keyword number. For "copy a;" the target gets the name "a" and 0.
    const Verdict verdict = afterAnItem(tokenClass, text);
    if (verdict == Verdict::accept)
        target.command(Command::copy, copyName, 0);
    return verdict;
}

SubDec::Verdict SubDec::afterUnlinkWord(int tokenClass, const String& text) {
    if (tokenClass != nameClass)
        return Verdict::refuse;
    target.command(Command::unlink, text, 0);
    stmtState = afterItem;
    return Verdict::accept;
}

void SubDec::beginPrimitive() {
    if (!plus)
        target.command(Command::remove, "", type);
    // Marks the keyword as having arguments, so endItem sends no query.
    argsGiven = true;
    // A second call within the same item then adds to what the first one made instead of removing
    // it. endItem clears the flag.
    plus = true;
}

void SubDec::takeBack(bool consume) {
    if (cut || !stopped())
        return; // the component read to the end of the text
    state = betweenTokens;
    if (consume)
        return;
    // A component that reads an apostrophe as a sign cannot form the literal it opens here.
    if (kind == signToken && tokenIs("'") && !Option('\''))
        pos = start;
    else
        handedBack = HandedBack{kind, tokenText()};
}

void SubDec::reportRefusal(const String& text) {
    target.report("Unrecognised token: ");
    target.report("   '" + text + "'");
    // stmtState is read after the refused step, so the keyword is also named when that step itself
    // moved to afterItem.
    if (stmtState == afterItem && type < noKeyword)
        target.report(" when decoding " + keywordOf(type));
}

void SubDec::reportCut(const String& request) {
    accepted = false;
    // cutAt points into the text that was scanned, so request must be that same string; a pointer
    // 12 characters past its start is reported as character 12.
    const int at = static_cast<int>(cutAt() - request.c_str());
    target.report("Statement text too long: reading stopped at character " + String(at) + " of " +
                  String(request.Length()));
}
