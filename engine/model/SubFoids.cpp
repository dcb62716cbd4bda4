#include "engine/model/SubFoids.h"

#include "engine/EngineLog.h"
#include "engine/model/PrintForm.h"
#include "engine/model/ResQ.h"
#include "engine/model/SubContext.h"

#include <ostream>

void subFoid1::onStart() {
    printForm = false;
}

bool subFoid1::onItem(SubItem& item) {
    if (item.keyNumber() == key) {
        found = true;
        target.results->Add(item.valueText());
    }
    return true;
}

void subFoid1::onFinish() {
    if (!found)
        target.results->Add("nil");
}

void subFoid2::onStart() {
    target.results->Add("Subpicture ---");
    engineLog() << "Subpicture ---\n";
    printForm = true;
}

bool subFoid2::onItem(SubItem& item) {
    const String line = "..." + item.keyword() + " " + item.valueText();
    target.results->Add(line);
    engineLog() << line << std::endl;
    return true;
}
