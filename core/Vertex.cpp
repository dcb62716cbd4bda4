#include "Vertex.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

template <typename... Args>
String formatted(const char* format, Args... args) {
    char text[1024]; // holds three of the longest doubles "%.3f" can write
    std::snprintf(text, sizeof text, format, args...);
    return String(text);
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One signed decimal as strtoll reads it (white space, a sign, digits), clamped to 32 bits.
// Answers false when no digits follow. Written out, since game files hold millions of them
// and strtoll's locale makes it several times slower.
bool readInteger(const char*& p, int32_t& value) {
    const char* q = p;
    while (isSpace(*q))
        ++q;
    const bool negative = *q == '-';
    if (negative || *q == '+')
        ++q;
    if (!isDigit(*q))
        return false;
    int64_t magnitude = 0;
    for (; isDigit(*q); ++q)
        magnitude = std::min<int64_t>(magnitude * 10 + (*q - '0'), int64_t{INT32_MAX} + 1);
    value = static_cast<int32_t>(
        std::clamp<int64_t>(negative ? -magnitude : magnitude, INT32_MIN, INT32_MAX));
    p = q;
    return true;
}

bool readsBackAs(const String& text, double value) {
    const double read = std::strtod(text.c_str(), nullptr);
    return read == value && std::signbit(read) == std::signbit(value);
}

// The fewest digits that read back as value, in fixed notation.
String shortestFixed(double value) {
    char text[400]; // a double's longest fixed form, a subnormal's, takes under 330 characters
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return String(text, static_cast<int>(written.ptr - text));
}

// Up to four integers in decimal, a separator character between each two. A pick answers
// with one such text: snprintf cost as much as the rest of making it.
String integersText(std::initializer_list<int32_t> values, const char* separators) {
    char text[4 * 11 + 3];
    char* end = text;
    for (const int32_t value : values) {
        if (end != text)
            *end++ = *separators++;
        end = std::to_chars(end, text + sizeof text, value).ptr;
    }
    return String(text, static_cast<int>(end - text));
}

} // namespace

String textOf(const VX& v) {
    return integersText({v.x, v.y}, "j");
}

String textOf(const VRect& r) {
    return integersText({r.x1, r.y1, r.x2, r.y2}, "j j");
}

String textOf(const VX3& v) {
    return integersText({v.x, v.y, v.z}, "jk");
}

String textOf(double value, Decimals decimals) {
    const String three = formatted("%.3f", value);
    if (decimals == Decimals::three || readsBackAs(three, value))
        return three;
    return shortestFixed(value);
}

// Three decimals are written at once: logs and answers write vertices by the thousand.
String textOf(const VXF& v, Decimals decimals) {
    if (decimals == Decimals::three)
        return formatted("%.3fj%.3f", v.x, v.y);
    return textOf(v.x, decimals) + "j" + textOf(v.y, decimals);
}

String textOf(const VXXF& v, Decimals decimals) {
    if (decimals == Decimals::three)
        return formatted("%.3fj%.3fk%.3f", v.x, v.y, v.z);
    return textOf(v.x, decimals) + "j" + textOf(v.y, decimals) + "k" + textOf(v.z, decimals);
}

String textOf(const VPair& p, Decimals decimals) {
    return textOf(p.first, decimals) + " " + textOf(p.second, decimals);
}

String textOf(const V3D& d, Decimals decimals) {
    return textOf(d.size, decimals) + formatted(" %i %i", d.a, d.b);
}

VX readVX(const char* text) {
    VX v;
    const char* p = text;
    if (readInteger(p, v.x) && *p == 'j') {
        ++p;
        readInteger(p, v.y);
    }
    return v;
}

bool Inside(const VRect& r, const VX& v) {
    return std::min(r.x1, r.x2) < v.x && v.x < std::max(r.x1, r.x2) && std::min(r.y1, r.y2) < v.y &&
           v.y < std::max(r.y1, r.y2);
}

double Length(const VXF& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

VXF Unit(const VXF& v) {
    const double len = Length(v);
    if (len == 0)
        return VXF{};
    return VXF{v.x / len, v.y / len};
}

VXXF Unit(const VXXF& v) {
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (len == 0)
        return VXXF{};
    return VXXF{v.x / len, v.y / len, v.z / len};
}
