#pragma once

#include "core/List.h"
#include "core/String.h"
#include "engine/EngineLog.h"
#include "engine/model/TextForm.h"

#include <cassert>
#include <cstdint>
#include <memory>

// Base of every item of a subpicture. An item's key number is the number of its keyword;
// what a kind of item is and how it draws are described per key number (ItemKinds.h, and the
// presentation's table of presenters).
class SubItem : public ListData {
public:
    SubItem() = default;
    // A copy is another item, with a stamp of its own.
    SubItem(const SubItem&) : ListData() {}
    SubItem& operator=(const SubItem&) = delete;
    ~SubItem() override = default;
    // Items are listed by their owner (SubPic::Print), not on their own.
    void Print() const override {}
    char Kind() const override { return 'I'; }
    // The item list destroys the items it holds.
    bool Owned() const override { return true; }
    ListData* Copy() const override { return clone().release(); }

    // The keyword of the item's kind.
    String keyword() const;
    // The keyword's number.
    virtual int keyNumber() const = 0;
    // The value as it would follow the keyword in a statement, in the given form.
    virtual String valueText(TextForm form) const = 0;
    // A new item of the same class and value.
    virtual std::unique_ptr<SubItem> clone() const = 0;
    // Takes the value of other, an item of the same class; only parameters have a value to
    // take.
    virtual void assign(const SubItem& other);
    // Differs from every other item's stamp, and from its own earlier ones once its value
    // changed: what was shown of an item is known by it.
    uint64_t stamp() const { return stamped; }

protected:
    // The value changed.
    void renew() { stamped = nextStamp(); }
    // The trace line of an item's destruction. Called from the destructor of the item's
    // class, where keyNumber() is that class's number.
    void traceDestroyed() const {
        if (traceOn)
            writeDestroyed(keyword());
    }

private:
    static void writeDestroyed(const String& keyword);

    uint64_t stamped = nextStamp();
};

// The elements of an item list are items.
inline const SubItem& asItem(const ListData* element) {
    assert(dynamic_cast<const SubItem*>(element) != nullptr);
    return *static_cast<const SubItem*>(element);
}

inline SubItem& asItem(ListData* element) {
    assert(dynamic_cast<SubItem*>(element) != nullptr);
    return *static_cast<SubItem*>(element);
}
