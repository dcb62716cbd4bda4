#pragma once

#include "core/String.h"
#include "engine/model/KeyNumbers.h"

#include <memory>

class PictureSpace;
class SubItem;

enum class ItemRole { none, parameter, link, primitive };

// What a kind of item is, one row per key number: its role, and what the walks
// of the picture need to know of it. How it is read and how it draws are the language's and
// the presentation's own tables, each also one row per key number.
struct ItemKind {
    int key;
    ItemRole role;
    // A new parameter of the kind with its default value; null for the other roles.
    SubItem* (*makeParameter)();
    // The elements a walk meets in such an item (a text's characters, a figure's points);
    // null for the kinds that weigh 1.
    double (*weight)(const SubItem& item, const PictureSpace& space);
    // A hit on it can start a drag of its subpicture.
    bool draggable;
    // Drawn again in exclusive-or mode it erases itself, so the drag's moving image shows it.
    bool redrawnWhileDragged;
};

// The row of key number n; the row of 0, which names nothing, for numbers outside the table.
const ItemKind& itemKind(int n);
// The keyword of key number n; the empty text outside the table.
String keywordOf(int n);
bool isParameterNumber(int n);
// A new parameter of number n with its default value; null when n has no parameter.
std::unique_ptr<SubItem> newParam(int n);
// What an item costs a walk of the picture, in elements; at least 1.
double weightOf(const SubItem& item, const PictureSpace& space);
