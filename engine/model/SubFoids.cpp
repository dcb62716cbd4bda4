#include "engine/model/SubFoids.h"

#include "engine/EngineLog.h"
#include "engine/model/PrintForm.h"
#include "engine/model/SubContext.h"

#include <ostream>

void subFoid1::onStart() {
    printForm = false;
}

bool subFoid1::onItem(SubItem& item) {
    if (item.keyNumber() != key)
        return true;
    found = true;
    return target.answer(item.valueText());
}

void subFoid1::onFinish() {
    if (!found)
        target.answer("nil");
}

void subFoid2::onStart() {
    if (target.answer("Subpicture ---"))
        engineLog() << "Subpicture ---\n";
    printForm = true;
}

bool subFoid2::onItem(SubItem& item) {
    const String line = "..." + item.keyword() + " " + item.valueText();
    if (!target.answer(line))
        return false;
    engineLog() << line << std::endl;
    return true;
}
