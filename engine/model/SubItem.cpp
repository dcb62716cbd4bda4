#include "engine/model/SubItem.h"

#include <ostream>

SubItem nullItem;

String SubItem::keyword() const {
    return "undefined";
}

int SubItem::keyNumber() const {
    return 0;
}

String SubItem::valueText() const {
    return String();
}

bool SubItem::present(PresentState&) {
    return false;
}

SubItem* SubItem::clone() const {
    return new SubItem;
}

SubItem& SubItem::assign(const SubItem&) {
    return *this;
}

void SubItem::writeDestroyed(const String& keyword) {
    engineLog() << "...Item destroyed: " << keyword << std::endl;
}
