#pragma once

#include "core/List.h"
#include "core/String.h"
#include "engine/EngineLog.h"

#include <cassert>

// The walk state handed to present; the presentation defines it.
class PresentState;

// Base of every item of a subpicture. An item's key number is the number of its keyword;
// the plain SubItem has key number 0, which marks "no item" (nullItem).
class SubItem : public ListData {
public:
    ~SubItem() override = default;
    // Items are listed by their owner (SubPic::Print), not on their own.
    void Print() const override {}
    char Kind() const override { return 'I'; }
    // The item list destroys the items it holds.
    bool Owned() const override { return true; }
    ListData* Copy() const override { return clone(); }

    // The keyword of the item's class.
    virtual String keyword() const;
    // The keyword's number; 0 for the plain SubItem.
    virtual int keyNumber() const;
    // The value as it would follow the keyword in a statement.
    virtual String valueText() const;
    // Applies the item in a walk of the picture. For a parameter true ends the walk of its
    // subpicture; for a primitive true means the pick hit it. The plain item does nothing.
    virtual bool present(PresentState& state);
    // A new item of the same class and value, owned by the caller.
    virtual SubItem* clone() const;
    // Takes the value of other, an item of the same class; only parameters have a value to
    // take.
    virtual SubItem& assign(const SubItem& other);

protected:
    // The trace line of an item's destruction. Called from the destructor of the item's
    // class, where keyword() is that class's keyword.
    void traceDestroyed() const {
        if (traceOn)
            writeDestroyed(keyword());
    }

private:
    static void writeDestroyed(const String& keyword);
};

// Stands for "no item": look-ups answer it instead of a null pointer. Never in a list.
extern SubItem nullItem;

// The elements of an item list are items.
inline SubItem& asItem(ListData* element) {
    assert(dynamic_cast<SubItem*>(element) != nullptr);
    return *static_cast<SubItem*>(element);
}
