/*
 * Writes the persp value as z then x, omitting y.
 */
#include "engine/model/Par.h"

template <>
String Par<VXXF, keyPersp>::valueText(TextForm form) const {
    return textOf(value.z, decimalsOf(form)) + " " + textOf(value.x, decimalsOf(form));
}
