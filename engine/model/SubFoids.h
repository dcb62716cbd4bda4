#pragma once

#include "engine/model/Functoid.h"
#include "engine/model/SubItem.h"

class SubContext;

// The query walk: the value text of every item of one key number goes to the target's
// result queue, one entry each in list order, or "nil" when there is none. Plain form.
class subFoid1 : public Functoid<const SubItem> {
public:
    subFoid1(SubContext& target, int key) : target(target), key(key) {}

    bool onItem(const SubItem& item) override;
    void onStart() override;
    void onFinish() override;

private:
    SubContext& target;
    int key;
    bool found = false;
};

// The print walk: a heading and one line per item, "..." keyword and value, to the
// target's result queue and the engine log. Print form.
class subFoid2 : public Functoid<const SubItem> {
public:
    explicit subFoid2(SubContext& target) : target(target) {}

    bool onItem(const SubItem& item) override;
    void onStart() override;

private:
    SubContext& target;
};
