#pragma once

#include "core/String.h"

#include <cstddef>
#include <iosfwd>
#include <vector>

// One element of the response path: a key that says what it is ("link", "array", "*", ...),
// one of the system's own words given as a literal, and the value the client reads.
struct PathElem {
    PathElem(const char* key, const String& value) : key(key), value(value) {}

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
// the hit item and then "end". A pick makes a path and the client reads it at once, click after
// click: the elements are kept in one array that clearing keeps for the next path.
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

    std::size_t size() const { return elements.size(); }
    // Element n from the front.
    const PathElem& operator[](std::size_t n) const { return elements[elements.size() - 1 - n]; }

private:
    // The front of the path last.
    std::vector<PathElem> elements;
    // The last push was merged, into the last element, which later merges of its key extend.
    bool merging = false;
};
