/*
 * Runs statement texts through SubDec and checks the items left in the picture space, the answers
 * to queries and the reports for refused tokens. The fixture's run makes one context and one
 * decoder for a list of requests, reads them in order and stops at the first that fails. The space
 * keeps its contents from run to run while the answers are cleared, so a test can build on an
 * earlier run. Table tests call SetUp again for each case to start from a space that holds just
 * the root. The last tests cover the size bounds and the revision numbers.
 */
#include "engine/language/SubDec.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/SubContext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A picture space with a root, and one statement decoder per run, as the engine runs them.
class Statements : public testing::Test {
protected:
    // Runs before each test and again for each table case. Assigning a new space destroys the old
    // one, so pointers to its subpictures must not be kept across this call. The answers are left
    // alone, since run clears them.
    void SetUp() override {
        space = std::make_unique<PictureSpace>();
        space->root = space->newSubPic("root");
    }

    bool run(const Texts& requests) {
        answers.Clear();
        // Collects its answers in the fixture's list, where results() finds them after the run.
        // Declared before the decoder, so it is destroyed after it.
        SubContext target(*space, answers);
        // One decoder serves the whole list, which lets a statement, or a comment inside it, begin
        // in one request and end in the next.
        SubDec decoder(target);
        for (const std::string& request : requests) {
            decoder.read(request.c_str());
            // Requests after a failed one are not read, so they leave no trace in the space.
            if (!decoder.ok())
                break;
        }
        return decoder.ok();
    }

    Texts results() const {
        Texts texts;
        for (const String& text : answers)
            texts.push_back(text.c_str());
        return texts;
    }

    // The value texts of every item of number key in the named subpicture.
    Texts values(const char* name, int key) {
        const SubPic* pic = space->findSubPic(name);
        // A missing subpicture yields a text that names it, so it cannot be mistaken for a
        // subpicture without such items, which yields an empty list.
        return pic ? values(*pic, key) : Texts{"no subpicture " + std::string(name)};
    }
    Texts values(const SubPic& pic, int key) {
        Texts texts;
        // Items of one key are numbered from 0, and a null item marks the end.
        for (int i = 0; pic.item(key, i) != nullptr; ++i)
            texts.push_back(pic.item(key, i)->valueText(TextForm::statement).c_str());
        return texts;
    }

    std::unique_ptr<PictureSpace> space;
    ValueSet<String> answers;
};

struct EffectCase {
    Texts requests;
    const char* subpicture;
    int key;
    // Given in item order. An empty list means that the subpicture exists but holds no item of
    // this key.
    Texts values;
};

// Most cases name a subpicture X that does not exist yet, so they also show that naming one makes
// it. The expected texts are the statement form of the stored values, with defaults filled in: a
// font without a size gets 20, and a basket without counts gets 4 and 1.
TEST_F(Statements, EveryKeywordReachesTheModel) {
    // Missing coordinates depend on the keyword: "scale 2" becomes 2, 2, 2 but "pos 2" becomes 2,
    // 0, 0. A single window vertex 50j50 is completed by its opposite, -50j-50. Whole-number
    // values are cut towards zero, so locate 2.9j-2.9 gives 2j-2 and a prism count of 1.5 gives 1.
    // For text and link, a plain keyword replaces what an earlier statement made, while a plus
    // sign adds to it.
    const EffectCase cases[] = {
        {{"root window 50j50;"}, "root", keyWindow, {"50.000j50.000 -50.000j-50.000"}},
        {{"root window 0j0 100j100;"}, "root", keyWindow, {"0.000j0.000 100.000j100.000"}},
        {{"root window 50j50, colour 200 200 255;"}, "root", keyColour, {"200 200 255  "}},
        {{"X scale 2;"}, "X", keyScale, {"2.000j2.000k2.000"}},
        {{"X scale 2j3;"}, "X", keyScale, {"2.000j3.000k2.000"}},
        {{"X pos 2;"}, "X", keyPos, {"2.000j0.000k0.000"}},
        {{"X pos -1.5j2k3;"}, "X", keyPos, {"-1.500j2.000k3.000"}},
        {{"X orient 90d;"}, "X", keyOrient, {"0.000j1.000 0.000j0.000k1.000"}},
        {{"X orient 0j1 1j0;"}, "X", keyOrient, {"0.000j1.000 1.000j0.000k0.000"}},
        {{"X skew 1j0;"}, "X", keySkew, {"1.000j0.000 0.000j0.000"}},
        {{"X persp 5 0.5;"}, "X", keyPersp, {"5.000 0.500"}},
        {{"X colour 255 0 0;"}, "X", keyColour, {"255 0 0  "}},
        {{"X colour red;"}, "X", keyColour, {"255 0 0  "}},
        {{"X colour 255 0 0 blend;"}, "X", keyColour, {"255 0 0  blend"}},
        {{"X style dot;"}, "X", keyStyle, {"dot"}},
        {{"X render 50 blue;"}, "X", keyRender, {"50 0 0 255 "}},
        {{"X render solid;"}, "X", keyRender, {"solid"}},
        {{"X render cross red;"}, "X", keyRender, {"cross 255 0 0 "}},
        {{"X font 'Courier';"}, "X", keyFont, {"\"Courier\" 20"}},
        {{"X font \"Arial\" 12;"}, "X", keyFont, {"\"Arial\" 12"}},
        {{"X vis on edit;"}, "X", keyVis, {"edit on "}},
        {{"X det a;"}, "X", keyDet, {"a "}},
        {{"X drag xscale handle;"}, "X", keyDrag, {"xscale handle"}},
        {{"X drag pos;"}, "X", keyDrag, {"pos drag"}},
        {{"X state busy;"}, "X", keyState, {"busy"}},
        {{"X name Y;"}, "Y", keyName, {"Y"}},
        {{"X locate 2.9j-2.9;"}, "X", keyLocate, {"2j-2"}},
        {{"X circle 1 2 3;"},
         "X",
         keyCircle,
         {"1.000j0.000k0.000", "2.000j0.000k0.000", "3.000j0.000k0.000"}},
        {{"X box 2;"}, "X", keyBox, {"2.000j2.000k2.000"}},
        {{"X figure 0j0 1j0 1j1 / 5j5 6j5;"},
         "X",
         keyFigure,
         {"0.000j0.000k0.000 1.000j0.000k0.000 1.000j1.000k0.000 ",
          "5.000j5.000k0.000 6.000j5.000k0.000 "}},
        {{"X text 'a' 'b';"}, "X", keyText, {"0.000j0.000k0.000 \"a\" \"b\""}},
        {{"X text 1j2 'a';"}, "X", keyText, {"1.000j2.000k0.000 \"a\""}},
        {{"X text 1j2 \"a\";"}, "X", keyText, {"1.000j2.000k0.000 \"a\""}},
        {{"X text 'a'; X text 'b';"}, "X", keyText, {"0.000j0.000k0.000 \"b\""}},
        {{"X text 'a';", "X + text 'b';"},
         "X",
         keyText,
         {"0.000j0.000k0.000 \"a\"", "0.000j0.000k0.000 \"b\""}},
        {{"X menu 'Step the board' 'Run';"},
         "X",
         keyMenu,
         {"0.000j0.000k0.000 \"Step the board\" \"Run\""}},
        {{"X image 'cell';"}, "X", keyImage, {"0.000j0.000k0.000 cell"}},
        {{"X image 3j4 'cell';"}, "X", keyImage, {"3.000j4.000k0.000 cell"}},
        {{"X key 'abc';"}, "X", keyKey, {"\"abc\""}},
        {{"X poster 7 next;"}, "X", keyPoster, {"7 next"}},
        {{"X poster 7 a; X poster 8 b;"}, "X", keyPoster, {"7 a", "8 b"}},
        {{"X array 'WNB' 'RRR';"},
         "X",
         keyArray,
         {" 255 255 255  0 0 0  0 0 255 /255 0 0  255 0 0  255 0 0 "}},
        {{"X array red green / blue;"}, "X", keyArray, {" 255 0 0  0 255 0 /0 0 255 "}},
        {{"X prism 2j3 6;"}, "X", keyPrism, {"2.000j3.000 6 0"}},
        {{"X prism 2j3 1.5;"}, "X", keyPrism, {"2.000j3.000 1 0"}},
        {{"X pyram 2j3 6 2;"}, "X", keyPyram, {"2.000j3.000 6 2"}},
        {{"X basket 1j1;"}, "X", keyBasket, {"1.000j1.000 4 1"}},
        {{"X link A B;", "X + link C;"}, "X", keyLink, {"A", "B", "C"}},
        {{"X link A B;", "X link C;"}, "X", keyLink, {"C"}},
        {{"X colour red;", "X colour nil;"}, "X", keyColour, {}},
        {{"X text 'a' 'b', text nil;"}, "X", keyText, {}},
        {{"X pos 1j2, ", "scale 3;"}, "X", keyScale, {"3.000j3.000k3.000"}},
        {{"X pos 1j2, /* comment ", "still */ scale 3;"}, "X", keyScale, {"3.000j3.000k3.000"}},
    };
    for (const EffectCase& c : cases) {
        // A new space for each case, because nearly all of them use the name X.
        SetUp();
        EXPECT_TRUE(run(c.requests)) << c.requests[0] << " " << results().size();
        EXPECT_EQ(values(c.subpicture, c.key), c.values) << c.requests[0];
    }
}

// Link takes names and makes subpictures for unknown ones, so nil must be recognised before it is
// taken as a name. The last check shows that no subpicture called nil was made.
TEST_F(Statements, NilRightAfterLinkRemovesTheLinks) {
    ASSERT_TRUE(run({"X link A; X link nil;"}));
    EXPECT_TRUE(values("X", keyLink).empty());
    EXPECT_EQ(space->findSubPic("nil"), nullptr);
}

TEST_F(Statements, NilRightAfterWordKeywordsRemoves) {
    ASSERT_TRUE(run({"X vis a, state s, name Y;"}));
    // Held across the second run, because "name nil" takes away the name by which it could be
    // found again. The pointer stays usable since run does not replace the space.
    const SubPic* y = space->findSubPic("Y");
    ASSERT_NE(y, nullptr);
    ASSERT_TRUE(run({"Y vis nil, state nil, name nil;"}));
    EXPECT_TRUE(values(*y, keyVis).empty());
    EXPECT_TRUE(values(*y, keyState).empty());
    // Removing the name leaves an empty one; the subpicture itself remains.
    EXPECT_EQ(y->name().Length(), 0);
    EXPECT_EQ(space->findSubPic("nil"), nullptr);
}

struct QueryCase {
    Texts requests;
    Texts results;
};

// Setting, removing with nil, copying and clearing give no answer, and neither does a bare name. A
// query answers with one text per item, or with nil when there is none.
TEST_F(Statements, OnlyAKeywordWithoutArgumentsIsAQuery) {
    // The words of vis come back in reverse, so "a b" is answered as "b a ". In "X pos 1, pos;"
    // the query sees the value set just before it in the same statement.
    const QueryCase cases[] = {
        {{"X text 'a'; X + text 'b'; X text;"},
         {"0.000j0.000k0.000 \"a\"", "0.000j0.000k0.000 \"b\""}},
        {{"X pos;"}, {"nil"}},
        {{"X vis a b; X vis;"}, {"b a "}},
        {{"X colour red;"}, {}},
        {{"X colour red, style dot, render solid, state s, font 'f', drag pos;"}, {}},
        {{"X vis a, det b, name Y, link Z;"}, {}},
        {{"Y colour red; X copy Y colour;"}, {}},
        {{"X text nil;"}, {}},
        {{"X;"}, {}},
        {{"X clear;"}, {}},
        {{"X pos 1, pos;"}, {"1.000j0.000k0.000"}},
    };
    for (const QueryCase& c : cases) {
        SetUp();
        EXPECT_TRUE(run(c.requests)) << c.requests[0];
        EXPECT_EQ(results(), c.results) << c.requests[0];
    }
}

struct RefusalCase {
    Texts requests;
    // The whole answer list: a heading, the token in quotes and, in the text, pos and image cases,
    // a third line naming the keyword being decoded.
    Texts report;
};

// The lists are compared in full, so a second report for the same token would fail the case.
TEST_F(Statements, RefusedTokensAreReportedOnce) {
    // The token named is not necessarily the last one read. A direction of zero length, as in
    // "orient 0j0", is reported under its keyword, and "render solid 200" under solid. A name is
    // refused when it is already in use, be it by the root or by X itself.
    const RefusalCase cases[] = {
        {{"1 X;"}, {"Unrecognised token: ", "   '1'"}},
        {{"'a';"}, {"Unrecognised token: ", "   'a'"}},
        {{"text X;"}, {"Unrecognised token: ", "   'text'"}},
        {{"X + colour 1 2 3;"}, {"Unrecognised token: ", "   'colour'"}},
        {{"X + + text 'a';"}, {"Unrecognised token: ", "   '+'"}},
        {{"X + text;"}, {"Unrecognised token: ", "   ';'", " when decoding text"}},
        {{"X pos 1j2k3 4j5;"}, {"Unrecognised token: ", "   '4'", " when decoding pos"}},
        {{"X orient 0j0;"}, {"Unrecognised token: ", "   'orient'"}},
        {{"X orient 1j0 0j0k0;"}, {"Unrecognised token: ", "   'orient'"}},
        {{"X colour 256 0 0;"}, {"Unrecognised token: ", "   '256'"}},
        {{"X colour 200;"}, {"Unrecognised token: ", "   ';'"}},
        {{"X colour grey;"}, {"Unrecognised token: ", "   'grey'"}},
        {{"X colour;"}, {"Unrecognised token: ", "   ';'"}},
        {{"X colour none;"}, {"Unrecognised token: ", "   'none'"}},
        {{"X colour red green;"}, {"Unrecognised token: ", "   'green'"}},
        {{"X colour 'W';"}, {"Unrecognised token: ", "   'W'"}},
        {{"X render 101;"}, {"Unrecognised token: ", "   '101'"}},
        {{"X render dot;"}, {"Unrecognised token: ", "   'dot'"}},
        {{"X render solid 200;"}, {"Unrecognised token: ", "   'solid'"}},
        {{"X style vert;"}, {"Unrecognised token: ", "   'vert'"}},
        {{"X font 'Courier' 0;"}, {"Unrecognised token: ", "   '0'"}},
        {{"X drag spin;"}, {"Unrecognised token: ", "   'spin'"}},
        {{"X state off;"}, {"Unrecognised token: ", "   'off'"}},
        {{"X poster 0 a;"}, {"Unrecognised token: ", "   '0'"}},
        {{"X name root;"}, {"Unrecognised token: ", "   'root'"}},
        {{"X name X;"}, {"Unrecognised token: ", "   'X'"}},
        {{"X remove text;"}, {"Unrecognised token: ", "   'remove'"}},
        {{"X text 'a' 5;"}, {"Unrecognised token: ", "   '5'", " when decoding text"}},
        {{"X image 'cell' 'extra';"},
         {"Unrecognised token: ", "   'extra'", " when decoding image"}},
        {{"X copy 5;"}, {"Unrecognised token: ", "   '5'"}},
        {{"X pos 1j2 -3;"}, {"Unrecognised token: ", "   '-3'", " when decoding pos"}},
        {{"X pos 1k3;"}, {"Unrecognised token: ", "   'k'", " when decoding pos"}},
        {{"X prism 2j3 -6;"}, {"Unrecognised token: ", "   '-6'"}},
        {{"X unlink text;"}, {"Unrecognised token: ", "   'text'"}},
    };
    for (const RefusalCase& c : cases) {
        SetUp();
        EXPECT_FALSE(run(c.requests)) << c.requests[0];
        EXPECT_EQ(results(), c.report) << c.requests[0];
    }
}

// The vertex decoder reads "-6" and "1.5" as numbers; the token it refuses comes back as it
// read it, not cut again by the statement decoder's own scanner.
TEST_F(Statements, AComponentsRefusedTokenComesBackAsItWasRead) {
    // Prism takes its base from the vertex decoder, which stops at -6 as one number. The report
    // table above expects that same text, with its hyphen.
    EXPECT_FALSE(run({"X prism 2j3 -6;"}));
    EXPECT_TRUE(values("X", keyPrism).empty());
    // Here 1.5 is the token handed back. It must arrive whole, to be cut to 1 with the 2 as the
    // next argument; split at the point, it would give 1, a sign and 5.
    EXPECT_TRUE(run({"Y prism 2j3 1.5 2;"}));
    EXPECT_EQ(values("Y", keyPrism), (Texts{"2.000j3.000 1 2"}));
}

// Nothing is rolled back: the position of B, set in the same statement as the bad colour, stays.
// Reading ends at 999, so C is not made.
TEST_F(Statements, WhatWasHandedOverBeforeARefusalStays) {
    EXPECT_FALSE(run({"A pos 1; B pos 2, colour 999; C pos 3;"}));
    EXPECT_EQ(values("A", keyPos), (Texts{"1.000j0.000k0.000"}));
    EXPECT_EQ(values("B", keyPos), (Texts{"2.000j0.000k0.000"}));
    EXPECT_EQ(space->findSubPic("C"), nullptr);
}

TEST_F(Statements, TheRunStopsAtTheRefusedRequest) {
    EXPECT_FALSE(run({"A pos 1;", "B orient 0j0;", "C pos 3;"}));
    EXPECT_EQ(space->findSubPic("C"), nullptr);
    // The two lines of the report on B; A gave no answer and C was not read.
    EXPECT_EQ(results().size(), 2u);
}

TEST_F(Statements, StructureCommands) {
    // X receives the items of Y, its link included. Unlinking Z from X then leaves the link of Y
    // in place, so the copy holds a link of its own.
    ASSERT_TRUE(run({"Y colour red, text 'a', link Z;", "X copy Y;", "X unlink Z;"}));
    EXPECT_EQ(values("X", keyColour), (Texts{"255 0 0  "}));
    EXPECT_EQ(values("X", keyText), (Texts{"0.000j0.000k0.000 \"a\""}));
    EXPECT_TRUE(values("X", keyLink).empty());
    EXPECT_EQ(values("Y", keyLink), (Texts{"Z"}));

    // Builds on the run before. A keyword after the source name limits the copy to those items,
    // and W keeps its colour when Y is cleared afterwards. Erase passes over the words, number and
    // literal that follow it and removes Z from the space, although Y was linked to it.
    ASSERT_TRUE(run({"W copy Y colour;", "Y clear;", "Z erase extra words 5 'x';"}));
    EXPECT_EQ(values("W", keyColour), (Texts{"255 0 0  "}));
    EXPECT_TRUE(values("W", keyText).empty());
    EXPECT_TRUE(values("Y", keyColour).empty());
    EXPECT_EQ(space->findSubPic("Z"), nullptr);
}

TEST_F(Statements, PrintListsTheItems) {
    ASSERT_TRUE(run({"X colour red, print;"}));
    // Print gives one text for the heading and one per item. Unlike the statement form, it adds
    // the name of a known colour in brackets.
    EXPECT_EQ(results(), (Texts{"Subpicture ---", "...name X", "...colour 255 0 0 (red) "}));
}

TEST_F(Statements, AnEmptyStatementAndLoneSemicolonsAreAccepted) {
    EXPECT_TRUE(run({";", " ; ;", ""}));
    EXPECT_TRUE(results().empty());
}

TEST_F(Statements, ATextLongerThanTheStepBoundFailsTheRun) {
    // The spaces alone pass the bound, so the statement for Y lies behind the point where reading
    // stops.
    const std::string longText = std::string(Decoder::maxSteps + 10, ' ') + "Y pos 2;";
    EXPECT_FALSE(run({"X pos 1;", longText, "Z pos 3;"}));
    // Reports the position reached and the full length of the text. What the first request did
    // stays, and the third is not read.
    EXPECT_EQ(results(), (Texts{"Statement text too long: reading stopped at character " +
                                std::to_string(Decoder::maxSteps) + " of " +
                                std::to_string(longText.size())}));
    EXPECT_EQ(values("X", keyPos), (Texts{"1.000j0.000k0.000"}));
    EXPECT_EQ(space->findSubPic("Y"), nullptr);
    EXPECT_EQ(space->findSubPic("Z"), nullptr);
}

TEST_F(Statements, AComponentCutByTheStepBoundFailsTheRun) {
    const std::string longComment = "X pos /*" + std::string(Decoder::maxSteps, ' ') + "*/ 1;";
    EXPECT_FALSE(run({longComment}));
    ASSERT_EQ(results().size(), 1u);
    // rfind with start 0 finds the text at the very beginning or not at all, so this tests for a
    // prefix and leaves the numbers in the message open.
    EXPECT_EQ(results()[0].rfind("Statement text too long", 0), 0u);
    EXPECT_TRUE(values("X", keyPos).empty());
}

// Requests that pass one of the target's bounds: the reason, then the refusal report.
TEST_F(Statements, StatementsBeyondABoundAreRefusedWithTheReason) {
    // One long literal makes 9998 marks, so a few queries or prints of this array add up to a very
    // long answer.
    const std::string cells = "X array '" + std::string(9998, 'W') + "';";
    Texts names; // with the root, as many subpictures as a picture may hold
    // The root counts as well, so maxSubpictures - 1 names fill the space exactly and the next new
    // name is one too many.
    for (int i = 1; i < PictureSpace::maxSubpictures; ++i)
        names.push_back("n" + std::to_string(i) + ";");
    Texts oneNameMore = names;
    oneNameMore.push_back("extra pos 1;");
    Texts copies(1, "X text 'a';");
    // resize keeps the first request, which makes the text, and fills up to 20 with copies of X
    // onto itself. The case expects one of these 19 to be turned down.
    copies.resize(20, "X copy X;");
    Texts copiesOfTexts(1, "X text 'a';");
    copiesOfTexts.resize(20, "X copy X text;");
    // The plus sign makes the circles add up: six requests of 2000 would come to 12000, and the
    // bound is passed on the way.
    std::string circles = "X + circle";
    for (int i = 0; i < 2000; ++i)
        circles += " 1";
    Texts oneLinkMore = names;
    // n1 exists already, so the link to it needs no new subpicture; extra would have to be made,
    // and the space is full.
    oneLinkMore.push_back("root link n1 extra;");
    const struct {
        Texts requests;
        const char* reason;
        // The token expected in the report, which may be the keyword, the name or the semicolon at
        // which the statement was carried out.
        const char* token;
    } cases[] = {
        {copies, "Copy not made", ";"},
        {copiesOfTexts, "Copy not made", "text"},
        {Texts(6, circles + ";"), "Primitive not made", "circle"},
        {oneNameMore, "Subpicture not made", "extra"},
        {oneLinkMore, "Subpicture not made", "extra"},
        {Texts(10, cells + " X array;"), "Answer cut", ";"},
        {Texts(10, cells + " X print;"), "Answer cut", "print"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " at " + c.token);
        SetUp();
        EXPECT_FALSE(run(c.requests)) << c.reason;
        const Texts report = results();
        // Searched for, because queries that succeeded earlier in the run may have put their
        // answers before the reason.
        auto reason = std::find_if(report.begin(), report.end(), [&](const std::string& text) {
            return text.rfind(c.reason, 0) == 0;
        });
        // The reason and the two report lines after it make three. If the reason is missing the
        // distance is 0, and the test ends here before the iterator is moved past the end.
        ASSERT_GE(std::distance(reason, report.end()), 3) << c.reason;
        EXPECT_EQ(*++reason, "Unrecognised token: ");
        EXPECT_EQ(*++reason, "   '" + std::string(c.token) + "'") << c.reason;
    }
}

// What the presentation redraws follows the revisions: a statement that leaves every value as it
// was must leave the revision, and any that changes something must change it.
TEST_F(Statements, RevisionChangesExactlyWhenAStatementChangesTheSubpicture) {
    const struct {
        const char* name;
        const char* first;
        const char* again;
        // Parameters such as state, pos or colour count as changed when their value differs, also
        // when the value comes from a copy. A text made again counts as a change even with the
        // same words.
        bool changes;
    } cases[] = {
        {"the same state", "X state Step;", "X state Step;", false},
        {"another state", "X state Step;", "X state Run;", true},
        {"the same position", "X pos 1j2;", "X pos 1j2;", false},
        {"another position", "X pos 1j2;", "X pos 1j3;", true},
        {"the same words", "X vis a b;", "X vis a b;", false},
        {"other words", "X vis a b;", "X vis a c;", true},
        {"the same colour", "X colour red;", "X colour red;", false},
        {"a blended colour", "X colour red;", "X colour red blend;", true},
        {"the same font", "X font 'A' 16;", "X font 'A' 16;", false},
        {"the same window", "X window 0j0 9j9;", "X window 0j0 9j9;", false},
        {"a copy of the same values", "X state Step; Y state Step;", "X copy Y state;", false},
        {"a copy of another value", "X state Step; Y state Run;", "X copy Y state;", true},
        {"a text made again", "X text 'a';", "X text 'a';", true},
        {"a primitive added", "X text 'a';", "X + text 'a';", true},
        {"a parameter removed", "X state Step;", "X state nil;", true},
        {"a link added", "X state Step;", "X link Y;", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(run({c.first}));
        // Taken after the first run, so that making X and giving it its first values does not
        // count.
        const uint64_t before = space->findSubPic("X")->revision();
        const uint64_t pictureBefore = space->revision();
        ASSERT_TRUE(run({c.again}));
        // Compares for difference only; the test does not ask how far or in which direction a
        // revision moves.
        EXPECT_EQ(space->findSubPic("X")->revision() != before, c.changes);
        // The picture's own revision must move in the same cases as that of X, so either can be
        // watched for changes.
        EXPECT_EQ(space->revision() != pictureBefore, c.changes);
    }
}

} // namespace
