#pragma once

#include "core/List.h"
#include "core/String.h"

#include <iosfwd>

// One element of the response path: a key that says what it is ("link", "array", "*", ...),
// one of the system's own words given as a literal, and the value the client reads.
class PathElem : public ListData {
public:
    PathElem(const char* key, const String& value) : key(key), value(value) {}
    char Kind() const override { return 'P'; }
    bool Owned() const override { return true; }
    ListData* Copy() const override { return new PathElem(key, value); }

    const char* key;
    String value;
};

// What a hit on a primitive puts on the response path: its keyword and value, as an element
// of its own, or merged, for the numbers of the parts that were hit, into the element of the
// same key merged just before.
struct Hit {
    const char* key;
    String value;
    bool merged = false;
};

// The response path, front first. Keys are the system's own words, given as literals. Elements are
// pushed at the front while a walk returns upward, so the finished path reads from the root down to
// the hit item and then "end".
class ResponsePath {
public:
    // Pushes a new element and ends any merging.
    void pushPlain(const char* key, const String& value);
    // Pushes the hit: plainly, or merged, when its numbers (in decimal, separated by blanks)
    // are appended to the last merged value if the key equals the last merged key, and
    // otherwise start a new element that later merges extend.
    void push(const Hit& hit);
    // Replaces, in place, the value of the element nearest the front with that key; false
    // when there is none.
    bool rewrite(const char* key, const String& value);
    void clear();
    // "key: value" per element, front first.
    void dump(std::ostream& out) const;

    List::Node* front() const { return elements.First(); }
    static const PathElem& elementOf(const List::Node* node);

private:
    void pushMerged(const char* key, const String& numbers);

    List elements;
    // The key and element of the last merged push; lastKey counts only while lastMerged is
    // set, which a plain push and clearing end.
    const char* lastKey = nullptr;
    PathElem* lastMerged = nullptr;
};
