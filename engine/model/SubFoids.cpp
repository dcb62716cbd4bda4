/*
 * Writes the items met on a walk to the target's results as text, and ends the walk early once the
 * target refuses an answer.
 */
#include "engine/model/SubFoids.h"

#include "engine/EngineLog.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/SubContext.h"

#include <ostream>

void subFoid1::onStart() {
    target.space.textForm = TextForm::statement;
}

bool subFoid1::onItem(const SubItem& item) {
    if (item.keyNumber() != key)
        return true;
    found = true;
    return target.answer(item.valueText(TextForm::statement));
}

void subFoid1::onFinish() {
    // An item whose answer was refused has still set found, so no "nil" follows a cut answer.
    if (!found)
        target.answer("nil");
}

void subFoid2::onStart() {
    if (target.answer("Subpicture ---"))
        engineLog() << "Subpicture ---\n";
    target.space.textForm = TextForm::print;
}

bool subFoid2::onItem(const SubItem& item) {
    const String line = "..." + item.keyword() + " " + item.valueText(TextForm::print);
    if (!target.answer(line))
        return false;
    engineLog() << line << '\n';
    return true;
}
