/*
 * Checks what the vertex and colour decoders read from a text and on which token they end. Harness
 * plays the parent statement: its Scan reaches the leading "go", builds the component there, lets
 * it run, and passes it to the test's look callback before deleting it. The tables then compare
 * the values copied out in look with the text form expected, and the parent's refused flag and
 * token with the place where decoding stopped.
 */
#include "engine/language/ColDec.h"
#include "engine/language/VxDec.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A statement-like parent: at its first token it hands the rest of the text to a component
// decoder, then lets the test look at the component before it hands the scan back.
template <class Component>
class Harness : public Decoder {
public:
    using Make = std::function<Component*(Decoder&)>;
    using Look = std::function<void(Component&)>;
    Harness(Make make, Look look) : make(std::move(make)), look(std::move(look)) {}

    // Works once per Harness, since taken is not reset: after the component is gone, further
    // tokens are accepted and ignored. The component comes from make with new and is deleted here,
    // so look must copy out whatever the test checks later.
    bool Token(int, const String&) override {
        if (taken)
            return true;
        taken = true;
        Component* component = make(*this);
        component->Resume(false);
        look(*component);
        // Has to be asked before the delete, while the token text is read after it, from the
        // parent that has the scan again.
        refused = component->refused();
        delete component; // hands the scan back
        refusedToken = tokenText().c_str();
        return true;
    }

    bool refused = false;
    std::string refusedToken;

private:
    Make make;
    Look look;
    bool taken = false;
};

struct VertexCase {
    const char* text;
    int max;
    // When true, components left out take the first number instead of 0: "2j3" gives 2 3 2, not 2
    // 3 0.
    bool uniform;
    const char* vertices; // the list's text form
    const char* refused;  // the token that ended the decoder, or "" when none was refused
};

TEST(VxDec, ReadsVerticesUpToItsLimit) {
    // 400 nines exceed the range of a double. The number is refused, and the vertex 1 read before
    // it is missing from the list too.
    const std::string overflowing(400, '9');
    const std::string afterAVertex = "1 " + overflowing + ";";
    const VertexCase cases[] = {
        {"2;", 1, false, "2.000j0.000k0.000 ", ";"},
        {"2;", 1, true, "2.000j2.000k2.000 ", ";"},
        {"2j3;", 1, true, "2.000j3.000k2.000 ", ";"},
        {"1j2k3;", 1, false, "1.000j2.000k3.000 ", ";"},
        {"-1.5j0.25;", 1, false, "-1.500j0.250k0.000 ", ";"},
        {"1j2k3 4j5;", 1, false, "1.000j2.000k3.000 ", "4"},
        {"1 2 3;", 2, false, "1.000j0.000k0.000 2.000j0.000k0.000 ", "3"},
        {"0j0 1j0 1j1 / 5j5;", 2047, false,
         "0.000j0.000k0.000 1.000j0.000k0.000 1.000j1.000k0.000 ", "/"},
        {"1j;", 1, false, "", ";"}, // a half-written vertex is not registered
        {"1j k;", 1, false, "", "k"},
        {"1jk;", 1, false, "1.000j0.000k0.000 ", "jk"},
        {"x;", 1, false, "", "x"},
        {"1 'a';", 2, false, "1.000j0.000k0.000 ", "'"},
        {"1 2 ", 2, false, "1.000j0.000k0.000 ", ""}, // the text ran out: nothing refused
        {afterAVertex.c_str(), 2, false, "", overflowing.c_str()},
    };
    for (const VertexCase& c : cases) {
        std::string vertices;
        Harness<VxDec> parent([&](Decoder& p) { return new VxDec(p, c.max, c.uniform); },
                              [&](const VxDec& v) { vertices = v.vertices().AsText().c_str(); });
        parent.Scan((std::string("go ") + c.text).c_str());
        EXPECT_EQ(vertices, c.vertices) << c.text;
        // Without a refusal the leftover token means nothing, so it counts as "".
        EXPECT_EQ(parent.refused ? parent.refusedToken : "", c.refused) << c.text;
    }
}

TEST(VxDec, DegreesGiveADirection) {
    VXXF a;
    Harness<VxDec> parent([](Decoder& p) { return new VxDec(p, 2, false); },
                          [&](const VxDec& v) { a = v.a(); });
    // 90 degrees becomes the unit vector (cos, sin) = (0, 1).
    parent.Scan("go 90d;");
    EXPECT_NEAR(a.x, 0, 1e-8); // the degree factor has ten decimals
    EXPECT_NEAR(a.y, 1, 1e-8);
}

TEST(VxDec, SecondVertexDefaultsToTheFirst) {
    VXXF a, b;
    Harness<VxDec> parent([](Decoder& p) { return new VxDec(p, 2, false); },
                          [&](const VxDec& v) {
                              a = v.a();
                              b = v.b();
                          });
    parent.Scan("go 3j4;");
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, 4);
}

struct ColourCase {
    const char* text;
    int max;
    // False when a colour is cut short or unknown, or when marks exceed max, even if some were
    // stored: 'WWW' with max 2 keeps two.
    bool complete;
    const char* marks; // the marks' colour texts
    // Widest row j number of rows, so "red green / blue" is 2j2 with three marks; it is 1j1 when
    // nothing was read.
    const char* dim;
    const char* refused;
};

TEST(ColDec, ReadsColoursAndMarks) {
    // With max 1 the decoder ends on the colour's own last token, so "255 0 0" is complete and yet
    // reports "0". A blue of 256, which cannot be typed as a number, stands for none and for an
    // unknown letter such as x.
    const ColourCase cases[] = {
        {"255 0 0;", 1, true, "255 0 0  ", "1j1", "0"},
        {"red;", 1, true, "255 0 0  ", "1j1", "red"},
        {"none;", 1, true, "0 0 256  ", "1j1", "none"},
        {"200;", 1, false, "", "1j1", ";"},
        {"256 0 0;", 1, false, "", "1j1", "256"},
        {"1 2 999;", 1, false, "", "1j1", "999"},
        {"grey;", 1, false, "", "1j1", "grey"},
        {"'W';", 1, false, "", "1j1", "W"},
        {"'WNB' 'RRR';", 9999, true, "255 255 255  0 0 0  0 0 255  255 0 0  255 0 0  255 0 0  ",
         "3j2", ";"},
        {"red green / blue;", 9999, true, "255 0 0  0 255 0  0 0 255  ", "2j2", ";"},
        {"'Wx' / 'n';", 9999, true, "255 255 255  0 0 256  0 0 0  ", "2j2", ";"},
        {"'WWW';", 2, false, "255 255 255  255 255 255  ", "2j1", "WWW"},
    };
    for (const ColourCase& c : cases) {
        std::string marks, dim;
        bool complete = false;
        Harness<ColDec> parent([&](Decoder& p) { return new ColDec(p, c.max); },
                               [&](ColDec& d) {
                                   marks = d.marks().AsText().c_str();
                                   dim = textOf(d.dim()).c_str();
                                   complete = d.complete();
                               });
        parent.Scan((std::string("go ") + c.text).c_str());
        EXPECT_EQ(complete, c.complete) << c.text;
        EXPECT_EQ(marks, c.marks) << c.text;
        EXPECT_EQ(dim, c.dim) << c.text;
        EXPECT_EQ(parent.refused ? parent.refusedToken : "", c.refused) << c.text;
    }
}

TEST(ColDec, MarkPositionsCountRowsFromZero) {
    MarkList marks;
    Harness<ColDec> parent([](Decoder& p) { return new ColDec(p, 9999); },
                           [&](ColDec& d) { marks = d.marks(); });
    // Each quoted string is a row, so B, the third mark, is the first cell of the second row: x 0,
    // y 1.
    parent.Scan("go 'WN' 'B';");
    ASSERT_EQ(marks.Count(), 3);
    const COLmark& third = marks.begin()[2];
    EXPECT_EQ(third.x, 0);
    EXPECT_EQ(third.y, 1);
}

} // namespace
