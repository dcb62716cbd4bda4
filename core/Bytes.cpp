#include "Bytes.h"

#include <algorithm>
#include <cstdio>

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The limits of the second byte of a character led by c; the others go from 0x80 to 0xBF.
// They exclude overlong forms, the UTF-16 surrogates and code points beyond U+10FFFF.
struct Lead {
    unsigned char first, last;
    int length;
    unsigned char secondLow, secondHigh;
};

constexpr Lead leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the UTF-8 character at the start of bytes; 0 when none begins there. The C1
// controls U+0080 to U+009F count as none, as control bytes do.
size_t characterLength(std::string_view bytes) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (const Lead& lead : leads) {
        if (at(0) < lead.first || at(0) > lead.last)
            continue;
        const size_t length = size_t(lead.length);
        if (bytes.size() < length || at(1) < lead.secondLow || at(1) > lead.secondHigh)
            return 0;
        for (size_t i = 2; i < length; ++i)
            if (!isContinuation(at(i)))
                return 0;
        return at(0) == 0xC2 && at(1) < 0xA0 ? 0 : length;
    }
    return 0;
}

std::string escaped(unsigned char c) {
    switch (c) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\\':
        return "\\\\";
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    return hex;
}

bool isPlainText(unsigned char c) {
    return c >= ' ' && c < 0x7F && c != '\\';
}

} // namespace

std::string shownBytes(std::string_view bytes) {
    std::string shown;
    while (!bytes.empty()) {
        const unsigned char c = static_cast<unsigned char>(bytes.front());
        const size_t length = c >= 0x80 ? characterLength(bytes) : isPlainText(c) ? 1 : 0;
        shown += length > 0 ? std::string(bytes.substr(0, length)) : escaped(c);
        bytes.remove_prefix(std::max<size_t>(length, 1));
    }
    return shown;
}

int64_t zeroByteLine(std::string_view bytes) {
    const size_t zero = bytes.find('\0');
    if (zero == std::string_view::npos)
        return 0;
    return 1 + std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(zero), '\n');
}
