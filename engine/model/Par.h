#pragma once

#include "core/List.h"
#include "core/Vertex.h"
#include "engine/model/ItemValues.h"
#include "engine/model/Keywords.h"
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

    String keyword() const override { return keywordOf(N); }
    int keyNumber() const override { return N; }
    String valueText() const override { return textOf(value); }
    SubItem* clone() const override { return new Par(*this); }
    // Sets the walk state for what follows in the subpicture; true skips the rest of it.
    // The presentation defines it for each parameter kind.
    bool present(PresentState& state) override;
    SubItem& assign(const SubItem& other) override {
        if (const auto* same = dynamic_cast<const Par*>(&other))
            value = same->value;
        return *this;
    }

    T value{};
};

// persp holds (eye offset, 0, viewing distance) and writes the distance first.
template <>
String Par<VXXF, keyPersp>::valueText() const;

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

template <>
bool NamePar::present(PresentState& state);
template <>
bool VisPar::present(PresentState& state);
template <>
bool DetPar::present(PresentState& state);
template <>
bool DragPar::present(PresentState& state);
template <>
bool PosPar::present(PresentState& state);
template <>
bool OrientPar::present(PresentState& state);
template <>
bool ScalePar::present(PresentState& state);
template <>
bool SkewPar::present(PresentState& state);
template <>
bool PerspPar::present(PresentState& state);
template <>
bool FontPar::present(PresentState& state);
template <>
bool ColourPar::present(PresentState& state);
template <>
bool StylePar::present(PresentState& state);
template <>
bool RenderPar::present(PresentState& state);
template <>
bool WindowPar::present(PresentState& state);
template <>
bool StatePar::present(PresentState& state);

// A new parameter of number n with its default value, owned by the caller; nullItem (not
// owned) when n has no parameter class.
SubItem* newParam(int n);
bool isParameterNumber(int n);
