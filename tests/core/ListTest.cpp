/*
 * Checks the linked List, its two iterators and the ValueSet, with weight on sharing: copies use
 * one representation until one of them changes. Counted elements are owned by their list, and the
 * count of living ones shows whether elements were copied, destroyed or leaked; Unowned elements
 * show that foreign ones are left alone. The ListTest fixture sets that count to zero before each
 * test and expects zero after it. Further tests cover the tail after edits, misuse of iterators,
 * and the stamp that changes with the contents.
 */
#include "core/List.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An owned element that counts the live instances of its class, so tests can see copies
// and destructions.
class Counted : public ListData {
public:
    explicit Counted(int v) : value(v) { ++alive; }
    // Written out because the compiler's own copy constructor would not raise alive, and the
    // destructor would then bring the count below zero.
    Counted(const Counted& other) : ListData(other), value(other.value) { ++alive; }
    ~Counted() override { --alive; }
    // This answer makes the list copy the element when it stops sharing and destroy it when it is
    // removed.
    bool Owned() const override { return true; }
    ListData* Copy() const override { return new Counted(*this); }

    int value;
    static int alive;
};
int Counted::alive = 0;

// A plain element that a list never owns.
class Unowned : public ListData {};

class ListTest : public testing::Test {
protected:
    void SetUp() override { Counted::alive = 0; }
    // The lists of a test are local to its body and gone by now, so a count above zero is an
    // element nobody destroyed and one below zero an element destroyed twice.
    void TearDown() override { EXPECT_EQ(Counted::alive, 0) << "owned elements leaked"; }
};

// The cast is unchecked, so the list may hold nothing but Counted elements.
std::vector<int> valuesOf(const List& list) {
    std::vector<int> values;
    for (ListData* element : list)
        values.push_back(static_cast<Counted*>(element)->value);
    return values;
}

List listOf(std::initializer_list<int> values) {
    List list;
    for (int v : values)
        list.Append(new Counted(v));
    return list;
}

using Ints = std::vector<int>;

TEST_F(ListTest, CopySharesUntilItChanges) {
    List first = listOf({1, 2});
    List copy(first);
    // Holders counts the lists on one representation; the same first node shows that nothing has
    // been copied so far.
    EXPECT_EQ(first.Holders(), 2);
    EXPECT_EQ(first.First(), copy.First());

    copy.Append(new Counted(3));
    EXPECT_EQ(first.Holders(), 1);
    EXPECT_EQ(copy.Holders(), 1);
    EXPECT_EQ(valuesOf(first), (Ints{1, 2}));
    EXPECT_EQ(valuesOf(copy), (Ints{1, 2, 3}));
    EXPECT_NE(first.First()->element, copy.First()->element) << "owned elements are copied";
    // Two originals, their two copies and the new element.
    EXPECT_EQ(Counted::alive, 5);
}

TEST_F(ListTest, UnownedElementsAreSharedNotCopied) {
    // Declared before the lists, so it is destroyed after them and their pointers stay valid
    // throughout.
    Unowned a;
    List first;
    first.Append(&a);
    List copy(first);
    copy.Unique();
    // Unique gives the copy nodes of its own, yet both nodes point to the same element.
    EXPECT_NE(first.First(), copy.First());
    EXPECT_EQ(copy.First()->element, &a);
}

TEST_F(ListTest, AssignmentToTheSameRepresentationChangesNothing) {
    List list = listOf({1});
    List other(list);
    const List& itself = list; // a self-assignment the compiler does not see as one
    // If assignment let go of the old representation before taking the new one, this could destroy
    // what it is about to use.
    list = itself;
    EXPECT_EQ(list.Holders(), 2);
    list = other;
    EXPECT_EQ(list.Holders(), 2);
    EXPECT_EQ(valuesOf(list), (Ints{1}));
}

TEST_F(ListTest, AssignmentReleasesTheOldRepresentation) {
    List a = listOf({1, 2});
    List b = listOf({3});
    a = b;
    // The two elements of the old list are destroyed, and the remaining one is shared by both
    // lists, not copied.
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(valuesOf(a), (Ints{3}));
    EXPECT_EQ(b.Holders(), 2);
}

TEST_F(ListTest, AppendAndPrependKeepOrderAndCount) {
    List list;
    list.Append(new Counted(2));
    list.Prepend(new Counted(1));
    list.Append(new Counted(3));
    EXPECT_EQ(valuesOf(list), (Ints{1, 2, 3}));
    EXPECT_EQ(list.Count(), 3);
    // Starting with Prepend checks that the first node also becomes the tail; otherwise the Append
    // after it would lose its place.
    List empty;
    empty.Prepend(new Counted(9));
    empty.Append(new Counted(10));
    EXPECT_EQ(valuesOf(empty), (Ints{9, 10}));
}

TEST_F(ListTest, ClearOfASharedListLeavesTheOtherHolder) {
    List list = listOf({1, 2});
    List copy(list);
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(valuesOf(list), (Ints{1, 2}));
    list.Clear();
    // The last holder has let go, and only now are the elements destroyed.
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(ListTest, TakeFirstAnswersNilForOwnedAndEmpty) {
    List empty;
    EXPECT_EQ(empty.TakeFirst(), List::Nil());
    EXPECT_EQ(empty.Count(), 0);

    List owned = listOf({1, 2});
    // An owned element dies with its node, so there is no pointer left to hand out and Nil is the
    // answer, the same as for an empty list.
    EXPECT_EQ(owned.TakeFirst(), List::Nil());
    EXPECT_EQ(Counted::alive, 1) << "the owned first element is destroyed";
    EXPECT_EQ(valuesOf(owned), (Ints{2}));

    Unowned a;
    List plain;
    plain.Append(&a);
    EXPECT_EQ(plain.TakeFirst(), &a);
    plain.Append(&a); // the tail follows a list emptied by TakeFirst
    EXPECT_EQ(plain.Count(), 1);
}

TEST_F(ListTest, TakeFirstOfASharedListLeavesTheOtherHolder) {
    List list = listOf({1, 2});
    List copy(list);
    // The copy must get its own nodes before it drops one, or the element would vanish from both
    // lists.
    copy.TakeFirst();
    EXPECT_EQ(valuesOf(list), (Ints{1, 2}));
    EXPECT_EQ(valuesOf(copy), (Ints{2}));
}

TEST_F(ListTest, InsertBeforeAtTheEndAppendsAndKeepsOrder) {
    List list = listOf({1});
    List::EditIter iter(list);
    // With one element a single step leads past the end, where InsertBefore has no node to go
    // before and adds at the tail. The iterator stays there, so 2, 3 and 4 follow in order.
    iter.Step();
    ASSERT_TRUE(iter.AtEnd());
    for (int v : {2, 3, 4})
        iter.InsertBefore(new Counted(v));
    EXPECT_EQ(valuesOf(list), (Ints{1, 2, 3, 4}));
    list.Append(new Counted(5)); // the tail moved with the inserts
    EXPECT_EQ(valuesOf(list), (Ints{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.Count(), 5);
}

TEST_F(ListTest, InsertBeforeTheCurrentNode) {
    List list = listOf({1, 4});
    List::EditIter iter(list);
    iter.Step();
    iter.InsertBefore(new Counted(2));
    iter.InsertBefore(new Counted(3));
    // The iterator stays on its node while others go in before it, so 3 lands between 2 and 4.
    EXPECT_EQ(static_cast<Counted*>(iter.Current())->value, 4);
    EXPECT_EQ(valuesOf(list), (Ints{1, 2, 3, 4}));
}

TEST_F(ListTest, RemoveAndReplaceKeepTheTail) {
    List list = listOf({1, 2, 3});
    List::EditIter iter(list);
    iter.Step();
    iter.Step();
    iter.Remove(true); // the last node
    EXPECT_TRUE(iter.AtEnd());
    // The tail must have moved back to 2, or 4 would be hung on the removed node.
    list.Append(new Counted(4));
    EXPECT_EQ(valuesOf(list), (Ints{1, 2, 4}));

    List::EditIter again(list);
    again.Step();
    again.Step();
    again.Replace(new Counted(5)); // the last node again
    list.Append(new Counted(6));
    EXPECT_EQ(valuesOf(list), (Ints{1, 2, 5, 6}));
    EXPECT_EQ(list.Count(), 4);
}

// With false, the element outlives its node and the caller has to delete it, which the last line
// does to bring the count to zero.
TEST_F(ListTest, RemoveWithoutDestroyHandsTheElementBack) {
    List list = listOf({1, 2});
    List::EditIter iter(list);
    ListData* kept = iter.Current();
    iter.Remove(false);
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(valuesOf(list), (Ints{2}));
    delete kept;
}

TEST_F(ListTest, EditingASharedListLeavesTheOtherHolder) {
    List list = listOf({1, 2});
    List copy(list);
    // Removing through this iterator must act on a representation of the copy's own, even though
    // both lists shared one when it was made.
    List::EditIter iter(copy);
    iter.Remove(true);
    EXPECT_EQ(valuesOf(list), (Ints{1, 2}));
    EXPECT_EQ(valuesOf(copy), (Ints{2}));
}

TEST_F(ListTest, MisuseWritesItsMessageAndThrows) {
    List empty;
    List::EditIter atEnd(empty);
    // An iterator without a list. InsertBefore is allowed at the end of a list, so only one like
    // this can provoke the insert message.
    List::EditIter unplaced;
    List::Iter reader(empty);
    struct Case {
        const char* message;
        std::function<void()> misuse;
    };
    const Case cases[] = {
        {"Error: Iterator is outside list\n", [&] { reader.Current(); }},
        {"Error: Iterator is outside list\n", [&] { atEnd.Current(); }},
        {"Error: Tried remove non-existing element\n", [&] { atEnd.Remove(true); }},
        {"Error: Tried insert before/after non-existing element\n",
         [&] { unplaced.InsertBefore(List::Nil()); }},
        {"Error: Tried replace non-existing element\n", [&] { atEnd.Replace(List::Nil()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Captured anew for each case, so that a message left from one cannot satisfy the next.
        testing::internal::CaptureStderr();
        EXPECT_THROW(c.misuse(), List::Error);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
}

TEST_F(ListTest, ReadIterationStaysPastTheEnd) {
    List list = listOf({1});
    List::Iter iter(list);
    EXPECT_FALSE(iter.AtEnd());
    iter.Step();
    // The first step passes the only element; the second must be harmless and not wrap round or
    // throw.
    iter.Step();
    EXPECT_TRUE(iter.AtEnd());
}

TEST(ListElements, KindsAndOwnership) {
    ListData plain;
    EXPECT_EQ(plain.Kind(), 'U');
    EXPECT_FALSE(plain.Owned());
    ValElem<String> value(String("v"));
    EXPECT_EQ(value.Kind(), 'U');
    EXPECT_TRUE(value.Owned());
    EXPECT_EQ(value.ValKind(), 'V');
    ListData* copy = value.Copy();
    EXPECT_EQ(std::string(static_cast<ValElem<String>*>(copy)->value.c_str()), "v");
    delete copy;
}

TEST(ValueSet, AsTextPutsTheSeparatorAfterEveryValue) {
    ValueSet<String> set;
    EXPECT_EQ(std::string(set.AsText().c_str()), "");
    set.Add("x");
    set.Add("y");
    // The separator follows the last value too, so the text ends in a blank, while an empty set
    // gives no separator at all.
    EXPECT_EQ(std::string(set.AsText().c_str()), "x y ");
    EXPECT_EQ(std::string(set.Separator().c_str()), " ");
}

TEST(ValueSet, SharesWithACopyAndCopiesOnWrite) {
    ValueSet<String> set;
    set.Add("a");
    ValueSet<String> copy(set);
    copy.Add("b");
    EXPECT_EQ(std::string(set.AsText().c_str()), "a ");
    EXPECT_EQ(std::string(copy.AsText().c_str()), "a b ");
    ValueSet<String>::Iter iter(copy);
    EXPECT_EQ(std::string(iter.Current().c_str()), "a");
    iter.Step();
    EXPECT_EQ(std::string(iter.Current().c_str()), "b");
}

} // namespace

namespace {

// Caches of what a list holds trust its stamp: every change must give a new one.
TEST_F(ListTest, EveryChangeGivesANewStampAndReadingNone) {
    List list;
    // The changes run one after another on this list and need a first node to work on. It grows to
    // 6, 0, 5, 1, 2 by InsertBefore, Replace turns the 6 into 7, Remove and TakeFirst drop the
    // first two, and Clear still finds three elements.
    list.Append(new Counted(1));
    const struct {
        const char* name;
        std::function<void(List&)> change;
    } changes[] = {
        {"Append", [](List& l) { l.Append(new Counted(2)); }},
        {"Prepend", [](List& l) { l.Prepend(new Counted(0)); }},
        {"InsertAfter", [](List& l) { l.InsertAfter(l.First(), new Counted(5)); }},
        {"InsertBefore", [](List& l) { List::EditIter(l).InsertBefore(new Counted(6)); }},
        {"Replace", [](List& l) { List::EditIter(l).Replace(new Counted(7)); }},
        {"Remove", [](List& l) { List::EditIter(l).Remove(true); }},
        {"TakeFirst", [](List& l) { l.TakeFirst(); }},
        {"Clear", [](List& l) { l.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const uint64_t before = list.Stamp();
        List::Iter(list).Step();
        // Making an editing iterator and stepping it is no change either; only an edit may alter
        // the stamp.
        List::EditIter unchanged(list);
        unchanged.Step();
        EXPECT_EQ(list.Stamp(), before);
        change(list);
        EXPECT_NE(list.Stamp(), before);
    }
    List other;
    // Stamps differ between lists too, even though both are empty here, so a cache cannot take one
    // list for another.
    EXPECT_NE(other.Stamp(), list.Stamp());
}

TEST_F(ListTest, InsertAfterPlacesTheElementAndKeepsAppending) {
    List list;
    // A null node means the front. The first call fills an empty list and the second puts 1 before
    // 2.
    list.InsertAfter(nullptr, new Counted(2));
    list.InsertAfter(nullptr, new Counted(1));
    // Inserting after the last node must move the tail, or the Append below would cut off the 3.
    list.InsertAfter(list.First()->next, new Counted(3));
    list.Append(new Counted(4));
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.Count(), 4);
}

} // namespace
