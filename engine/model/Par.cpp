#include "engine/model/Par.h"

#include <cstdio>

template <>
String Par<VXXF, keyPersp>::valueText(TextForm) const {
    char text[800];
    std::snprintf(text, sizeof text, "%.3f %.3f", value.z, value.x);
    return text;
}
