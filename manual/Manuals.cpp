/*
 * Gathers the addresses of the three manuals in one list.
 */
#include "manual/Manuals.h"

std::vector<const Manual*> everyManual() {
    return {&korviManual(), &tomeoPackManual(), &korviClientManual()};
}
