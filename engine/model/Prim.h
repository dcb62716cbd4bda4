#pragma once

#include "core/List.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/model/ItemValues.h"
#include "engine/model/Keywords.h"
#include "engine/model/SubItem.h"

class SubPic;

// The keys whose template class only serves as the base of a class of its own (Text,
// Image, Array, the solids); that class writes the destruction trace.
constexpr bool servesAsBase(int n) {
    return n == keyText || n == keyImage || n == keyArray || n == keyPrism;
}

// A primitive: something drawn, a place a pick can hit, or a link. Any number of one kind
// may stand in a subpicture. Primitives take no value by assign; list values are shared
// with clones and never changed once stored.
template <typename T, int N>
class Prim : public SubItem {
public:
    static constexpr int number = N;

    Prim() = default;
    explicit Prim(const T& v) : value(v) {}
    Prim(const Prim&) = default;
    ~Prim() override {
        if constexpr (!servesAsBase(N))
            traceDestroyed();
    }

    String keyword() const override { return keywordOf(N); }
    int keyNumber() const override { return N; }
    String valueText() const override { return textOf(value); }
    SubItem* clone() const override { return new Prim(*this); }
    // Presentation: draws the primitive. Correlation: tests the pick against the same
    // geometry. The presentation defines it per kind; the base-only templates do nothing.
    bool present(PresentState& state) override;

    T value{};
};

template <typename T, int N>
bool Prim<T, N>::present(PresentState& state) {
    return SubItem::present(state);
}

// A link's value text is its target's name; the link does not own its target.
template <>
String Prim<SubPic*, keyLink>::valueText() const;
// A key is written as a quoted literal.
template <>
String Prim<String, keyKey>::valueText() const;

using Link = Prim<SubPic*, keyLink>;
using Poster = Prim<SPost, keyPoster>;
using Locate = Prim<VX, keyLocate>;
using Circle = Prim<VXXF, keyCircle>;
using Box = Prim<VXXF, keyBox>;
using Figure = Prim<ValueSet<VXXF>, keyFigure>;
using Key = Prim<String, keyKey>;

// A link walks its target with the state it is given.
template <>
bool Link::present(PresentState& state);
template <>
bool Poster::present(PresentState& state);
template <>
bool Locate::present(PresentState& state);
template <>
bool Circle::present(PresentState& state);
template <>
bool Box::present(PresentState& state);
template <>
bool Figure::present(PresentState& state);
template <>
bool Key::present(PresentState& state);

// Lines of text (the value) placed at anchor.
class Text : public Prim<ValueSet<String>, keyText> {
public:
    Text(const ValueSet<String>& lines, const VXXF& anchor) : Prim(lines), anchor(anchor) {}
    Text(const Text&) = default;
    ~Text() override { traceDestroyed(); }

    String valueText() const override;
    SubItem* clone() const override { return new Text(*this); }
    // Also the menu's: a menu shows the line of the current state on white.
    bool present(PresentState& state) override;

    VXXF anchor;
};

// A text that the popup menu loader finds by its own key number; drawn and picked as a
// text. Its destruction is traced by Text.
class Menu : public Text {
public:
    using Text::Text;

    String keyword() const override { return keywordOf(keyMenu); }
    int keyNumber() const override { return keyMenu; }
    SubItem* clone() const override { return new Menu(*this); }
};

// The pixel map named by the value, placed at anchor.
class Image : public Prim<String, keyImage> {
public:
    Image(const String& name, const VXXF& anchor) : Prim(name), anchor(anchor) {}
    Image(const Image&) = default;
    ~Image() override { traceDestroyed(); }

    String valueText() const override;
    SubItem* clone() const override { return new Image(*this); }
    bool present(PresentState& state) override;

    VXXF anchor;
};

// Coloured cells (the value, in the order written) of an array dim columns by rows.
class Array : public Prim<ValueSet<COLmark>, keyArray> {
public:
    Array(const ValueSet<COLmark>& marks, const VX& dim) : Prim(marks), dim(dim) {}
    Array(const Array&) = default;
    ~Array() override { traceDestroyed(); }

    String valueText() const override;
    SubItem* clone() const override { return new Array(*this); }
    bool present(PresentState& state) override;

    VX dim;
};
