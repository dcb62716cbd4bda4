#pragma once

#include "core/List.h"
#include "core/String.h"

// A queue of texts (requests or results) with the outcome of the run that filled it.
class ResQ : public ValueSet<String> {
public:
    bool ok = true;
};
