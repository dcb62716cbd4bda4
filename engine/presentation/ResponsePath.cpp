#include "engine/presentation/ResponsePath.h"

#include <cassert>
#include <cstring>
#include <ostream>

void ResponsePath::pushPlain(const char* key, const String& value) {
    lastMerged = nullptr;
    elements.Prepend(new PathElem(key, value));
}

void ResponsePath::pushMerged(const char* key, const String& numbers) {
    if (lastMerged && std::strcmp(key, lastKey) == 0) {
        lastMerged->value += " " + numbers;
        return;
    }
    lastKey = key;
    lastMerged = new PathElem(key, numbers);
    elements.Prepend(lastMerged);
}

void ResponsePath::push(const Hit& hit) {
    if (hit.merged)
        pushMerged(hit.key, hit.value);
    else
        pushPlain(hit.key, hit.value);
}

bool ResponsePath::rewrite(const char* key, const String& value) {
    for (List::Node* node = front(); node; node = node->next) {
        assert(dynamic_cast<PathElem*>(node->element) != nullptr);
        PathElem& element = *static_cast<PathElem*>(node->element);
        if (std::strcmp(element.key, key) == 0) {
            element.value = value;
            return true;
        }
    }
    return false;
}

void ResponsePath::clear() {
    elements.Clear();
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
