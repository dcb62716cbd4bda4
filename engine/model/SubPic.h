#pragma once

#include "core/List.h"
#include "core/String.h"
#include "engine/model/Functoid.h"
#include "engine/model/Par.h"
#include "engine/model/Prim.h"
#include "engine/model/SubItem.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <unordered_set>

// A named subpicture: its own list of items, which it owns and never shares. The items
// stand in this order: parameters by ascending key number, at most one each; then links,
// oldest first, never two to one target; then every other primitive, oldest first.
// Its name is the value of its name parameter, which is then the first item.
class SubPic : public ListData, public List {
public:
    class SubData;

    SubPic() = default;
    SubPic(const SubPic&) = delete;
    SubPic& operator=(const SubPic&) = delete;
    ~SubPic() override;

    // Writes the items to the engine log, one line each, in print form.
    void Print() const override;
    char Kind() const override { return 'S'; }
    bool Owned() const override { return true; }
    // A new subpicture with clones of every item, the name included.
    ListData* Copy() const override;

    // The name parameter's value; empty when there is none. Valid while the name stays.
    const String& name() const;
    // The parameter of number n, which must be a parameter number, made with its default
    // value when missing.
    SubItem& param(int n);
    // The parameter of class P (for example ColourPar), made when missing.
    template <typename P>
    P& param() {
        return static_cast<P&>(param(P::number));
    }
    // A link to target after the existing links, unless there is one already.
    void addLink(SubPic* target);
    // The i-th item (from 0) of number n; null when there is none.
    const SubItem* item(int n, int i) const;
    // Takes a primitive other than a link after the other primitives.
    void append(std::unique_ptr<SubItem> primitive);
    void removeItems(int n);
    // Removes every link to target.
    void unlink(SubPic* target);
    // Removes every item but keeps the name.
    void clear();
    // Copies the items of number n (every kind for 0) of source as they stand now, except
    // its name: parameters are assigned, links added once, other primitives cloned.
    void copyItems(SubPic* source, int n);
    // What copyItems(source, n) would take from source, and how many items it would add
    // here: a parameter or a link this subpicture holds already adds none.
    struct CopyCount {
        int copied = 0;
        int added = 0;
    };
    CopyCount countCopy(const SubPic& source, int n) const;
    // Differs from every earlier answer once an item was added, removed or changed.
    uint64_t revision() const;
    // Runs f over the items in order.
    void walk(Functoid<const SubItem>& f) const;
    // How the statement a save writes for a subpicture is read back.
    struct Reading {
        // What the reader holds under the statement's first word before it, which the
        // statement turns into this subpicture (a cleared picture's root); null when the
        // statement makes it.
        const SubPic* start = nullptr;
        // The name the picture's root has while the statement is read.
        String rootName;
    };
    // Writes the subpicture as one statement that makes it again, each item on a line that
    // the decoder reads whole. When an item cannot be written so, writes nothing and answers
    // why; otherwise answers the empty text.
    String save(std::ostream& out, const Reading& reading) const;

private:
    void writeStatement(std::ostream& out, const Reading& reading) const;
    // Whether a copy of the items of number n takes item.
    static bool copies(const SubItem& item, int n);
    void copyItem(const SubItem& item, int n);
    void indexLinks();

    // Where addLink puts the next link (after this node; none: first) and the targets of the
    // links and parameters before it (a parameter's is null), while the items keep stamp.
    struct LinkPlace {
        uint64_t stamp = 0;
        Node* last = nullptr;
        std::unordered_set<const SubPic*> targets;
    };
    LinkPlace links;
};

// A path element of the loop test: a subpicture it does not own.
class SubPic::SubData : public ListData {
public:
    explicit SubData(SubPic* pic) : pic(pic) {}
    char Kind() const override { return 's'; }
    bool Owned() const override { return true; }
    ListData* Copy() const override { return new SubData(pic); }

    SubPic* pic;
};

// The target of a link item; null for every other item.
SubPic* linkTarget(const SubItem& item);

// The elements of the picture space's list are subpictures.
inline SubPic* asSubPic(ListData* element) {
    assert(dynamic_cast<SubPic*>(element) != nullptr);
    return static_cast<SubPic*>(element);
}
