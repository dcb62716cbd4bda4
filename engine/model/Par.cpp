#include "engine/model/Par.h"

#include <cstdio>

namespace {

template <typename P>
SubItem* make() {
    return new P;
}

using Factory = SubItem* (*)();

// Indexed by key number; numbers without a parameter class have no factory.
const Factory parameterFactories[firstPrimitive] = {
    nullptr,         make<NamePar>,   make<VisPar>,    make<DetPar>,   make<DragPar>,
    make<PosPar>,    make<OrientPar>, make<ScalePar>,  make<SkewPar>,  make<PerspPar>,
    nullptr,         make<FontPar>,   make<ColourPar>, make<StylePar>, make<RenderPar>,
    make<WindowPar>, make<StatePar>,  nullptr,
};

} // namespace

template <>
String Par<VXXF, keyPersp>::valueText() const {
    char text[800];
    std::snprintf(text, sizeof text, "%.3f %.3f", value.z, value.x);
    return text;
}

bool isParameterNumber(int n) {
    return n >= 0 && n < firstPrimitive && parameterFactories[n] != nullptr;
}

SubItem* newParam(int n) {
    return isParameterNumber(n) ? parameterFactories[n]() : &nullItem;
}
