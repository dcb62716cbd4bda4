#pragma once

#include "core/String.h"
#include "korvi/korvi_export.h"

class PictureSpace;

// The interface of the Korvi engine: a client hands it statements of the picture language
// and reads back results and response paths.
class KORVI_EXPORT KVIfc {
public:
    KVIfc();
    ~KVIfc();
    KVIfc(const KVIfc&) = delete;
    KVIfc& operator=(const KVIfc&) = delete;

    // Writes the text and a line end to the engine log.
    void Log(const String& text);

private:
    PictureSpace* space = nullptr;
};
