/*
 * Checks how a subpicture orders its items and how the picture space finds subpictures by name.
 * Parameters stand in key order, links follow in the order added, and appended primitives come
 * last, whatever the order of the calls. Most tests build a few subpictures in one space, change
 * them directly without a SubContext, and compare the key numbers in list order. The tests of the
 * space also show the order a rename needs: the name is changed first, then renamed is called with
 * the old one, so that lookups follow.
 */
#include "engine/model/SubPic.h"

#include "ModelTestSupport.h"
#include "engine/model/PictureSpace.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Keys = std::vector<int>;

// pic starts with only its name, while b and c serve as link targets. space is declared first
// because the initialisers below make the subpictures in it.
class SubPicOrder : public ::testing::Test {
protected:
    PictureSpace space;
    SubPic* pic = space.newSubPic("pic");
    SubPic* b = space.newSubPic("B");
    SubPic* c = space.newSubPic("C");

    // Appending puts the text at the end at once, so parameters and links made later have to be
    // inserted in front of it.
    void addText(const char* line) { pic->append(std::make_unique<Text>(words({line}), VXXF{})); }
};

// Asking again returns the same object. The later parameters are asked for out of order and after
// a text, yet come out sorted before it: 4, 5, 7, 12, 16, then 24.
TEST_F(SubPicOrder, ParamIsMadeOnceInKeyOrder) {
    SubItem& pos = pic->param(keyPos);
    EXPECT_EQ(&pic->param(keyPos), &pos);
    pic->param(keyColour);
    addText("t");
    pic->param(keyScale);
    pic->param(keyState);
    pic->param(keyDrag);
    EXPECT_EQ(keysOf(*pic), (Keys{1, 4, 5, 7, 12, 16, 24}));
}

// The window parameter (15) is made after the links and still goes before them. The second link to
// b is dropped, which leaves b and c in that order.
TEST_F(SubPicOrder, LinksFollowParametersInTheOrderAdded) {
    addText("t");
    pic->addLink(b);
    pic->addLink(c);
    pic->addLink(b);
    pic->param(keyWindow);
    EXPECT_EQ(keysOf(*pic), (Keys{1, 15, 18, 18, 24}));
    EXPECT_EQ(linkTarget(*pic->item(keyLink, 0)), b);
    EXPECT_EQ(linkTarget(*pic->item(keyLink, 1)), c);
}

// addLink remembers where its links end; every other change of the items must move that place.
TEST_F(SubPicOrder, LinksStayInPlaceAndSingleWhateverChangesBetweenThem) {
    // Unlinking the only link right after adding it takes away the item at which the links ended;
    // the next link must still find its place.
    pic->addLink(b);
    pic->unlink(b);
    pic->addLink(c);
    pic->addLink(b);
    addText("t");
    pic->param(keyColour);
    pic->addLink(pic);
    // Takes out c, b and pic together, so the links start again from none, between the colour and
    // the text.
    pic->removeItems(keyLink);
    pic->addLink(c);
    pic->addLink(c);
    pic->param(keyPos);
    pic->addLink(b);
    // Prepend puts this link ahead of the name, outside the usual run of links. addLink must still
    // notice it and not add a second link to pic, and it becomes link 0 in the checks below.
    pic->Prepend(new Link(pic));
    pic->addLink(pic);
    EXPECT_EQ(keysOf(*pic), (Keys{18, 1, 5, 12, 18, 18, 24}));
    EXPECT_EQ(linkTarget(*pic->item(keyLink, 1)), c);
    EXPECT_EQ(linkTarget(*pic->item(keyLink, 2)), b);
}

// The index counts only items of the asked kind, whatever stands between them. Past the last one,
// or for a kind that is absent, item gives null.
TEST_F(SubPicOrder, ItemCountsOneKindFromZero) {
    for (const char* line : {"a", "b", "c"})
        addText(line);
    EXPECT_EQ(str(pic->item(keyText, 1)->valueText(TextForm::statement)),
              "0.000j0.000k0.000 \"b\"");
    EXPECT_EQ(pic->item(keyText, 3), nullptr);
    EXPECT_EQ(pic->item(keyBox, 0), nullptr);
}

// The texts stand on both sides of the box, so the removal has to go on past an item that it
// keeps.
TEST_F(SubPicOrder, RemoveAndUnlinkKeepTheOtherItemsInOrder) {
    pic->param(keyColour);
    pic->addLink(b);
    pic->addLink(c);
    addText("a");
    pic->append(std::make_unique<Box>(VXXF{}));
    addText("b");
    pic->removeItems(keyText);
    EXPECT_EQ(keysOf(*pic), (Keys{1, 12, 18, 18, 23}));
    pic->unlink(b);
    EXPECT_EQ(keysOf(*pic), (Keys{1, 12, 18, 23}));
    EXPECT_EQ(linkTarget(*pic->item(keyLink, 0)), c);
}

// No call of renamed follows here: after removeItems alone the old name must no longer lead to the
// subpicture.
TEST_F(SubPicOrder, RemovingTheNameUnnamesTheSubpicture) {
    pic->param(keyColour);
    pic->removeItems(keyName);
    EXPECT_EQ(str(pic->name()), "");
    EXPECT_EQ(space.findSubPic("pic"), nullptr);
}

TEST_F(SubPicOrder, ClearKeepsOnlyTheName) {
    pic->param(keyColour);
    pic->addLink(b);
    for (int i = 0; i < 8; ++i)
        addText("x");
    // The name, the colour, one link and eight texts.
    ASSERT_EQ(pic->Count(), 11);
    pic->clear();
    EXPECT_EQ(keysOf(*pic), (Keys{1}));
    EXPECT_EQ(str(pic->name()), "pic");

    // Clear does not make a name item where there was none, so nothing is left.
    SubPic* unnamed = space.newSubPic("");
    unnamed->param(keyPos);
    unnamed->clear();
    EXPECT_EQ(unnamed->Count(), 0);
}

// The copy has items of its own, but its link still points to the same b: links refer to their
// target and do not copy it. The caller owns what Copy returns, hence the unique_ptr, and twin is
// only a view of it.
TEST_F(SubPicOrder, CopyOfTheElementIsADeepCopyWithItsName) {
    pic->param<ColourPar>().value.colour = rgb(1, 2, 3);
    pic->addLink(b);
    std::unique_ptr<ListData> copy(pic->Copy());
    auto* twin = dynamic_cast<SubPic*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(str(twin->name()), "pic");
    EXPECT_EQ(keysOf(*twin), keysOf(*pic));
    EXPECT_NE(&twin->param(keyColour), &pic->param(keyColour));
    EXPECT_EQ(twin->param<ColourPar>().value.colour, rgb(1, 2, 3));
    EXPECT_EQ(linkTarget(*twin->item(keyLink, 0)), b);
}

// A source with a name, a colour, two links and three texts.
class CopyItems : public ::testing::Test {
protected:
    PictureSpace space;
    SubPic* b = space.newSubPic("B");
    SubPic* c = space.newSubPic("C");
    SubPic* source = space.newSubPic("source");
    SubPic* target = space.newSubPic("target");

    void SetUp() override {
        source->param<ColourPar>().value = Blend{rgb(255, 0, 0), true};
        source->addLink(b);
        source->addLink(c);
        for (const char* line : {"a", "b", "c"})
            source->append(std::make_unique<Text>(words({line}), VXXF{}));
    }
};

// The 0 stands for every kind but the name. The texts arrive as new objects in their old order.
TEST_F(CopyItems, AllKindsButTheName) {
    target->copyItems(source, 0);
    EXPECT_EQ(keysOf(*target), (Keys{1, 12, 18, 18, 24, 24, 24}));
    EXPECT_EQ(str(target->name()), "target");
    EXPECT_EQ(target->param<ColourPar>().value.colour, rgb(255, 0, 0));
    EXPECT_TRUE(target->param<ColourPar>().value.blend);
    EXPECT_NE(target->item(keyText, 0), source->item(keyText, 0));
    EXPECT_EQ(str(target->item(keyText, 2)->valueText(TextForm::statement)),
              "0.000j0.000k0.000 \"c\"");
}

TEST_F(CopyItems, OneKind) {
    struct Case {
        int n;
        Keys keys;
    };
    const Case cases[] = {{keyText, {1, 24, 24, 24}},
                          {keyColour, {1, 12}},
                          {keyLink, {1, 18, 18}},
                          {keyName, {1}},
                          {keyPos, {1}}};
    for (const Case& k : cases) {
        // Clearing leaves the name, so each expected list begins with 1. Asking for the name
        // copies nothing, nor does a kind the source lacks.
        target->clear();
        target->copyItems(source, k.n);
        EXPECT_EQ(keysOf(*target), k.keys) << k.n;
    }
}

// The colour of the target is overwritten, while its position stays because the source has none.
// It already links to b, so only c is added, after it.
TEST_F(CopyItems, ParametersAreAssignedAndLinksNotDoubled) {
    target->param<ColourPar>().value = Blend{rgb(0, 0, 255), false};
    target->param<PosPar>().value = VXXF{1, 1, 1};
    target->addLink(b);
    target->copyItems(source, 0);
    EXPECT_EQ(keysOf(*target), (Keys{1, 5, 12, 18, 18, 24, 24, 24}));
    EXPECT_EQ(target->param<ColourPar>().value.colour, rgb(255, 0, 0));
    EXPECT_EQ(target->param<PosPar>().value.x, 1);
    EXPECT_EQ(linkTarget(*target->item(keyLink, 0)), b);
    EXPECT_EQ(linkTarget(*target->item(keyLink, 1)), c);
}

// Only the three texts present at the start are copied, giving six; a walk that also met the
// copies it appends would not end. The links are there already and the colour is assigned to
// itself.
TEST_F(CopyItems, IntoItselfTakesTheItemsOnce) {
    source->copyItems(source, 0);
    EXPECT_EQ(keysOf(*source), (Keys{1, 12, 18, 18, 24, 24, 24, 24, 24, 24}));
    EXPECT_EQ(source->param<ColourPar>().value.colour, rgb(255, 0, 0));
}

// Starts from a space without subpictures; a test that needs a root makes one and stores it.
class Space : public ::testing::Test {
protected:
    PictureSpace space;
};

// Names need not be unique here and differ by case. Both subpictures stay in the space, and the
// lookup gives the one made last.
TEST_F(Space, FindGivesTheNewestOfAName) {
    SubPic* older = space.newSubPic("A");
    SubPic* newer = space.newSubPic("A");
    EXPECT_NE(older, newer);
    EXPECT_EQ(space.findSubPic("A"), newer);
    EXPECT_EQ(space.findSubPic("a"), nullptr);
    EXPECT_EQ(space.findSubPic("B"), nullptr);
    EXPECT_EQ(space.subpics.Count(), 2);
}

// Names are indexed; each way a name comes or goes keeps the index in step.
TEST_F(Space, NamesFollowRenamesErasuresAndRemovals) {
    SubPic* older = space.newSubPic("A");
    SubPic* newer = space.newSubPic("A");
    // Erasing the newer one must bring the older of the same name back into view, so the index
    // cannot simply drop the name.
    space.eraseSubPic(newer);
    EXPECT_EQ(space.findSubPic("A"), older);
    // The value is changed first; renamed then gets the old name, which the subpicture itself no
    // longer knows.
    older->param<NamePar>().value = "B";
    space.renamed(*older, "A");
    EXPECT_EQ(space.findSubPic("B"), older);
    EXPECT_EQ(space.findSubPic("A"), nullptr);
    SubPic* again = space.newSubPic("A");
    again->param<NamePar>().value = "B";
    space.renamed(*again, "A");
    EXPECT_EQ(space.findSubPic("B"), again) << "the newer of two";
    space.eraseSubPic(again);
    EXPECT_EQ(space.findSubPic("B"), older);
    older->removeItems(keyName);
    space.renamed(*older, "B");
    EXPECT_EQ(space.findSubPic("B"), nullptr);
    EXPECT_EQ(space.findSubPic(""), older);
    // Clear empties the list directly, without eraseSubPic or renamed, and lookups must still not
    // return a subpicture that is gone.
    space.subpics.Clear();
    space.root = space.newSubPic("B");
    EXPECT_EQ(space.findSubPic("B"), space.root);
    EXPECT_EQ(space.findSubPic(""), nullptr);
}

// b is linked from a, from itself and back to a. Erasing it takes the link out of a, whose key
// item (28) stays.
TEST_F(Space, EraseRemovesEveryLinkToIt) {
    SubPic* a = space.newSubPic("A");
    SubPic* b = space.newSubPic("B");
    a->addLink(b);
    b->addLink(b);
    b->addLink(a);
    a->append(std::make_unique<Key>("k"));
    space.eraseSubPic(b);
    EXPECT_EQ(space.findSubPic("B"), nullptr);
    EXPECT_EQ(keysOf(*a), (Keys{1, 28}));
    EXPECT_EQ(space.subpics.Count(), 1);
}

// The new root has the old name but not its colour. The link in a is removed, not moved to the new
// root, and the count of 2 is A and the new root.
TEST_F(Space, ErasingTheRootLeavesANewEmptyRoot) {
    space.root = space.newSubPic("root");
    SubPic* a = space.newSubPic("A");
    space.root->param(keyColour);
    a->addLink(space.root);
    space.eraseSubPic(space.root);
    ASSERT_NE(space.root, nullptr);
    EXPECT_EQ(space.findSubPic("root"), space.root);
    EXPECT_EQ(keysOf(*space.root), (Keys{1}));
    EXPECT_EQ(keysOf(*a), (Keys{1}));
    EXPECT_EQ(space.subpics.Count(), 2);
}

// A null pointer is ignored, and it does not cause the root to be replaced as erasing the root
// does.
TEST_F(Space, ErasingWhatIsNotThereChangesNothing) {
    space.root = space.newSubPic("root");
    SubPic* root = space.root;
    space.eraseSubPic(nullptr);
    EXPECT_EQ(space.root, root);
    EXPECT_EQ(space.subpics.Count(), 1);
}

} // namespace
