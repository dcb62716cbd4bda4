/*
 * Checks how points, rectangles and vectors are turned into text, how integer points are read
 * back, and the geometry helpers Inside, Length and Unit. Fixed tables cover the known edge cases,
 * while a seeded run over thousands of doubles checks that the longer decimal form loses nothing.
 */
#include "core/Vertex.h"

#include "core/List.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string str(const String& s) {
    return s.c_str();
}

TEST(Vertex, TextForms) {
    struct Case {
        String text;
        const char* expected;
    };
    // Coordinates are joined by j and k, and points by a blank. Doubles get three rounded
    // decimals, so 0.0005 becomes 0.001, while -0.0004 becomes -0.000 and keeps its sign.
    const Case cases[] = {
        {textOf(VX{0, 0}), "0j0"},
        {textOf(VX{-12, 345}), "-12j345"},
        {textOf(VX{INT32_MIN, INT32_MAX}), "-2147483648j2147483647"},
        {textOf(VRect{0, 0, 200, 200}), "0j0 200j200"},
        {textOf(VRect{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}),
         "-2147483648j-2147483648 -2147483648j-2147483648"},
        {textOf(VX3{10, 20, 0}), "10j20k0"},
        {textOf(VXF{0.5, -1}), "0.500j-1.000"},
        {textOf(VXXF{1, 2.5, -0.0004}), "1.000j2.500k-0.000"},
        {textOf(VXXF{0.0005, 0.0015, 2.0005}), "0.001j0.002k2.001"},
        {textOf(VPair{{0, 0}, {50, 50}}), "0.000j0.000 50.000j50.000"},
        {textOf(V3D{{2, 3}, 4, 1}), "2.000j3.000 4 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(str(c.text), c.expected);
    }
}

TEST(Vertex, TextFormOfTheLargestDoubleIsWhole) {
    const double huge = std::numeric_limits<double>::max();
    const std::string text = str(textOf(VXXF{huge, -huge, huge}));
    // The largest double has 309 digits before the point, and ".000" makes 313 characters. Three
    // numbers, one minus sign and the two separators give 942.
    EXPECT_EQ(text.size(), 3 * 313 + 1 + 2);
    EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

TEST(Vertex, ValueSetTextFormUsesTheVertexForm) {
    ValueSet<VXXF> points;
    points.Add(VXXF{1, 2, 3});
    points.Add(VXXF{0, 0, 0});
    // A blank follows each value, the last one included.
    EXPECT_EQ(str(points.AsText()), "1.000j2.000k3.000 0.000j0.000k0.000 ");
}

// The picture language reads decimals without an exponent; three of them where they give the
// number back, so that such values keep their text.
TEST(Vertex, ReadBackDecimalsGiveEveryDoubleBack) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::vector<double> values = {0,      -0.0,    0.5,    -1,
                                  1e-4,   1.0 / 3, 2.0005, 1e-300,
                                  5e-324, 1e300,   -1e308, std::numeric_limits<double>::max()};
    // Random bit patterns spread over the whole range of exponents, which evenly drawn numbers
    // would not. Infinities and NaNs are dropped, as they have no decimal form.
    while (values.size() < 5000) {
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    const auto readsBack = [](const std::string& text, double value) {
        const double read = std::strtod(text.c_str(), nullptr);
        // Comparing the bytes tells -0.0 from 0.0, which == would treat as equal.
        return std::memcmp(&read, &value, sizeof value) == 0;
    };
    for (double value : values) {
        const std::string text = str(textOf(value, Decimals::readBack));
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos);
        EXPECT_TRUE(readsBack(text, value));
        const std::string three = str(textOf(value, Decimals::three));
        // Three decimals are required only where they suffice: 0.5 must stay "0.500", but 1e-4
        // would become "0.000" and needs the longer form.
        if (readsBack(three, value)) {
            EXPECT_EQ(text, three);
        }
    }
}

TEST(Vertex, ReadBackFormsOfVertices) {
    EXPECT_EQ(str(textOf(VXF{0.0001, 2}, Decimals::readBack)), "0.0001j2.000");
    EXPECT_EQ(str(textOf(VXXF{1, -0.0, 0.125}, Decimals::readBack)), "1.000j-0.000k0.125");
    EXPECT_EQ(str(textOf(VPair{{0.1, 0.2}, {0.3, 1e-5}}, Decimals::readBack)),
              "0.100j0.200 0.300j0.00001");
    EXPECT_EQ(str(textOf(V3D{{0.0625, 3}, 4, 1}, Decimals::readBack)), "0.0625j3.000 4 1");
}

TEST(Vertex, ReadingAnIntegerPoint) {
    struct Case {
        const char* text;
        int x, y;
    };
    // A missing number counts as 0, and nothing is read after a missing x or a wrong separator, so
    // "j7" and "-j5" give 0, 0 and "7x5" gives 7, 0. White space before a number is skipped,
    // leading zeros do not mean octal, and values out of range are clamped, as -2147483649 is to
    // INT32_MIN.
    const Case cases[] = {
        {"3j5", 3, 5},
        {"-12j345", -12, 345},
        {"12", 12, 0},
        {"", 0, 0},
        {"7j", 7, 0},
        {"j7", 0, 0},
        {"7x5", 7, 0},
        {" 4j 6", 4, 6},
        {"010j08", 10, 8},
        {"99999999999j-99999999999", INT32_MAX, INT32_MIN},
        {"+5j+6", 5, 6},
        {"-2147483648j2147483647", INT32_MIN, INT32_MAX},
        {"-j5", 0, 0},
        {"5j\t\n-3", 5, -3},
        {"-2147483649j000000000000000000000000000012", INT32_MIN, 12},
    };
    for (const Case& c : cases) {
        const VX v = readVX(c.text);
        EXPECT_EQ(v.x, c.x) << c.text;
        EXPECT_EQ(v.y, c.y) << c.text;
    }
}

TEST(Vertex, InsideExcludesTheEdges) {
    struct Case {
        VRect r;
        VX v;
        bool inside;
    };
    // A point on any of the four sides is outside. The corners may come in either order, and a
    // rectangle without extent holds no point, not even its own corner.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 5}, false}, {{0, 0, 10, 10}, {9, 9}, true},
        {{10, 10, 0, 0}, {10, 5}, false}, {{10, 10, 0, 0}, {9, 9}, true},
        {{0, 0, 10, 10}, {0, 5}, false},  {{0, 0, 10, 10}, {5, 0}, false},
        {{0, 0, 10, 10}, {1, 1}, true},   {{5, 5, 5, 5}, {5, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Inside(c.r, c.v), c.inside) << str(textOf(c.r)) << " " << str(textOf(c.v));
}

TEST(Vertex, LengthAndUnit) {
    EXPECT_DOUBLE_EQ(Length(VXF{3, 4}), 5);
    const VXF u = Unit(VXF{3, 4});
    // The length is 5, so the parts are 3/5 and 4/5.
    EXPECT_DOUBLE_EQ(u.x, 0.6);
    EXPECT_DOUBLE_EQ(u.y, 0.8);
    const VXXF u3 = Unit(VXXF{0, 0, -2});
    EXPECT_DOUBLE_EQ(u3.z, -1);
}

TEST(Vertex, UnitOfTheZeroVectorIsZero) {
    const VXF u = Unit(VXF{});
    EXPECT_EQ(u.x, 0);
    EXPECT_EQ(u.y, 0);
    const VXXF u3 = Unit(VXXF{});
    // Dividing by the length 0 would give NaN in each part, so the zero vector needs a case of its
    // own.
    EXPECT_FALSE(std::isnan(u3.x) || std::isnan(u3.y) || std::isnan(u3.z));
    EXPECT_EQ(u3.x, 0);
}

} // namespace
