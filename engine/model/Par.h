#pragma once

#include "core/List.h"
#include "core/Vertex.h"
#include "engine/model/ItemKinds.h"
#include "engine/model/ItemValues.h"
#include "engine/model/SubItem.h"

// A parameter: one value of type T under key number N. A subpicture holds at most one of
// each kind, and its parameters act on the walk state before anything else it holds.
// List values are shared with clones and assigned items; stored lists never change.
template <typename T, int N>
class Par : public SubItem {
public:
    static constexpr int number = N;

    Par() = default;
    explicit Par(const T& v) : value(v) {}
    Par(const Par&) = default;
    ~Par() override { traceDestroyed(); }

    int keyNumber() const override { return N; }
    String valueText(TextForm form) const override { return textOf(value, form); }
    std::unique_ptr<SubItem> clone() const override { return std::make_unique<Par>(*this); }
    void assign(const SubItem& other) override {
        if (const auto* same = dynamic_cast<const Par*>(&other))
            set(same->value);
    }
    // Takes v; a value other than the one held renews the stamp. An equal one is taken too,
    // since -0 equals 0 yet saves otherwise.
    void set(const T& v) {
        const bool changed = !(value == v);
        value = v;
        if (changed)
            renew();
    }

    // Changed through set, so that the stamp follows it.
    T value{};
};

// persp holds (eye offset, 0, viewing distance) and writes the distance first.
template <>
String Par<VXXF, keyPersp>::valueText(TextForm form) const;

using NamePar = Par<String, keyName>;
using VisPar = Par<ValueSet<String>, keyVis>;
using DetPar = Par<ValueSet<String>, keyDet>;
using DragPar = Par<SDrag, keyDrag>;
using PosPar = Par<VXXF, keyPos>;
using OrientPar = Par<Pivot, keyOrient>;
using ScalePar = Par<VXXF, keyScale>;
using SkewPar = Par<VPair, keySkew>;
using PerspPar = Par<VXXF, keyPersp>;
using FontPar = Par<SFont, keyFont>;
using ColourPar = Par<Blend, keyColour>;
using StylePar = Par<GStyle, keyStyle>;
using RenderPar = Par<Patt, keyRender>;
using WindowPar = Par<VPair, keyWindow>;
using StatePar = Par<String, keyState>;
