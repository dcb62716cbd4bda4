/*
 * Helpers for the model tests: they turn engine strings, item lists and value sets into forms that
 * are short to write and compare. The functions are inline so that several test files can include
 * them without duplicate definitions.
 */
#pragma once

#include "core/String.h"
#include "engine/model/SubPic.h"

#include <initializer_list>
#include <string>
#include <vector>

inline std::string str(const String& s) {
    return s.c_str();
}

// The key numbers of a subpicture's items in list order.
inline std::vector<int> keysOf(const SubPic& pic) {
    std::vector<int> keys;
    for (ListData* element : pic)
        keys.push_back(asItem(element).keyNumber());
    return keys;
}

inline ValueSet<String> words(std::initializer_list<const char*> texts) {
    ValueSet<String> set;
    for (const char* text : texts)
        set.Add(text);
    return set;
}

inline ValueSet<VXXF> points(std::initializer_list<VXXF> vertices) {
    ValueSet<VXXF> set;
    for (const VXXF& v : vertices)
        set.Add(v);
    return set;
}
