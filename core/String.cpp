/*
 * Builds, cuts, joins, converts and streams text, and steps through the words of one. Each
 * constructor gives chars an array from new[], even for the empty text, so the methods read chars
 * without a null check and the destructor can delete[] it. Joins end in the two-text constructor,
 * while the splitting methods pass pointers into chars to the counted one. A WordIter points into
 * the text it was given, which must stay alive and unchanged meanwhile; Next has to run before
 * Word has anything to give.
 */
#include "String.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <utility>

namespace {

char* copyOf(const char* text) {
    const size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

char* emptyText() {
    char* text = new char[1];
    text[0] = '\0';
    return text;
}

} // namespace

String::String() : chars(emptyText()) {}

String::String(const char* text) : chars(copyOf(text ? text : "")) {}

String::String(const char* text, int n) {
    if (n <= 0) {
        chars = emptyText();
        return;
    }
    chars = new char[n + 1];
    int i = 0;
    // Stops at the zero byte, so a short text is not read past its end: "ab" with n = 4 gives "ab"
    // and two blanks, and a null text gives n blanks.
    for (; text && i < n && text[i] != '\0'; ++i)
        chars[i] = text[i];
    std::memset(chars + i, ' ', n - i);
    chars[n] = '\0';
}

String::String(const String& other) : chars(copyOf(other.chars)) {}

String::String(int count, char c) {
    if (count <= 0 || c == '\0') {
        chars = emptyText();
        return;
    }
    chars = new char[count + 1];
    std::memset(chars, c, count);
    chars[count] = '\0';
}

String::String(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%i", value);
    chars = copyOf(digits);
}

// Neither text may be null here, unlike in the one-text constructor. Copying nb + 1 bytes of b
// brings its zero byte along.
String::String(const char* a, const char* b) {
    const size_t na = std::strlen(a);
    const size_t nb = std::strlen(b);
    chars = new char[na + nb + 1];
    std::memcpy(chars, a, na);
    std::memcpy(chars + na, b, nb + 1);
}

String::~String() {
    delete[] chars;
}

String& String::operator=(const char* text) {
    if (text == chars)
        return *this;
    char* copy = copyOf(text ? text : ""); // before release: text may lie inside chars
    delete[] chars;
    chars = copy;
    return *this;
}

String& String::operator=(const String& other) {
    return *this = other.chars;
}

String& String::operator=(String&& other) noexcept {
    // Swapping allocates nothing, which lets this be noexcept, and leaves the other with a valid
    // array rather than a null one.
    std::swap(chars, other.chars);
    return *this;
}

int String::Length() const {
    return static_cast<int>(std::strlen(chars));
}

int String::ToInt() const {
    // atoi's result, without its undefined behaviour on overflow.
    const long value = std::strtol(chars, nullptr, 10);
    // These bounds matter where long is wider than int; where both have 32 bits, strtol has
    // already clamped.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double String::ToReal() const {
    return std::strtod(chars, nullptr);
}

bool String::IsBlank() const {
    for (const char* p = chars; *p; ++p)
        if (*p != ' ')
            return false;
    return true;
}

String String::SplitExt(bool ext) const {
    const char* dot = std::strrchr(chars, '.');
    if (!dot)
        return ext ? String() : *this;
    return ext ? String(dot + 1) : String(chars, static_cast<int>(dot - chars));
}

// For "C:\pics\a.bmp" the parts are "C:\pics\" and "a.bmp". Without a separator, after stays at
// the start, so the folder part is empty.
String String::SplitPath(bool dir) const {
    const char* after = chars;
    for (const char* p = chars; *p; ++p)
        if (*p == ':' || *p == '\\')
            after = p + 1;
    return dir ? String(chars, static_cast<int>(after - chars)) : String(after);
}

String String::ReplaceFirst(char c, const String& replacement) const {
    // strchr would find the terminator for a zero c, and hit + 1 would then point past the array.
    const char* hit = c ? std::strchr(chars, c) : nullptr;
    if (!hit)
        return *this;
    const String head(chars, static_cast<int>(hit - chars));
    return head + replacement + (hit + 1);
}

String String::Enclose(char open, char close) const {
    return String(1, open) + *this + String(1, close);
}

void String::Write(std::ostream& out) const {
    out << Length() << ':' << chars;
}

String String::Read(std::istream& in) {
    int length = 0;
    if (!(in >> length) || length < 0 || length > maxReadLength)
        return String();
    char separator;
    in >> separator;
    char bytes[maxReadLength + 1];
    in.read(bytes, length);
    // When the stream ends early, gcount is below length and the text is just what arrived.
    bytes[in.gcount()] = '\0';
    return String(bytes);
}

bool operator==(const String& s, const char* text) {
    return text == s.c_str() || std::strcmp(s.c_str(), text) == 0;
}

String operator+(const String& a, const String& b) {
    return String(a.c_str(), b.c_str());
}

String operator+(const String& a, const char* b) {
    return String(a.c_str(), b);
}

String operator+(const char* a, const String& b) {
    return String(a, b.c_str());
}

String operator+=(String& s, const String& t) {
    s = s + t;
    return s;
}

std::ostream& operator<<(std::ostream& out, const String& s) {
    return out << s.c_str();
}

WordIter::WordIter(const char* text, char separator) : cur(text), sep(separator) {}

void WordIter::Next() {
    // The first call has no start and skips nothing; later ones step over a single separator, so
    // "a", two blanks and "b" give "a", an empty word and "b".
    if (start && *cur == sep)
        ++cur;
    start = cur;
    while (*cur != '\0' && *cur != sep)
        ++cur;
}

String WordIter::Word() const {
    if (!start)
        return String();
    return String(start, static_cast<int>(cur - start));
}

String firstWord(const String& line) {
    WordIter words(line.c_str(), ' ');
    words.Next();
    return words.Word();
}
