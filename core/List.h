#pragma once

#include "SmallBlocks.h"
#include "String.h"

#include <cassert>
#include <cstdint>
#include <string>

// A stamp that nothing had before, larger than every earlier one: lists take one at each
// change, and so may what their elements hold.
uint64_t nextStamp();

// Base of every list element. An owned element belongs to the list that holds it: the list
// destroys it when it leaves and copies it when the list's representation is duplicated.
class ListData {
public:
    virtual ~ListData() = default;
    // A readable dump of the element for the engine log.
    virtual void Print() const {}
    // One letter naming the element class.
    virtual char Kind() const { return 'U'; }
    virtual bool Owned() const { return false; }
    // A new element of the same class with an equal value, owned by the caller.
    virtual ListData* Copy() const { return new ListData; }
};

// A handle on a shared, counted, singly linked list of elements. Copies share the
// representation; a handle makes it its own (copy on write) before it changes it.
class List {
public:
    struct Node : SmallBlockAllocated {
        Node(Node* next, ListData* element) : next(next), element(element) {}
        Node* next;
        ListData* element;
    };
    class Error;
    class Iter;
    class EditIter;

    List();
    List(const List& other);
    List& operator=(const List& other);
    ~List();

    // Makes the representation this handle's own before a change.
    void Unique();
    // The list takes the element.
    void Append(ListData* element);
    void Prepend(ListData* element);
    // Removes every node; owned elements are destroyed.
    void Clear();
    // Removes the first node. Answers its element unless that is owned (then destroyed);
    // answers the nil element for an owned element and for an empty list.
    ListData* TakeFirst();
    int Count() const;
    Node* First() const;
    // Handles that share this representation.
    int Holders() const;
    // Differs from every earlier answer once the list has changed, for any list: a cache of
    // what a list holds is valid while its stamp stays.
    uint64_t Stamp() const;
    // Links a new node holding element after node, or first for none; node is one of this
    // list's, which nobody shares.
    Node* InsertAfter(Node* node, ListData* element);
    // The element that stands for "no element"; shared and never owned.
    static ListData* Nil();

    class ConstIterator;
    ConstIterator begin() const;
    ConstIterator end() const;

private:
    struct Rep;
    Rep* rep;

    void release();
    friend class EditIter;
};

// List misuse: constructing one writes its message to the standard error stream.
class List::Error {
public:
    enum Fault { OutsideList, RemoveMissing, InsertMissing, ReplaceMissing };
    explicit Error(Fault fault);
};

// Read iteration from the first node.
class List::Iter {
public:
    explicit Iter(const List& list) : node(list.First()) {}
    ListData* Current() const;
    void Step();
    bool AtEnd() const { return node == nullptr; }

protected:
    Node* node;
};

// Editing iteration. Making one makes the list's representation its own.
class List::EditIter {
public:
    // An iterator placed in no list: every edit is refused.
    EditIter() = default;
    explicit EditIter(List& list);
    ListData* Current() const;
    void Step();
    bool AtEnd() const { return cur == nullptr; }
    // Links a new node in front of the current one (at the end when there is none); the
    // current node stays, so repeated inserts keep their order.
    Node* InsertBefore(ListData* element);
    // Unlinks the current node; the next one becomes current. With destroy false an owned
    // element survives for the caller.
    void Remove(bool destroy);
    // A new node takes the current node's place and becomes current.
    void Replace(ListData* element);

private:
    List::Rep* rep = nullptr;
    Node* cur = nullptr;
    Node** link = nullptr;
};

// Range-for over the elements of a list.
class List::ConstIterator {
public:
    explicit ConstIterator(Node* start) : node(start) {}
    ListData* operator*() const { return node->element; }
    ConstIterator& operator++() {
        node = node->next;
        return *this;
    }
    bool operator!=(const ConstIterator& other) const { return node != other.node; }

private:
    Node* node;
};

inline List::ConstIterator List::begin() const {
    return ConstIterator(First());
}

inline List::ConstIterator List::end() const {
    return ConstIterator(nullptr);
}

// An element holding one value.
template <typename T>
class ValElem : public ListData, public SmallBlockAllocated {
public:
    explicit ValElem(const T& v) : value(v) {}
    bool Owned() const override { return true; }
    ListData* Copy() const override { return new ValElem<T>(value); }
    virtual char ValKind() const { return 'V'; }

    T value;
};

// A list whose elements each hold one value of type T. T's text form is textOf(const T&).
template <typename T>
class ValueSet : public List {
public:
    class Iter;
    class ConstIterator;

    ValueSet() = default;
    // Shares the other list's representation.
    ValueSet(const List& other) : List(other) {}

    void Add(const T& value) { Append(new ValElem<T>(value)); }
    // Each value's text form followed by Separator(), the last one included.
    String AsText() const;
    String Separator() const { return " "; }

    ConstIterator begin() const;
    ConstIterator end() const;

    static const T& valueOf(ListData* element) {
        assert(dynamic_cast<ValElem<T>*>(element) != nullptr);
        return static_cast<ValElem<T>*>(element)->value;
    }
};

// Value iteration: Current gives the value held by the current element.
template <typename T>
class ValueSet<T>::Iter : public List::Iter {
public:
    explicit Iter(const ValueSet<T>& set) : List::Iter(set) {}
    const T& Current() const { return valueOf(List::Iter::Current()); }
};

template <typename T>
class ValueSet<T>::ConstIterator {
public:
    explicit ConstIterator(List::Node* start) : node(start) {}
    const T& operator*() const { return valueOf(node->element); }
    ConstIterator& operator++() {
        node = node->next;
        return *this;
    }
    bool operator!=(const ConstIterator& other) const { return node != other.node; }

private:
    List::Node* node;
};

template <typename T>
typename ValueSet<T>::ConstIterator ValueSet<T>::begin() const {
    return ConstIterator(First());
}

template <typename T>
typename ValueSet<T>::ConstIterator ValueSet<T>::end() const {
    return ConstIterator(nullptr);
}

// Equal when they hold equal values in the same order.
template <typename T>
bool operator==(const ValueSet<T>& a, const ValueSet<T>& b) {
    if (a.Count() != b.Count())
        return false;
    auto other = b.begin();
    for (const T& value : a) {
        if (!(value == *other))
            return false;
        ++other;
    }
    return true;
}

template <typename T>
String ValueSet<T>::AsText() const {
    const String separator = Separator();
    std::string text;
    for (const T& value : *this) {
        text += textOf(value).c_str();
        text += separator.c_str();
    }
    return String(text.c_str());
}
