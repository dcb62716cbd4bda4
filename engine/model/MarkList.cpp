#include "engine/model/MarkList.h"

#include <string>
#include <utility>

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

namespace {

bool loose(const std::vector<COLmark>& marks) {
    return marks.capacity() - marks.size() > marks.size() / 8;
}

} // namespace

MarkList::MarkList(std::vector<COLmark>&& written)
    : marks(std::make_shared<std::vector<COLmark>>(std::move(written))) {
    if (loose(*marks))
        *this = fitted();
}

MarkList MarkList::fitted() const {
    if (!marks || !loose(*marks))
        return *this;
    MarkList exact;
    exact.marks = std::make_shared<std::vector<COLmark>>(marks->begin(), marks->end());
    return exact;
}
