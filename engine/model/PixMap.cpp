/*
 * Keeps a bitmap file's bytes in memory and judges from its headers whether a decoder may be given
 * them. Loading checks only the signature and the declared size. The layout is not stored: size
 * and drawable decode it again from the kept bytes, and only drawable tests it. loadPixMap logs
 * each outcome but puts only a map loaded without error in front of the set, so the first match
 * pixMapNamed meets is the newest.
 */
#include "engine/model/PixMap.h"

#include "engine/EngineLog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>

namespace {

// The 14-byte file header and a 40-byte info header. layoutOf reads no further than byte 33, so
// this many bytes are enough for it.
constexpr std::size_t headerBytes = 54;
// The file is read in pieces, so that a declared size far beyond the file allocates little.
constexpr std::size_t readChunk = std::size_t{1} << 20;
// Larger pictures are not decoded: far above any canvas, and a guard against tiny
// compressed files that claim huge sizes.
constexpr int64_t maxPixels = int64_t{1} << 24;
constexpr uint32_t os2HeaderBytes = 12;

enum Compression : uint32_t { plain = 0, rle8 = 1, rle4 = 2, bitFields = 3, alphaBitFields = 6 };

uint32_t u16At(const std::vector<unsigned char>& b, std::size_t at) {
    // The low byte comes first: 0x36, 0x01 give 0x136, which is 310. Nothing checks the range, so
    // at + 1 must lie inside b.
    return b[at] | uint32_t{b[at + 1]} << 8;
}

uint32_t u32At(const std::vector<unsigned char>& b, std::size_t at) {
    return u16At(b, at) | u16At(b, at + 2) << 16;
}

int32_t i32At(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<int32_t>(u32At(b, at));
}

// The fields of the headers that decide where the pixels lie; only called on at least the
// 54 header bytes.
struct Layout {
    uint32_t pixelOffset;
    uint32_t infoBytes;
    int64_t width;
    int64_t height; // negative: rows top-down
    uint32_t bitCount;
    uint32_t compression;
};

Layout layoutOf(const std::vector<unsigned char>& b) {
    Layout l{u32At(b, 10), u32At(b, 14), 0, 0, 0, plain};
    // This short header holds 16-bit unsigned sizes and no compression field, so compression stays
    // plain and the height is never negative.
    if (l.infoBytes == os2HeaderBytes) {
        l.width = u16At(b, 18);
        l.height = u16At(b, 20);
        l.bitCount = u16At(b, 24);
        return l;
    }
    l.width = i32At(b, 18);
    l.height = i32At(b, 22);
    l.bitCount = u16At(b, 28);
    l.compression = u32At(b, 30);
    return l;
}

bool headersFit(const Layout& l, std::size_t kept) {
    // Added in 64 bits because infoBytes comes straight from the file: in 32 bits, 14 + 0xFFFFFFFF
    // would wrap to 13 and pass.
    const uint64_t headersEnd = uint64_t{14} + l.infoBytes;
    return l.infoBytes >= os2HeaderBytes && headersEnd <= l.pixelOffset && l.pixelOffset < kept;
}

bool sizeAllowed(const Layout& l) {
    const int64_t rows = std::llabs(l.height);
    // The test of width comes first because it guards the division. A width of 5000 allows
    // 16777216 / 5000 = 3355 rows.
    return l.width > 0 && rows > 0 && l.width <= maxPixels && rows <= maxPixels / l.width;
}

bool depthAllowed(const Layout& l) {
    switch (l.compression) {
    case plain:
        return l.bitCount == 1 || l.bitCount == 4 || l.bitCount == 8 || l.bitCount == 16 ||
               l.bitCount == 24 || l.bitCount == 32;
    case rle8:
        return l.bitCount == 8;
    case rle4:
        return l.bitCount == 4;
    case bitFields:
    case alphaBitFields:
        return l.bitCount == 16 || l.bitCount == 32;
    default:
        return false;
    }
}

// Uncompressed rows must all lie in the kept bytes; compressed data are bounded by the
// decoder, which never reads past the bytes it is given.
bool pixelsFit(const Layout& l, std::size_t kept) {
    if (l.compression == rle8 || l.compression == rle4)
        return true;
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 gives 12 bytes.
    const int64_t rowBytes = (l.width * l.bitCount + 31) / 32 * 4;
    return rowBytes * std::llabs(l.height) <= static_cast<int64_t>(kept - l.pixelOffset);
}

bool soundLayout(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < headerBytes)
        return false;
    const Layout l = layoutOf(bytes);
    // The order matters: headersFit keeps the subtraction in pixelsFit from wrapping, and
    // sizeAllowed bounds the numbers it multiplies.
    return headersFit(l, bytes.size()) && sizeAllowed(l) && depthAllowed(l) &&
           pixelsFit(l, bytes.size());
}

// Needed for a height of -2^31, whose magnitude is one above INT32_MAX. Only the upper end is
// bounded.
int32_t boundedInt(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX));
}

// Reads on from the header up to the declared size.
PixMapError readRest(std::ifstream& file, std::vector<unsigned char>& bytes, uint32_t declared) {
    // With 54 bytes held and 3000000 declared, the reads are of 1048576, 1048576 and 902794 bytes.
    while (bytes.size() < declared) {
        const std::size_t had = bytes.size();
        const std::size_t want = std::min<std::size_t>(readChunk, declared - had);
        bytes.resize(had + want);
        file.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(want));
        // Cuts the buffer back to what the file delivered, so the zeros added by the resize never
        // pass for file data.
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
        if (bytes.size() < had + want)
            return PixMapError::truncated;
    }
    return PixMapError::none;
}

} // namespace

// A switch, so that the compiler names an error left out.
const char* describe(PixMapError error) {
    switch (error) {
    case PixMapError::none:
        return "";
    case PixMapError::unreadableHeader:
        return "the file cannot be read, or is shorter than a bitmap's headers";
    case PixMapError::notBitmap:
        return "the file is no bitmap (BMP)";
    case PixMapError::noMemory:
        return "there is no memory for the size its header declares";
    case PixMapError::truncated:
        return "the file ends before the size its header declares";
    }
    return "";
}

PixMap::PixMap(const String& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::vector<unsigned char> head(headerBytes);
    // A file that did not open fails this read too. bytes then stays empty, so size gives (0, 0)
    // and drawable is false.
    if (!file.read(reinterpret_cast<char*>(head.data()), headerBytes)) {
        code = PixMapError::unreadableHeader;
        return;
    }
    const uint32_t declared = u32At(head, 2);
    if (head[0] != 'B' || head[1] != 'M' || declared < headerBytes) {
        code = PixMapError::notBitmap;
        return;
    }
    try {
        // Growing the buffer may throw. The handler then drops what was read, whereas a truncated
        // file keeps its bytes.
        bytes = std::move(head);
        code = readRest(file, bytes, declared);
        bytes.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        bytes = {};
        code = PixMapError::noMemory;
    }
}

VX PixMap::size() const {
    if (bytes.size() < headerBytes)
        return VX{};
    const Layout l = layoutOf(bytes);
    // A negative width counts as 0, and a top-down height loses its sign.
    return VX{boundedInt(std::max<int64_t>(l.width, 0)), boundedInt(std::llabs(l.height))};
}

bool PixMap::drawable() const {
    return soundLayout(bytes);
}

NPixMap::NPixMap(const PixMap& map, const String& name) : PixMap(map), label(name) {}

String NPixMap::name() const {
    return label;
}

String pixMapName(const String& path) {
    const String file = path.SplitPath(false);
    // Cuts off whatever SplitPath left up to the last '/', before the extension goes.
    const char* slash = std::strrchr(file.c_str(), '/');
    return String(slash ? slash + 1 : file.c_str()).SplitExt(false);
}

PixMapError loadPixMap(ValueSet<NPixMap>& pixmaps, const String& path) {
    const String name = pixMapName(path);
    const PixMap map(path);
    engineLog() << "Pixmap '" << name << "' loaded from file '" << path << "' with error "
                << static_cast<int>(map.error()) << std::endl;
    if (map.error() == PixMapError::none)
        pixmaps.Prepend(new ValElem<NPixMap>(NPixMap(map, name)));
    return map.error();
}

// The answer points into the set, so it holds only while that element stays there.
const NPixMap* pixMapNamed(const ValueSet<NPixMap>& pixmaps, const String& name) {
    for (const NPixMap& map : pixmaps)
        if (map.name() == name)
            return &map;
    return nullptr;
}
