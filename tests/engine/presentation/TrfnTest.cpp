/*
 * Checks Trfn, a 3 × 3 rotation matrix with flags in kind that tell whether it rotates and whether
 * it does so in space. The tests build rotations from a direction, which gives the angle, and an
 * axis, then chain them with compose() and compare the images of vectors. The printed form is
 * compared as text.
 */
#include "engine/presentation/Trfn.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr VXXF zAxis{0, 0, 1};

void expectNear(const VXXF& actual, const VXXF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

std::string logForm(const Trfn& t) {
    std::ostringstream out;
    t.print(out);
    return out.str();
}

TEST(Trfn, QuarterTurnTurnsXIntoY) {
    const Trfn t = Trfn::rotation(VXF{0, 1}, zAxis);
    EXPECT_EQ(t.kind, trfnRotates);
    // Row i is the image of the i-th unit vector: x goes to (0, 1, 0) and y to (−1, 0, 0).
    const double rows[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(t.m[i][j], rows[i][j], 1e-15) << i << "," << j;
    expectNear(t.apply(VXXF{1, 0, 0}), VXXF{0, 1, 0});
}

TEST(Trfn, TwoQuarterTurnsMakeAHalfTurn) {
    Trfn t = Trfn::rotation(VXF{0, 1}, zAxis);
    t.compose(Trfn::rotation(VXF{0, 1}, zAxis));
    expectNear(t.apply(VXXF{1, 2, 3}), VXXF{-1, -2, 3});
}

TEST(Trfn, ComposeRotatesByThisThenByTheOther) {
    Trfn t = Trfn::rotation(VXF{0, 1}, zAxis);           // x → y
    t.compose(Trfn::rotation(VXF{0, 1}, VXXF{1, 0, 0})); // then y → z
    EXPECT_EQ(t.kind, trfnRotates | trfnSpatial);
    // The order shows in the result: x goes to y and then to z, while the opposite order would end
    // at (0, 1, 0).
    expectNear(t.apply(VXXF{1, 0, 0}), VXXF{0, 0, 1});
}

TEST(Trfn, DirectionsAlongThePositiveXAxisAreTheUnitMatrix) {
    // The length of the direction does not matter, and the zero direction counts as no turn.
    for (const VXF direction : {VXF{1, 0}, VXF{5, 0}, VXF{0, 0}}) {
        SCOPED_TRACE(textOf(direction).c_str());
        const Trfn unit = Trfn::rotation(direction, zAxis);
        EXPECT_FALSE(unit.rotates()) << direction.x;
        Trfn t = Trfn::rotation(VXF{0, 1}, zAxis);
        t.compose(unit);
        expectNear(t.apply(VXXF{1, 0, 0}), VXXF{0, 1, 0});
        Trfn fresh;
        fresh.compose(unit);
        EXPECT_EQ(fresh.kind, 0);
    }
}

TEST(Trfn, NegativeXDirectionIsAHalfTurn) {
    struct Case {
        VXF direction;
        VXXF axis;
        int32_t kind;
        VXXF image; // of (1, 2, 3)
    };
    // The sine is 0 here as it is for no turn at all; only the sign of x tells the two apart.
    // About the x axis, (1, 2, 3) becomes (1, −2, −3).
    const Case cases[] = {
        {{-1, 0}, zAxis, trfnRotates, {-1, -2, 3}},
        {{-3, 0}, {1, 0, 0}, trfnRotates | trfnSpatial, {1, -2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(textOf(c.direction).c_str());
        const Trfn t = Trfn::rotation(c.direction, c.axis);
        EXPECT_EQ(t.kind, c.kind);
        expectNear(t.apply(VXXF{1, 2, 3}), c.image);
        Trfn composed;
        composed.compose(t);
        expectNear(composed.apply(VXXF{1, 2, 3}), c.image);
    }
}

TEST(Trfn, InverseUndoesARotationInSpace) {
    const Trfn t = Trfn::rotation(VXF{3, 4}, VXXF{1, 2, 2});
    const VXXF v{0.5, -7, 2.25};
    const VXXF turned = t.apply(v);
    // A matrix that left v alone would pass the inverse check too, so the turn must show: x goes
    // from 0.5 to about 4.83.
    EXPECT_GT(std::abs(turned.x - v.x), 0.1);
    expectNear(t.applyInverse(turned), v);
    expectNear(Trfn().applyInverse(v), v);
}

TEST(Trfn, ZeroLengthAxisGivesNoNaN) {
    // An axis of length 0 cannot be scaled to a unit vector; dividing by that length would spread
    // NaN through the matrix.
    const Trfn t = Trfn::rotation(VXF{0, 1}, VXXF{0, 0, 0});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_TRUE(std::isfinite(t.m[row][column])) << "at " << row << "," << column;
    const VXXF image = t.apply(VXXF{1, 2, 3});
    EXPECT_TRUE(std::isfinite(image.x) && std::isfinite(image.y) && std::isfinite(image.z));
}

TEST(Trfn, LogForm) {
    EXPECT_EQ(logForm(Trfn()), "Unit trfn matrix\n");
    EXPECT_EQ(logForm(Trfn::rotation(VXF{1, 1}, zAxis)), "Trfn matrix of type 2D:\n"
                                                         "\t  0.7071\t  0.7071\t       0\n"
                                                         "\t -0.7071\t  0.7071\t       0\n"
                                                         "\t       0\t       0\t       1\n");
    const std::string spatial = logForm(Trfn::rotation(VXF{0, 1}, VXXF{1, 0, 0}));
    EXPECT_EQ(spatial.substr(0, spatial.find('\n')), "Trfn matrix of type 3D:");
}

TEST(Trfn, LogFormLeavesTheStreamFormatAlone) {
    std::ostringstream out;
    out << std::fixed;
    out.precision(2);
    Trfn::rotation(VXF{1, 1}, zAxis).print(out);
    // Emptying the text keeps the stream's flags and precision, so a precision of 4 left behind by
    // print() would show as 0.3333.
    out.str("");
    out << 1.0 / 3;
    EXPECT_EQ(out.str(), "0.33");
}

} // namespace
