/*
 * Keeps marks in a shared vector that Add copies first when another list holds it too.
 */
#include "engine/model/MarkList.h"

#include <string>

void MarkList::Add(const COLmark& mark) {
    if (!marks)
        marks = std::make_shared<std::vector<COLmark>>();
    else if (marks.use_count() > 1)
        marks = std::make_shared<std::vector<COLmark>>(*marks);
    marks->push_back(mark);
}

String MarkList::AsText() const {
    std::string text;
    for (const COLmark& mark : *this)
        text += (textOf(mark) + " ").c_str();
    return text.c_str();
}

MarkList MarkList::fitted() const {
    // Without spare capacity the result shares this list's storage; otherwise the marks are
    // copied.
    if (!marks || marks->capacity() == marks->size())
        return *this;
    MarkList exact;
    exact.marks = std::make_shared<std::vector<COLmark>>(marks->begin(), marks->end());
    return exact;
}
