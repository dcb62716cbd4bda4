#pragma once

#include "core/List.h"
#include "core/Vertex.h"
#include "engine/model/Colour.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/ItemValues.h"
#include "engine/model/MarkList.h"
#include "engine/model/SubItem.h"

#include <cstdint>
#include <memory>
#include <vector>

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

    int keyNumber() const override { return N; }
    String valueText(TextForm form) const override { return textOf(value, form); }
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Prim>(*this); }

    T value{};
};

// A link's value text is its target's name; the link does not own its target.
template <>
String Prim<SubPic*, keyLink>::valueText(TextForm form) const;
// A key is written as a quoted literal.
template <>
String Prim<String, keyKey>::valueText(TextForm form) const;

using Link = Prim<SubPic*, keyLink>;
using Poster = Prim<SPost, keyPoster>;
using Locate = Prim<VX, keyLocate>;
using Circle = Prim<VXXF, keyCircle>;
using Box = Prim<VXXF, keyBox>;
using Figure = Prim<ValueSet<VXXF>, keyFigure>;
using Key = Prim<String, keyKey>;

// Lines of text (the value) placed at anchor.
class Text : public Prim<ValueSet<String>, keyText> {
public:
    Text(const ValueSet<String>& lines, const VXXF& anchor) : Prim(lines), anchor(anchor) {}
    Text(const Text&) = default;
    ~Text() override { traceDestroyed(); }

    String valueText(TextForm form) const override;
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Text>(*this); }

    VXXF anchor;
};

// A text that the popup menu loader finds by its own key number; drawn and picked as a
// text, with the line of the current state highlighted. Its destruction is traced by Text.
class Menu : public Text {
public:
    using Text::Text;

    int keyNumber() const override { return keyMenu; }
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Menu>(*this); }
};

// The pixel map named by the value, placed at anchor.
class Image : public Prim<String, keyImage> {
public:
    Image(const String& name, const VXXF& anchor) : Prim(name), anchor(anchor) {}
    Image(const Image&) = default;
    ~Image() override { traceDestroyed(); }

    String valueText(TextForm form) const override;
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Image>(*this); }

    VXXF anchor;
};

// Coloured cells (the value, in the order written) of an array dim columns by rows; both are
// fixed when it is made.
class Array : public Prim<MarkList, keyArray> {
public:
    Array(const MarkList& marks, const VX& dim);
    Array(const Array&) = default;
    ~Array() override { traceDestroyed(); }

    // The print form starts with the dim.
    String valueText(TextForm form) const override;
    // The save form with the cells of a mark letter written as letters: a twelfth of the
    // length of colour numbers, for an array whose save form is too long to read back.
    String letteredText() const;
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Array>(*this); }
    // The columns and rows of dim that marks can fill: no more than there are marks.
    VX grid() const;

    VX dim;
    // How the marks lie in grid(), found once: a presentation draws them again and again.
    // Its bits are shared with the array's copies.
    CellOrder order;

private:
    std::shared_ptr<const std::vector<uint64_t>> coloured;
};
