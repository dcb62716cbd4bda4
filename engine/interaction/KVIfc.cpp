/*
 * Gives the engine's log to SetLog on construction and writes the client's texts there.
 */
#include "korvi/KVIfc.h"

#include "engine/EngineLog.h"
#include "korvi/Tomeo.h"

KVIfc::KVIfc() {
    SetLog(engineLog());
    engineLog() << "Korvi interface created\n";
}

KVIfc::~KVIfc() = default;

void KVIfc::Log(const String& text) {
    engineLog() << text << std::endl;
}
