#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"

#include <cstdint>
#include <vector>

class Canvas;

// A bitmap file (BMP) kept whole in memory, as many bytes as its header declares.
// error: 0 loaded; 1 the first 54 bytes could not be read; 2 no "BM" signature, or a declared
// size below 54; 3 no memory for the declared size; 4 the file ended before the declared size
// (the bytes read are kept).
class PixMap {
public:
    explicit PixMap(const String& path);

    int error() const { return code; }
    // Width and height of the picture; (0, 0) without bytes.
    VX size() const;
    // Draws the picture with its upper left corner at the canvas point; true when drawn.
    // Nothing is drawn when the pixel data do not lie within the kept bytes.
    bool draw(Canvas& canvas, VX point) const;

private:
    std::vector<unsigned char> bytes;
    int code = 0;
};

// A pixel map with the name that image primitives look it up by.
class NPixMap : public PixMap {
public:
    NPixMap(const PixMap& map, const String& name);
    virtual ~NPixMap() = default;
    // The name; also the pixel map's text form in lists.
    virtual String name() const;

private:
    String label;
};

inline String textOf(const NPixMap& map) {
    return map.name();
}

// The name a file loads under: the file part of the path (after the last ':', '\\' or '/')
// without its extension.
String pixMapName(const String& path);
// Loads the file, logs the outcome and, when it loaded whole, puts it in front of the set.
void loadPixMap(ValueSet<NPixMap>& pixmaps, const String& path);
// The first pixel map of that exact name, the newest of several; null when there is none.
const NPixMap* pixMapNamed(const ValueSet<NPixMap>& pixmaps, const String& name);
