#pragma once

#include <iosfwd>

// The one text type of every interface: an owned, zero-terminated byte array of exactly
// length + 1 bytes. Every change allocates a fresh array; the length is counted, not stored.
// All deliverables allocate from the process heap, so a String may die in another library.
class String {
public:
    String();
    String(const char* text);
    // Exactly n characters: text, padded with blanks from its first zero byte on.
    String(const char* text, int n);
    String(const String& other);
    // count copies of c; empty for count <= 0 or c == '\0'.
    String(int count, char c);
    // value in decimal, as by "%i".
    explicit String(int value);
    // a followed by b; the common step of every +.
    String(const char* a, const char* b);
    ~String();

    String& operator=(const char* text);
    String& operator=(const String& other);
    // Takes the other's array and leaves it this one's, which it frees when it goes: a text
    // handed back by value is not copied again.
    String& operator=(String&& other) noexcept;

    const char* c_str() const { return chars; }
    int Length() const;
    int ToInt() const;
    double ToReal() const;
    bool IsBlank() const;

    // With ext: the part after the last '.', else the part before it.
    String SplitExt(bool ext) const;
    // ':' and '\\' separate. With dir: everything up to and including the last separator,
    // else the part after it.
    String SplitPath(bool dir) const;
    String ReplaceFirst(char c, const String& replacement) const;
    String Enclose(char open, char close) const;

    // "5:hello": the length, a colon, the characters.
    void Write(std::ostream& out) const;
    // Reads the Write form; lengths outside 0..maxReadLength give the empty text and read no
    // bytes.
    static String Read(std::istream& in);
    // The longest text Read reads, and so the longest name a game file holds.
    static constexpr int maxReadLength = 999;

private:
    char* chars;
};

bool operator==(const String& s, const char* text);
inline bool operator==(const String& a, const String& b) {
    return a == b.c_str();
}
String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);
// Appends t to s and answers a copy of the new s.
String operator+=(String& s, const String& t);
std::ostream& operator<<(std::ostream& out, const String& s);

// The text form used wherever a list of values is written out (ValueSet::AsText).
inline const String& textOf(const String& s) {
    return s;
}

// Walks the words of a text divided by one separator character. Does not own the text.
class WordIter {
public:
    WordIter(const char* text, char separator);
    void Next();
    String Word() const;

private:
    const char* start = nullptr;
    const char* cur;
    char sep;
};

// The text up to the first blank: what a menu line answers with.
String firstWord(const String& line);
