/*
 * Drives a SubContext with statements and checks what they leave in the picture and among the
 * answers. Each test starts with the subpicture root selected and recorded as the root of the
 * space. The put calls then add or replace items of the current subpicture, command selects,
 * copies, clears or erases, and query and print write into the shared answers. Outcomes are read
 * back as key numbers in list order, as saved text or as answers. The later tests go up to the
 * bounds on subpictures, items, copies and answer characters, where a statement is refused, leaves
 * a message and is reported by takeRefusal.
 */
#include "engine/model/SubContext.h"

#include "ModelTestSupport.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/Solids.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

using Keys = std::vector<int>;

// Statements arrive as the decoder would hand them over: every one begins by selecting
// its subpicture with command 0.
class Target : public ::testing::Test {
protected:
    // The space and the answers are declared before target, which is built on both: members are
    // constructed in this order and destroyed in reverse, so both outlive it.
    PictureSpace space;
    ValueSet<String> answers;
    SubContext target{space, answers};

    // The root made here is an ordinary member of the space, so counts of subpictures in the tests
    // are one higher than the number a test makes itself.
    void SetUp() override {
        target.command(Command::subpic, "root", 0);
        space.root = target.current;
    }
    // Returns null when the selection is refused, as happens for a new name once the space is
    // full.
    SubPic* select(const char* name) {
        target.command(Command::subpic, name, 0);
        return target.current;
    }
    std::string saved(SubPic* pic) {
        std::ostringstream out;
        pic->save(out, {});
        return out.str();
    }
    // Nothing empties the answers during a test, and a second SubContext on the same set adds to
    // them too, so an expectation has to list everything answered since the start.
    std::vector<std::string> results() {
        std::vector<std::string> texts;
        for (const String& text : answers)
            texts.push_back(str(text));
        return texts;
    }
};

// Root is selected in between, so the second select of A has to find it by name and cannot just
// keep the current one. The count of 2 is root and A.
TEST_F(Target, SelectMakesTheSubpictureOnce) {
    SubPic* a = select("A");
    EXPECT_EQ(str(a->name()), "A");
    select("root");
    EXPECT_EQ(select("A"), a);
    EXPECT_EQ(space.subpics.Count(), 2);
}

// A subpicture whose name is removed stays in the space but can no longer be found, so selecting A
// again makes a second one. That one is then renamed to B and erased, which frees B for a third.
TEST_F(Target, NamesFollowRenamesRemovalsAndErasures) {
    SubPic* a = select("A");
    target.command(Command::remove, "", keyName);
    EXPECT_EQ(space.findSubPic("A"), nullptr);
    SubPic* made = select("A");
    EXPECT_NE(made, a);
    EXPECT_TRUE(target.putText(keyName, "B", 0));
    EXPECT_EQ(space.findSubPic("B"), made);
    EXPECT_EQ(space.findSubPic("A"), nullptr);
    target.command(Command::erase, "", 0);
    EXPECT_EQ(space.findSubPic("B"), nullptr);
    SubPic* remade = select("B");
    // This relies on a new subpicture going to the head of the list.
    EXPECT_EQ(remade, space.subpics.First()->element) << "a new one";
}

// The position is a parameter, of which a subpicture holds one of a kind, so the second value
// overwrites the first and the saved text has a single pos entry.
TEST_F(Target, ASecondValueReplacesTheParameter) {
    select("A");
    target.putVertex(keyPos, VXXF{1, 2, 0});
    target.putVertex(keyPos, VXXF{3, 4, 0});
    EXPECT_EQ(saved(target.current), "\nA \n\t     pos 3.000j4.000k0.000;\n");
}

// A rename needs a name that no subpicture holds, and its own present name counts as taken: A to A
// is refused just like A to B. A refused rename leaves the name as it was.
TEST_F(Target, RenameIsRefusedForATakenName) {
    SubPic* a = select("A");
    select("B");
    select("A");
    EXPECT_FALSE(target.putText(keyName, "B", 0));
    EXPECT_FALSE(target.putText(keyName, "A", 0));
    EXPECT_EQ(str(a->name()), "A");
    EXPECT_TRUE(target.putText(keyName, "C", 0));
    EXPECT_EQ(space.findSubPic("C"), a);
    EXPECT_EQ(space.findSubPic("A"), nullptr);
}

// Cutting toward zero differs from rounding down for negative values: -2.9 gives -2, not -3.
// Values beyond the int range end at its nearest limit and a NaN becomes 0, cases in which a plain
// cast from double to int is undefined.
TEST_F(Target, LocateIsCutTowardZero) {
    struct Case {
        double x, y;
        int ex, ey;
    };
    const double huge = 1e12;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {2.9, -2.9, 2, -2},
        {-0.5, 0.5, 0, 0},
        {huge, -huge, INT32_MAX, INT32_MIN},
        {nan, 7, 0, 7},
    };
    for (const Case& c : cases) {
        // Each case starts without a locate item, so item 0 below is the one made from this case's
        // values.
        target.command(Command::remove, "", keyLocate);
        target.putVertex(keyLocate, VXXF{c.x, c.y, 0});
        const auto& locate = static_cast<const Locate&>(*target.current->item(keyLocate, 0));
        EXPECT_EQ(locate.value.x, c.ex) << c.x;
        EXPECT_EQ(locate.value.y, c.ey) << c.y;
    }
}

// One pair of vertices is given to four keywords, which keep different parts of it: orient keeps
// all three components of the second vertex, skew and window drop its third, and persp keeps just
// two numbers.
TEST_F(Target, VertexPairsByKeyword) {
    const VXF a{5, 0};
    const VXXF b{0.5, 0, 0};
    for (int n : {keyOrient, keySkew, keyPersp, keyWindow})
        target.putVertexPair(n, a, b);
    // The answers come in the order of these queries, not in the order in which the values were
    // put.
    target.query(keyPersp);
    target.query(keyOrient);
    target.query(keySkew);
    target.query(keyWindow);
    EXPECT_EQ(results(),
              (std::vector<std::string>{"5.000 0.500", "5.000j0.000 0.500j0.000k0.000",
                                        "5.000j0.000 0.500j0.000", "5.000j0.000 0.500j0.000"}));
    // The distance printed first is stored last: z is 5, from the x of the first vertex, and x is
    // 0.5, from the x of the second.
    const VXXF persp = target.current->param<PerspPar>().value;
    EXPECT_EQ(persp.x, 0.5);
    EXPECT_EQ(persp.z, 5);
}

// Linking to an unknown name makes that subpicture with nothing but its name, hence the count of
// 1. A second link to the same target is dropped, so one key 18 remains.
TEST_F(Target, LinkMakesAMissingSubpictureAndIsNotDoubled) {
    select("A");
    target.putText(keyLink, "B", 0);
    SubPic* b = space.findSubPic("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Count(), 1);
    target.putText(keyLink, "B", 0);
    EXPECT_EQ(keysOf(*target.current), (Keys{1, 18}));
    EXPECT_EQ(linkTarget(*target.current->item(keyLink, 0)), b);
}

// Three points give three circles (22) and three boxes (23) but a single figure (27) that takes
// the whole list. A position is no list operation, so keyPos adds nothing.
TEST_F(Target, VertexListsGiveOnePrimitivePerPointOrOneFigure) {
    const ValueSet<VXXF> three = points({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    target.putVertexList(keyCircle, three);
    target.putVertexList(keyBox, three);
    target.putVertexList(keyFigure, three);
    target.putVertexList(keyPos, three);
    EXPECT_EQ(keysOf(*target.current), (Keys{1, 22, 22, 22, 23, 23, 23, 27}));
    // Two holders are the local list and the figure, which share the points instead of each having
    // a copy.
    EXPECT_EQ(static_cast<const Figure&>(*target.current->item(keyFigure, 0)).value.Holders(), 2);
}

// Words after the first are dropped. With no word at all the call returns false and adds no item,
// so only the first image is there.
TEST_F(Target, ImageTakesTheFirstWordAndNeedsOne) {
    EXPECT_TRUE(target.putTextList(keyImage, VXXF{1, 1, 0}, words({"cell", "extra"})));
    EXPECT_FALSE(target.putTextList(keyImage, VXXF{}, words({})));
    EXPECT_EQ(keysOf(*target.current), (Keys{1, 26}));
    target.query(keyImage);
    EXPECT_EQ(results(), (std::vector<std::string>{"1.000j1.000k0.000 cell"}));
}

TEST_F(Target, EveryKindOfStatementShowsInTheSaveForm) {
    select("A");
    target.putTextList(keyVis, VXXF{}, words({"on"}));
    target.putTextList(keyDet, VXXF{}, words({"edit"}));
    target.putDrag(keyDrag, SDrag::fromWord("xscale", "handle"));
    target.putVertex(keyScale, VXXF{2, 2, 2});
    target.putText(keyFont, "Courier", 12);
    target.putColour(keyColour, rgb(255, 0, 0), GStyle{0, -1});
    target.putColour(keyStyle, colourNone, GStyle::fromWord("dash", StyleUse::line));
    target.putColour(keyRender, rgb(0, 0, 255), GStyle::percentage(50));
    target.putText(keyState, "on", 0);
    target.putText(keyPoster, "next", 7);
    target.putTextList(keyText, VXXF{}, words({"Step"}));
    target.putTextList(keyMenu, VXXF{}, words({"Go", "Stop"}));
    target.putText(keyKey, "q", 0);
    MarkList marks;
    marks.Add(COLmark{colourNone, 0, 0});
    target.putArray(keyArray, marks, VX{1, 1});
    target.putSolid(keyPrism, V3D{{2, 3}, 6, 0});
    target.putSolid(keyPyram, V3D{{1, 1}, 3, 0});
    target.putSolid(keyBasket, V3D{{1, 1}, 4, 1});
    // In the saved form each keyword is right-aligned to eight characters after the tab, with a
    // plus sign before the kinds that can occur more than once. Entries end in a comma and the
    // last in a semicolon. The number comes after the word for font but before it for poster, and
    // the style symbol of -1 given with the colour shows as blend.
    EXPECT_EQ(saved(target.current), "\nA \n"
                                     "\t     vis on ,\n"
                                     "\t     det edit ,\n"
                                     "\t    drag xscale handle,\n"
                                     "\t   scale 2.000j2.000k2.000,\n"
                                     "\t    font \"Courier\" 12,\n"
                                     "\t  colour 255 0 0  blend,\n"
                                     "\t   style dash,\n"
                                     "\t  render 50 0 0 255 ,\n"
                                     "\t   state on,\n"
                                     "\t +poster 7 next,\n"
                                     "\t   +text 0.000j0.000k0.000 \"Step\",\n"
                                     "\t   +menu 0.000j0.000k0.000 \"Go\" \"Stop\",\n"
                                     "\t    +key \"q\",\n"
                                     "\t  +array  \"X\",\n"
                                     "\t  +prism 2.000j3.000 6 0,\n"
                                     "\t  +pyram 1.000j1.000 3 0,\n"
                                     "\t +basket 1.000j1.000 4 1;\n");
}

// Both calls give the same colour and differ only in the second member of GStyle; 0 must also
// switch blending off, not leave an earlier value standing.
TEST_F(Target, ColourBlendsOnlyWithANonZeroStyleSymbol) {
    target.putColour(keyColour, rgb(1, 2, 3), GStyle{0, 0});
    EXPECT_FALSE(target.current->param<ColourPar>().value.blend);
    target.putColour(keyColour, rgb(1, 2, 3), GStyle{0, -1});
    EXPECT_TRUE(target.current->param<ColourPar>().value.blend);
}

// Each key here is served by another operation, such as keyText by putTextList and keyKey by
// putText. Given to the wrong one it must neither add an item nor fall through to some default.
TEST_F(Target, KeyNumbersAnOperationDoesNotServeAreIgnored) {
    const int before = target.current->Count();
    target.putVertex(keyColour, VXXF{1, 1, 1});
    target.putVertexPair(keyPos, VXF{1, 1}, VXXF{});
    target.putSolid(keyBox, V3D{});
    target.putText(keyText, "t", 0);
    target.putColour(keyPos, 0, GStyle{});
    target.putTextList(keyKey, VXXF{}, words({"w"}));
    target.putArray(keyText, MarkList(), VX{});
    target.putDrag(keyPos, SDrag{});
    EXPECT_EQ(target.current->Count(), before);
}

// Unlinking B leaves the link to C, and unlinking a name that is not linked does nothing. Remove
// takes one kind of item, while clear takes all but the name.
TEST_F(Target, ClearRemoveAndUnlink) {
    select("A");
    target.putText(keyLink, "B", 0);
    target.putText(keyLink, "C", 0);
    target.putTextList(keyText, VXXF{}, words({"t"}));
    target.putVertex(keyPos, VXXF{});
    target.command(Command::unlink, "B", 0);
    target.command(Command::unlink, "nobody", 0);
    EXPECT_EQ(keysOf(*target.current), (Keys{1, 5, 18, 24}));
    target.command(Command::remove, "", keyText);
    EXPECT_EQ(keysOf(*target.current), (Keys{1, 5, 18}));
    target.command(Command::clear, "", 0);
    EXPECT_EQ(keysOf(*target.current), (Keys{1}));
}

// Unlike a link, a copy does not make the subpicture it names.
TEST_F(Target, CopyFromAMissingSubpictureChangesNothing) {
    select("A");
    target.command(Command::copy, "B", 0);
    EXPECT_EQ(keysOf(*target.current), (Keys{1}));
    EXPECT_EQ(space.findSubPic("B"), nullptr);
}

// A key number as the third argument limits the copy to that kind, so the position of B stays
// behind; 0 would take every kind but the name.
TEST_F(Target, CopyOfOneKind) {
    select("B");
    target.putColour(keyColour, rgb(9, 9, 9), GStyle{0, 0});
    target.putVertex(keyPos, VXXF{1, 1, 1});
    select("A");
    target.command(Command::copy, "B", keyColour);
    EXPECT_EQ(keysOf(*target.current), (Keys{1, 12}));
    EXPECT_EQ(target.current->param<ColourPar>().value.colour, rgb(9, 9, 9));
}

// After an erase nothing is selected until the next select. Statements in between are ignored
// without an answer, and the link from root goes away together with its target.
TEST_F(Target, EraseForgetsTheSubpictureAndALaterSelectMakesItAnew) {
    select("A");
    target.putVertex(keyPos, VXXF{1, 1, 1});
    select("root");
    target.putText(keyLink, "A", 0);
    select("A");
    target.command(Command::erase, "", 0);
    EXPECT_EQ(target.current, nullptr);
    target.putVertex(keyPos, VXXF{2, 2, 2});
    target.query(keyPos);
    target.command(Command::print, "", 0);
    EXPECT_EQ(results().size(), 0u);
    EXPECT_EQ(keysOf(*space.root), (Keys{1}));
    SubPic* again = select("A");
    EXPECT_EQ(keysOf(*again), (Keys{1}));
}

// The space is never left without a root: erasing it puts a fresh one in its place, and selecting
// root must find that one instead of making another beside it.
TEST_F(Target, ErasingTheRootKeepsARootToSelect) {
    target.command(Command::erase, "", 0);
    ASSERT_NE(space.root, nullptr);
    EXPECT_EQ(select("root"), space.root);
    EXPECT_TRUE(space.acyclicTest());
}

// Print answers with a heading and one line per item, and a query for a kind the subpicture does
// not hold answers nil.
TEST_F(Target, PrintAndQueryAnswerIntoTheResults) {
    target.putColour(keyColour, rgb(255, 0, 0), GStyle{0, 0});
    target.command(Command::print, "", 0);
    target.query(keyPos);
    EXPECT_EQ(results(), (std::vector<std::string>{"Subpicture ---", "...name root",
                                                   "...colour 255 0 0 (red) ", "nil"}));
}

TEST_F(Target, NoSubpictureIsMadeBeyondTheBound) {
    // Counting starts at 1 because root is there already, so p1 to p999 fill the space to its
    // 1000.
    for (int i = space.subpics.Count(); i < PictureSpace::maxSubpictures; ++i)
        select(("p" + std::to_string(i)).c_str());
    EXPECT_FALSE(target.takeRefusal());
    EXPECT_EQ(select("one-more"), nullptr);
    EXPECT_TRUE(target.takeRefusal());
    EXPECT_EQ(select("root"), space.root) << "existing subpictures are still selected";
    // A link to an unknown name would have to make it, so it meets the same bound and adds no link
    // either. The link to p5, which exists, goes through.
    target.putText(keyLink, "one-more", 0);
    EXPECT_TRUE(target.takeRefusal());
    target.putText(keyLink, "p5", 0);
    EXPECT_FALSE(target.takeRefusal());
    EXPECT_EQ(keysOf(*space.root), (Keys{1, 18}));
    EXPECT_EQ(space.subpics.Count(), PictureSpace::maxSubpictures);
    EXPECT_EQ(results(), std::vector<std::string>(2, "Subpicture not made: a picture holds at "
                                                     "most 1000 subpictures"));
}

TEST_F(Target, ASubpictureHoldsAtMostItsBoundOfItems) {
    select("A");
    ValueSet<VXXF> centres;
    for (int i = 0; i < SubContext::maxItems; ++i)
        centres.Add(VXXF{});
    // The name takes one of the 10000 places, so 9999 circles fit and only the last is refused. A
    // list is thus taken as far as it goes, whereas a copy is refused as a whole.
    target.putVertexList(keyCircle, centres);
    EXPECT_TRUE(target.takeRefusal());
    EXPECT_EQ(target.current->Count(), SubContext::maxItems) << "the name and all but one";
    target.putText(keyKey, "k", 0);
    EXPECT_TRUE(target.takeRefusal());
    target.putVertex(keyPos, VXXF{1, 1, 1});
    EXPECT_FALSE(target.takeRefusal()) << "a parameter is no primitive";
    EXPECT_EQ(results(), std::vector<std::string>(2, "Primitive not made: a subpicture holds at "
                                                     "most 10000 items"));
}

TEST_F(Target, CopiesStopAtTheRunsAndTheSubpicturesBound) {
    target.putTextList(keyText, VXXF{}, words({"t"}));
    int copies = 0;
    // Thirteen copies take 1 + 2 + ... + 4096 = 8191 texts. The next would bring the run to 16383
    // and the subpicture to 16385 items, past both bounds, and the answer names the one of the
    // run.
    for (target.command(Command::copy, "root", 0); !target.takeRefusal();
         target.command(Command::copy, "root", 0))
        ++copies;
    // Each copy into itself doubles the texts; the refused one leaves them as they were.
    EXPECT_EQ(copies, 13);
    EXPECT_EQ(space.root->Count(), 1 + 8192);
    // A new SubContext on the same space stands for the next run and counts its copies from zero.
    // Its 8192 texts are within the bound of a run, but not on top of the 8193 items root holds.
    // The refused copy is not counted, so the same 8192 still fit into other.
    SubContext nextRun{space, answers};
    nextRun.command(Command::subpic, "root", 0);
    nextRun.command(Command::copy, "root", 0);
    EXPECT_TRUE(nextRun.takeRefusal());
    nextRun.command(Command::subpic, "other", 0);
    nextRun.command(Command::copy, "root", 0);
    EXPECT_FALSE(nextRun.takeRefusal()) << "the bound of copies holds for one run";
    EXPECT_EQ(results(),
              (std::vector<std::string>{"Copy not made: a run copies at most 10000 items",
                                        "Copy not made: a subpicture holds at most 10000 items"}));
}

// The subpicture of that name, selected, with circles circles and, when coloured, a colour.
SubPic* fill(SubContext& target, const char* name, int circles, bool coloured) {
    target.command(Command::subpic, name, 0);
    // The colour takes a place of its own beside the name, so a coloured subpicture holds its
    // circles plus two items.
    if (coloured)
        target.putColour(keyColour, rgb(1, 2, 3), GStyle{0, 0});
    ValueSet<VXXF> centres;
    for (int i = 0; i < circles; ++i)
        centres.Add(VXXF{});
    target.putVertexList(keyCircle, centres);
    return target.current;
}

// The bounds count the items a copy takes and adds, not every item of its source.
TEST_F(Target, CopyBoundsCountWhatIsCopied) {
    // Y holds 6002 items. If its full size were counted for each copy, the second copy would
    // already pass 10000; taking only the colour counts as one.
    fill(target, "Y", 6000, true);
    select("X");
    target.command(Command::copy, "Y", keyColour);
    select("Z");
    target.command(Command::copy, "Y", keyColour);
    EXPECT_FALSE(target.takeRefusal()) << "two items copied";
    // With its name W holds 6000 items. Adding the size of Y would give 12002, while the colour
    // alone makes 6001.
    SubPic* w = fill(target, "W", 5999, false);
    target.command(Command::copy, "Y", keyColour);
    EXPECT_FALSE(target.takeRefusal()) << "one item added to 6000";
    EXPECT_EQ(w->Count(), 6001);
    EXPECT_TRUE(results().empty());
}

TEST_F(Target, CopiesOfExactlyTheRunsBoundAreTaken) {
    fill(target, "Y", SubContext::maxItems - 2, true); // with its name and colour, full
    select("A");
    // The name is not copied, so this takes 9999 of the 10000 items, and the one colour for B
    // reaches the bound exactly. The colour for C would be the 10001st.
    target.command(Command::copy, "Y", 0);
    select("B");
    target.command(Command::copy, "Y", keyColour);
    EXPECT_FALSE(target.takeRefusal()) << "10000 items copied";
    select("C");
    target.command(Command::copy, "Y", keyColour);
    EXPECT_TRUE(target.takeRefusal());
    EXPECT_EQ(keysOf(*space.findSubPic("C")), (Keys{keyName}));
    EXPECT_EQ(results(),
              (std::vector<std::string>{"Copy not made: a run copies at most 10000 items"}));
}

TEST_F(Target, CopiesUpToExactlyTheSubpicturesBoundAreTaken) {
    fill(target, "Y", 1, true);
    // 9997 circles, a colour and the name make 9999, which leaves room for one circle. After it, a
    // copied colour still passes because it is assigned to the one A has, but another circle does
    // not.
    SubPic* a = fill(target, "A", SubContext::maxItems - 3, true);
    target.command(Command::copy, "Y", keyCircle);
    EXPECT_FALSE(target.takeRefusal());
    EXPECT_EQ(a->Count(), SubContext::maxItems);
    target.command(Command::copy, "Y", keyColour);
    EXPECT_FALSE(target.takeRefusal()) << "a parameter it holds adds nothing";
    target.command(Command::copy, "Y", keyCircle);
    EXPECT_TRUE(target.takeRefusal());
    EXPECT_EQ(a->Count(), SubContext::maxItems);
    EXPECT_EQ(results(),
              (std::vector<std::string>{"Copy not made: a subpicture holds at most 10000 items"}));
}

// The bound is on the sum of all answers in a run: 999999 characters and then 1 are taken, the
// next is refused. A new context starts its sum at zero, although the answers set already holds
// the earlier ones.
TEST_F(Target, AnAnswerOfExactlyTheBoundIsTaken) {
    EXPECT_TRUE(target.answer(String(SubContext::maxAnswerCharacters - 1, 'x')));
    EXPECT_TRUE(target.answer("y"));
    EXPECT_FALSE(target.takeRefusal());
    EXPECT_FALSE(target.answer("z"));
    EXPECT_TRUE(target.takeRefusal());
    SubContext nextRun{space, answers};
    EXPECT_TRUE(nextRun.answer(String(SubContext::maxAnswerCharacters, 'x')));
    EXPECT_FALSE(nextRun.takeRefusal());
}

TEST_F(Target, AnswersOfOneRunStopAtTheirBound) {
    // Three such texts come to 999999 characters, and what else the answers carry takes the third
    // past the bound.
    const String line(SubContext::maxAnswerCharacters / 3, 'x');
    target.putTextList(keyText, VXXF{}, words({line.c_str()}));
    target.query(keyText);
    target.query(keyText);
    EXPECT_FALSE(target.takeRefusal());
    target.query(keyText);
    EXPECT_TRUE(target.takeRefusal());
    target.command(Command::print, "", 0);
    EXPECT_TRUE(target.takeRefusal()) << "the answers stay cut";
    const std::vector<std::string> answers = results();
    // The two texts that fit come first and the notice stands third. Print would answer several
    // lines, yet the set ends at four entries.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2], "Answer cut: a run answers at most 1000000 characters");
}

} // namespace
