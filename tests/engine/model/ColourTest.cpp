/*
 * Checks the colour functions against fixed values: names and mark letters to values, values back
 * to names, components, the two text forms, averaging and scaling. A colour is one integer with
 * red in the lowest byte, then green, then blue. The value for no colour carries 256 in the blue
 * position, beyond what a byte can hold, and so shows up as itself in components and texts. The
 * last two tests cover lists of coloured marks, their joined text and the independence of copies.
 */
#include "engine/model/Colour.h"

#include "core/List.h"
#include "engine/model/MarkList.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string str(const String& s) {
    return s.c_str();
}

TEST(Colour, ByNameIsExactAndNoneIsNoName) {
    EXPECT_EQ(colourByName("red"), 255);
    // Names match by case, and an unknown name gives the same value as "none", so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(colourByName("Red"), colourNone);
    EXPECT_EQ(colourByName("none"), colourNone);
    EXPECT_EQ(colourByName("grey"), colourNone);
    EXPECT_EQ(colourByName("paleyellow"), rgb(255, 255, 170));
    EXPECT_EQ(colourByName("darkgrey"), rgb(85, 85, 85));
}

TEST(Colour, NameOfAValue) {
    EXPECT_EQ(str(nameOfColour(rgb(255, 255, 255))), "white");
    EXPECT_EQ(str(nameOfColour(rgb(1, 0, 0))), "none");
    EXPECT_EQ(str(nameOfColour(colourNone)), "none");
    EXPECT_EQ(str(nameOfColour(0)), "black");
}

TEST(Colour, MarkLettersInEitherCase) {
    const char* letters = "WNBRPGCYwnbrpgcy";
    const ColourValue expected[] = {rgb(255, 255, 255), 0,
                                    rgb(0, 0, 255),     rgb(255, 0, 0),
                                    rgb(255, 0, 255),   rgb(0, 255, 0),
                                    rgb(0, 255, 255),   rgb(255, 255, 0)};
    // The lower-case half repeats the upper-case order, so index 8, 'w', is checked against
    // expected[0].
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(markColour(letters[i]), expected[i % 8]) << letters[i];
    for (char other : {'X', ' ', '.', 'a', '\xC4'})
        EXPECT_EQ(markColour(other), colourNone) << other;
}

TEST(Colour, ComponentsWithTheUnmaskedBlue) {
    const ColourValue c = rgb(48, 32, 16);
    struct Case {
        int selector;
        int expected;
    };
    const Case cases[] = {{0, 48}, {'R', 48}, {'r', 48}, {1, 32}, {'G', 32}, {'g', 32},
                          {2, 16}, {'B', 16}, {'b', 16}, {3, 0},  {'x', 0}};
    for (const Case& k : cases)
        EXPECT_EQ(colourComponent(c, k.selector), k.expected) << k.selector;
    // Blue is the value shifted down 16 bits with no mask: 16777216 >> 16 is 256. A mask to 8 bits
    // would give 0, the blue of black.
    EXPECT_EQ(colourComponent(colourNone, 'b'), 256);
}

TEST(Colour, TextWithAndWithoutPrintForm) {
    struct Case {
        ColourValue colour;
        const char* plain;
        const char* printed;
    };
    const Case cases[] = {
        {rgb(255, 0, 0), "255 0 0 ", "255 0 0 (red)"},
        {rgb(48, 32, 16), "48 32 16 ", "48 32 16 (none)"},
        {colourNone, "0 0 256 ", "0 0 256 (none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(str(colourText(c.colour, TextForm::statement)), c.plain);
        EXPECT_EQ(str(colourText(c.colour, TextForm::print)), c.printed);
    }
}

TEST(Colour, AverageAndPercentage) {
    // Each component is halved on its own and rounded down: (255 + 0) / 2 is 127.
    EXPECT_EQ(averageColour(rgb(255, 0, 0), rgb(0, 0, 255)), rgb(127, 0, 127));
    EXPECT_EQ(averageColour(rgb(255, 255, 255), 0), rgb(127, 127, 127));
    EXPECT_EQ(scaleColour(rgb(255, 255, 255), 50), rgb(127, 127, 127));
    EXPECT_EQ(scaleColour(rgb(255, 255, 255), 100), rgb(255, 255, 255));
    EXPECT_EQ(scaleColour(rgb(255, 255, 255), 0), 0);
    EXPECT_EQ(scaleColour(rgb(200, 100, 50), 50), rgb(100, 50, 25));
    // The mask keeps the bits above the three components, which must stay clear even when the
    // scaled component is far too big for its byte.
    EXPECT_EQ(scaleColour(rgb(255, 255, 255), 4000000000u) & ~0xFFFFFF, 0) << "cut to 8 bits";
}

TEST(Colour, MarkListTextIsTheColourTextAndASeparator) {
    MarkList marks;
    marks.Add(COLmark{rgb(255, 0, 0), 0, 0});
    marks.Add(COLmark{colourNone, 1, 0});
    EXPECT_EQ(str(marks.AsText()), "255 0 0  0 0 256  ");
}

// An array keeps the list the decoder handed over: adding to a copy must not change it.
TEST(Colour, AMarkListCopyThatGrowsLeavesTheOriginalAlone) {
    MarkList original;
    original.Add(COLmark{rgb(255, 0, 0), 0, 0});
    MarkList copy = original;
    copy.Add(COLmark{rgb(0, 0, 255), 1, 0});
    EXPECT_EQ(original.Count(), 1);
    EXPECT_EQ(str(original.AsText()), "255 0 0  ");
    EXPECT_EQ(str(copy.AsText()), "255 0 0  0 0 255  ");
    const MarkList kept = copy.fitted();
    EXPECT_EQ(str(kept.AsText()), str(copy.AsText()));
    EXPECT_EQ(kept.end()[-1].x, 1);
}

} // namespace
