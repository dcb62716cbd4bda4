/*
 * A singly linked list with copy on write: handles count themselves as holders of a shared Rep,
 * and the last one to leave destroys it. A change first makes the Rep the handle's own, then
 * relinks nodes, keeps tail and count in step and takes a new stamp. The editing iterator works
 * through the link that leads to its current node, so it needs no pointer to the node before.
 * Counts and stamps are plain integers without locking, so lists must not be used from several
 * threads at once.
 */
#include "List.h"

#include <iostream>

namespace {

// Stamps for representations: every new one and every change takes the next.
uint64_t lastStamp = 0;

} // namespace

uint64_t nextStamp() {
    return ++lastStamp;
}

// The tail link makes Append constant-time; count makes Count constant-time; the stamp tells
// a change from the last one seen.
struct List::Rep {
    Node* first = nullptr;
    // The link that the next appended node goes into: &first while the list is empty, otherwise
    // the last node's next.
    Node** tail = &first;
    int count = 0;
    ListData* nil = List::Nil();
    // The handle that makes the Rep is its first holder.
    int holders = 1;
    uint64_t stamp = nextStamp();

    void changed() { stamp = nextStamp(); }

    void append(ListData* element) {
        Node* node = new Node(nullptr, element);
        *tail = node;
        tail = &node->next;
        ++count;
        changed();
    }

    void clear() {
        changed();
        while (first) {
            Node* node = first;
            first = node->next;
            destroyElement(node->element);
            delete node;
        }
        // tail still points into the last deleted node here.
        tail = &first;
        count = 0;
    }

    static void destroyElement(ListData* element) {
        if (element->Owned())
            delete element;
    }
};

namespace {

const char* messageOf(List::Error::Fault fault) {
    switch (fault) {
    case List::Error::OutsideList:
        return "Error: Iterator is outside list";
    case List::Error::RemoveMissing:
        return "Error: Tried remove non-existing element";
    case List::Error::InsertMissing:
        return "Error: Tried insert before/after non-existing element";
    case List::Error::ReplaceMissing:
        return "Error: Tried replace non-existing element";
    }
    return "";
}

} // namespace

List::Error::Error(Fault fault) {
    std::cerr << messageOf(fault) << std::endl;
}

// Never destroyed: a list that dies while the program exits, after the statics made later
// than its owner, still releases through it.
ListData* List::Nil() {
    static ListData* const nil = new ListData;
    return nil;
}

List::List() : rep(new Rep) {}

List::List(const List& other) : rep(other.rep) {
    ++rep->holders;
}

List& List::operator=(const List& other) {
    // Without this test, a sole holder assigned to itself would free the Rep it is about to take.
    if (rep == other.rep)
        return *this;
    release();
    rep = other.rep;
    ++rep->holders;
    return *this;
}

List::~List() {
    release();
}

void List::release() {
    if (--rep->holders > 0)
        return;
    rep->clear();
    Rep::destroyElement(rep->nil);
    delete rep;
}

// The other holders keep the old Rep and its nodes, so a Node pointer taken from this handle
// before the call does not belong to the new one. Owned elements are copied; the rest are shared
// by both lists.
void List::Unique() {
    if (rep->holders == 1)
        return;
    Rep* old = rep;
    --old->holders;
    rep = new Rep;
    for (Node* node = old->first; node; node = node->next) {
        ListData* element = node->element;
        rep->append(element->Owned() ? element->Copy() : element);
    }
}

void List::Append(ListData* element) {
    Unique();
    rep->append(element);
}

void List::Prepend(ListData* element) {
    Unique();
    rep->first = new Node(rep->first, element);
    // Only the first node of an empty list moves tail; otherwise the last node stays the same.
    if (rep->count++ == 0)
        rep->tail = &rep->first->next;
    rep->changed();
}

void List::Clear() {
    // Calling Unique here would copy each owned element only to destroy the copy.
    if (rep->holders > 1) {
        release(); // the other holders keep their elements
        rep = new Rep;
        return;
    }
    rep->clear();
}

ListData* List::TakeFirst() {
    Unique();
    Node* node = rep->first;
    if (!node)
        return rep->nil;
    rep->first = node->next;
    // When the last node goes, tail must leave it before it is deleted.
    if (--rep->count == 0)
        rep->tail = &rep->first;
    rep->changed();
    ListData* element = node->element;
    delete node;
    if (!element->Owned())
        return element;
    delete element;
    return rep->nil;
}

int List::Count() const {
    return rep->count;
}

List::Node* List::First() const {
    return rep->first;
}

int List::Holders() const {
    return rep->holders;
}

uint64_t List::Stamp() const {
    return rep->stamp;
}

// Unlike Append, this does not call Unique: a new Rep would not contain the caller's node.
List::Node* List::InsertAfter(Node* node, ListData* element) {
    assert(rep->holders == 1);
    Node** link = node ? &node->next : &rep->first;
    *link = new Node(*link, element);
    // Holds when the new node became the last, also in an empty list, where both are &first.
    if (rep->tail == link)
        rep->tail = &(*link)->next;
    ++rep->count;
    rep->changed();
    return *link;
}

ListData* List::Iter::Current() const {
    if (!node)
        throw Error(Error::OutsideList);
    return node->element;
}

void List::Iter::Step() {
    if (node)
        node = node->next;
}

// The iterator does not count as a holder. The list must outlive it, and if the list is copied
// meanwhile, later edits show in the copy too.
List::EditIter::EditIter(List& list) {
    list.Unique();
    rep = list.rep;
    cur = rep->first;
    link = &rep->first;
}

ListData* List::EditIter::Current() const {
    if (!cur)
        throw Error(Error::OutsideList);
    return cur->element;
}

// At the end link stays on the last node's next, so InsertBefore can still append there.
void List::EditIter::Step() {
    if (!cur)
        return;
    link = &cur->next;
    cur = cur->next;
}

List::Node* List::EditIter::InsertBefore(ListData* element) {
    if (!link)
        throw Error(Error::InsertMissing);
    Node* node = new Node(cur, element);
    *link = node;
    // Moving link behind the new node keeps order: inserting a, then b, before c gives a, b, c.
    link = &node->next;
    if (!cur)
        rep->tail = link;
    ++rep->count;
    rep->changed();
    return node;
}

// link stays where it is and now leads to the next node, so a loop that removes must not also
// Step.
void List::EditIter::Remove(bool destroy) {
    if (!cur)
        throw Error(Error::RemoveMissing);
    Node* gone = cur;
    cur = gone->next;
    *link = cur;
    if (!cur)
        rep->tail = link;
    --rep->count;
    rep->changed();
    if (destroy)
        Rep::destroyElement(gone->element);
    delete gone;
}

void List::EditIter::Replace(ListData* element) {
    if (!cur)
        throw Error(Error::ReplaceMissing);
    Node* node = new Node(cur->next, element);
    *link = node;
    // Replacing the last node would leave tail inside the one deleted below.
    if (!node->next)
        rep->tail = &node->next;
    rep->changed();
    Rep::destroyElement(cur->element);
    delete cur;
    cur = node;
}
