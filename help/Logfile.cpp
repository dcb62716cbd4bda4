/*
 * Holds the stream pointer that the help module logs through, and lets SetLog redirect it.
 */
#include "korvi/Tomeo.h"

namespace {
std::ofstream unopened;
}

Logfile logg{&unopened};

void SetLog(std::ofstream& stream) {
    logg.stream = &stream;
}
