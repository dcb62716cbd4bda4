/*
 * Grows the path at the back of the vector, so reading it front first means going backwards. The
 * merging flag tells whether the last element may still take numbers; a plain push or clear ends
 * that.
 */
#include "engine/presentation/ResponsePath.h"

#include <cstring>
#include <ostream>

void ResponsePath::pushPlain(const char* key, const String& value) {
    merging = false;
    elements.emplace_back(key, value);
}

void ResponsePath::push(const Hit& hit) {
    if (!hit.merged)
        return pushPlain(hit.key, hit.value);
    // While merging is set there is a last element, since clear resets both. Merged values 3 and 5
    // under one key become "3 5".
    if (merging && std::strcmp(hit.key, elements.back().key) == 0) {
        elements.back().value += " " + hit.value;
        return;
    }
    elements.emplace_back(hit.key, hit.value);
    merging = true;
}

bool ResponsePath::rewrite(const char* key, const String& value) {
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        if (std::strcmp(element->key, key) == 0) {
            element->value = value;
            return true;
        }
    return false;
}

void ResponsePath::clear() {
    elements.clear();
    merging = false;
}

void ResponsePath::dump(std::ostream& out) const {
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        out << element->key << ": " << element->value << std::endl;
}
