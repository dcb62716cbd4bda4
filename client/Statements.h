#pragma once

#include "core/String.h"

#include <cstdint>

class Sub;

// A kind of statement the client sends: a keyword number and its text. A statement is built
// from a Sub's name and the keyword (Build) and finished with its argument (Complete); every
// Build is followed by its Complete before the next Build, since both work on one shared text.
class Type {
public:
    explicit Type(int32_t number) : number(number) {}
    virtual ~Type() = default;

    // The keyword of the engine's keyword table under the number.
    virtual String keyword() const;
    // Starts the shared statement text: the Sub's name, two blanks and the keyword. A command
    // that takes no argument is completed and submitted at once.
    String& Build(const Sub& sub) const;

    const int32_t number;
};

// A command rather than a keyword: clear, unlink, copy and print, numbered by the client alone
// from the engine's keywordCount on (statements carry the words).
class Oper : public Type {
public:
    using Type::Type;
    // The command word under the number.
    String keyword() const override;
};

// Appends a blank, the argument and ";" to the statement begun by Build, and submits it as a
// request.
void Complete(const String& argument);

// One statement kind per keyword and command; the engine's drag (4) has none.
namespace kw {
extern const Type name, vis, det, pos, orient, scale, skew, persp, font, colour, style, render,
    window, state, link, poster, locate, circle, box, text, menu, image, figure, key, array, prism,
    pyram, basket;
extern const Oper clear, unlink, copy, print;
} // namespace kw
