/*
 * Holds what item classes share: keyword lookup by number, a default assign and the destruction
 * trace.
 */
#include "engine/model/SubItem.h"

#include "engine/model/ItemKinds.h"

#include <ostream>

String SubItem::keyword() const {
    return keywordOf(keyNumber());
}

void SubItem::assign(const SubItem&) {}

void SubItem::writeDestroyed(const String& keyword) {
    engineLog() << "...Item destroyed: " << keyword << std::endl;
}
