/*
 * Builds a path of key and value elements, newest first, in which consecutive merged pushes of one
 * key share an element; lastKey and lastMerged carry that run between calls.
 */
#include "engine/model/ResponsePath.h"

#include <cassert>
#include <ostream>

void ResponsePath::pushPlain(const String& key, const String& value) {
    // Ends the run, so a later pushMerged starts a new element even for the same key.
    lastKey = "";
    lastMerged = nullptr;
    elements.Prepend(new PathElem(key, value));
}

void ResponsePath::pushMerged(const String& key, int number) {
    if (lastMerged && key == lastKey) {
        // Pushing 3, then 5, under one key leaves "3 5".
        lastMerged->value += " " + String(number);
        return;
    }
    lastKey = key;
    lastMerged = new PathElem(key, String(number));
    elements.Prepend(lastMerged);
}

void ResponsePath::clear() {
    elements.Clear();
    lastKey = "";
    lastMerged = nullptr;
}

void ResponsePath::dump(std::ostream& out) const {
    for (const List::Node* node = front(); node; node = node->next)
        out << elementOf(node).key << ": " << elementOf(node).value << std::endl;
}

const PathElem& ResponsePath::elementOf(const List::Node* node) {
    assert(dynamic_cast<const PathElem*>(node->element) != nullptr);
    return *static_cast<const PathElem*>(node->element);
}
