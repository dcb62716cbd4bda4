#pragma once

#include "core/List.h"
#include "core/Vertex.h"
#include "engine/language/Decoder.h"

// Reads a list of vertices, each written x, xjy or xjykz with optional signs and decimal
// points, "d" turning x degrees into a direction. A vertex is registered when the token after
// it arrives, so the "," or ";" after the last vertex completes it.
// A number too large for a double is refused.
class VxDec : public CompDec {
public:
    // With uniform, a vertex given by one number copies it into y and z.
    VxDec(Decoder& parent, int max, bool uniform);

    bool Token(int kind, const String& text) override;
    bool Option(char feature) const override;

    int count() const { return registered.Count(); }
    const ValueSet<VXXF>& vertices() const { return registered; }
    // The first vertex and the second, when given.
    VXXF a() const;
    VXXF b() const;

private:
    enum Substate { noVertex, afterX, afterJ, afterY, afterK };

    bool number(double value);
    bool word(const String& text);
    // Registers the vertex being read and refuses the token that ended it.
    bool registerAndRefuse();
    void registerCurrent();

    int max;
    bool uniform;
    VXXF current;
    ValueSet<VXXF> registered;
};
