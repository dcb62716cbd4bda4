#pragma once

#include "core/List.h"
#include "core/String.h"
#include "core/Vertex.h"

#include <cstdint>
#include <span>
#include <vector>

// How the load of a bitmap file went; the log writes the number.
enum class PixMapError {
    none = 0,
    unreadableHeader = 1, // the first 54 bytes could not be read
    notBitmap = 2,        // no "BM" signature, or a declared size below 54
    noMemory = 3,         // no memory for the declared size
    truncated = 4,        // the file ended before the declared size (the bytes read are kept)
};

// What the error means, for a message; the empty text for none.
const char* describe(PixMapError error);

// A bitmap file (BMP) kept whole in memory, as many bytes as its header declares.
class PixMap {
public:
    explicit PixMap(const String& path);

    PixMapError error() const { return code; }
    // Width and height of the picture; (0, 0) without bytes.
    VX size() const;
    // Whether the headers are sound and the pixel data lie within the kept bytes, so that
    // the bytes may be handed to a decoder.
    bool drawable() const;
    std::span<const unsigned char> fileBytes() const { return bytes; }

private:
    std::vector<unsigned char> bytes;
    PixMapError code = PixMapError::none;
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
PixMapError loadPixMap(ValueSet<NPixMap>& pixmaps, const String& path);
// The first pixel map of that exact name, the newest of several; null when there is none.
const NPixMap* pixMapNamed(const ValueSet<NPixMap>& pixmaps, const String& name);
