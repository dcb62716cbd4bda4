/*
 * Tests the items of a subpicture one class at a time: parameters, which newParam makes by key
 * number, and primitives, which are built directly. The table from samples() holds items with
 * their keyword, number and expected texts, and the ItemSamples tests run each of them through
 * text output, cloning and assignment. Further tests cover the save form, the sharing of lists
 * between clones, the parsing of drag and style words, and the sections of solids. Expected texts
 * are compared to the last space, so a change in the text forms shows up here first.
 */
#include "ModelTestSupport.h"
#include "engine/model/Par.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/Prim.h"
#include "engine/model/Solids.h"
#include "engine/model/SubPic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

namespace {

std::string textIn(const SubItem& item, bool inPrintForm) {
    return str(item.valueText(inPrintForm ? TextForm::print : TextForm::statement));
}

TEST(NewParam, DefaultsOfEveryParameter) {
    struct Case {
        int n;
        const char* keyword;
        const char* plain;
        const char* printed;
    };
    // Trailing spaces are part of the texts: drag writes its mode word, a space and an empty name,
    // and colour writes a space after the colour text, which in plain form ends in one already,
    // hence two. Number 10 is left out because newParam makes nothing for it.
    const Case cases[] = {
        {1, "name", "", ""},
        {2, "vis", "", ""},
        {3, "det", "", ""},
        {4, "drag", "none ", "none "},
        {5, "pos", "0.000j0.000k0.000", "0.000j0.000k0.000"},
        {6, "orient", "1.000j0.000 0.000j0.000k1.000", "1.000j0.000 0.000j0.000k1.000"},
        {7, "scale", "0.000j0.000k0.000", "0.000j0.000k0.000"},
        {8, "skew", "0.000j0.000 0.000j0.000", "0.000j0.000 0.000j0.000"},
        {9, "persp", "0.000 0.000", "0.000 0.000"},
        {11, "font", "\"\" 20", "\"\" 20"},
        {12, "colour", "0 0 256  ", "0 0 256 (none) "},
        {13, "style", "", ""},
        {14, "render", "solid", "solid"},
        {15, "window", "0.000j0.000 0.000j0.000", "0.000j0.000 0.000j0.000"},
        {16, "state", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        std::unique_ptr<SubItem> item = newParam(c.n);
        ASSERT_NE(item, nullptr) << c.n;
        EXPECT_EQ(item->keyNumber(), c.n);
        EXPECT_EQ(str(item->keyword()), c.keyword);
        EXPECT_EQ(textIn(*item, false), c.plain);
        EXPECT_EQ(textIn(*item, true), c.printed);
    }
}

TEST(NewParam, NumbersWithoutAParameterGiveNone) {
    // Numbers out of range, the gap at 10 and the numbers of primitives, such as 18 for link and
    // 24 for text, give null rather than an item.
    for (int n : {-1, 0, 10, 17, 18, 24, 32, 35})
        EXPECT_EQ(newParam(n), nullptr) << n;
}

// One item of every class with a value that shows its text form.
struct Sample {
    // Shared because samples() returns a braced list, whose elements are copied into the vector; a
    // unique_ptr could not be copied.
    std::shared_ptr<SubItem> item;
    const char* keyword;
    int number;
    const char* plain;
    const char* printed;
};

std::vector<Sample> samples(SubPic& board) {
    const ValueSet<String> onOff = words({"on", "off"});
    // A mark without a colour is written as "X" in the array text. Both marks here have y 0 and
    // stay in one row; in twoRows y goes from 0 to 1, and the text puts a slash between the rows.
    MarkList oneRow;
    oneRow.Add(COLmark{colourNone, 0, 0});
    oneRow.Add(COLmark{rgb(255, 0, 0), 1, 0});
    MarkList twoRows;
    twoRows.Add(COLmark{rgb(255, 0, 0), 0, 0});
    twoRows.Add(COLmark{rgb(0, 0, 255), 0, 1});
    // Some values are not written in the order they are given: persp writes z before x, so {0.5,
    // 0, 5} becomes "5.000 0.500", and poster writes its number before its name. The array shows
    // its dimensions in the print form but not in the plain one.
    return {
        {std::make_shared<NamePar>("board"), "name", 1, "board", "board"},
        {std::make_shared<VisPar>(onOff), "vis", 2, "on off ", "on off "},
        {std::make_shared<DetPar>(onOff), "det", 3, "on off ", "on off "},
        {std::make_shared<DragPar>(SDrag{"h", DragMode::xscale}), "drag", 4, "xscale h",
         "xscale h"},
        {std::make_shared<PosPar>(VXXF{1, 2, 0.5}), "pos", 5, "1.000j2.000k0.500",
         "1.000j2.000k0.500"},
        {std::make_shared<OrientPar>(Pivot{{0, 1}, {1, 0, 0}}), "orient", 6,
         "0.000j1.000 1.000j0.000k0.000", "0.000j1.000 1.000j0.000k0.000"},
        {std::make_shared<ScalePar>(VXXF{2, 2, 2}), "scale", 7, "2.000j2.000k2.000",
         "2.000j2.000k2.000"},
        {std::make_shared<SkewPar>(VPair{{1, 2}, {3, 4}}), "skew", 8, "1.000j2.000 3.000j4.000",
         "1.000j2.000 3.000j4.000"},
        {std::make_shared<PerspPar>(VXXF{0.5, 0, 5}), "persp", 9, "5.000 0.500", "5.000 0.500"},
        {std::make_shared<FontPar>(SFont{"Arial", 12}), "font", 11, "\"Arial\" 12", "\"Arial\" 12"},
        {std::make_shared<ColourPar>(Blend{rgb(255, 0, 0), true}), "colour", 12, "255 0 0  blend",
         "255 0 0 (red) blend"},
        {std::make_shared<StylePar>(GStyle::percentage(40)), "style", 13, "40", "40"},
        {std::make_shared<RenderPar>(Patt{GStyle{9, '|'}, rgb(0, 0, 255)}), "render", 14,
         "vert 0 0 255 ", "vert, 0 0 255 (blue)"},
        {std::make_shared<WindowPar>(VPair{{50, 50}, {-50, -50}}), "window", 15,
         "50.000j50.000 -50.000j-50.000", "50.000j50.000 -50.000j-50.000"},
        {std::make_shared<StatePar>("edit"), "state", 16, "edit", "edit"},
        {std::make_shared<Link>(&board), "link", 18, "board", "board"},
        {std::make_shared<Poster>(SPost{"next", 7}), "poster", 20, "7 next", "7 next"},
        {std::make_shared<Locate>(VX{3, -4}), "locate", 21, "3j-4", "3j-4"},
        {std::make_shared<Circle>(VXXF{1, 2, 0}), "circle", 22, "1.000j2.000k0.000",
         "1.000j2.000k0.000"},
        {std::make_shared<Box>(VXXF{1, 2, 0}), "box", 23, "1.000j2.000k0.000", "1.000j2.000k0.000"},
        {std::make_shared<Text>(words({"Step", "Run"}), VXXF{}), "text", 24,
         "0.000j0.000k0.000 \"Step\" \"Run\"", "0.000j0.000k0.000 \"Step\" \"Run\""},
        {std::make_shared<Menu>(words({"Go"}), VXXF{1, 0, 0}), "menu", 25,
         "1.000j0.000k0.000 \"Go\"", "1.000j0.000k0.000 \"Go\""},
        {std::make_shared<Image>("cell", VXXF{1, 2, 3}), "image", 26, "1.000j2.000k3.000 cell",
         "1.000j2.000k3.000 cell"},
        {std::make_shared<Figure>(points({{0, 0, 0}, {1, 1, 0}})), "figure", 27,
         "0.000j0.000k0.000 1.000j1.000k0.000 ", "0.000j0.000k0.000 1.000j1.000k0.000 "},
        {std::make_shared<Key>("q"), "key", 28, "\"q\"", "\"q\""},
        {std::make_shared<Array>(oneRow, VX{2, 1}), "array", 29, " \"X\" 255 0 0 ",
         "dim 2j1 \"X\" 255 0 0 (red)"},
        {std::make_shared<Array>(twoRows, VX{1, 2}), "array", 29, " 255 0 0 /0 0 255 ",
         "dim 1j2 255 0 0 (red)/0 0 255 (blue)"},
        {std::make_shared<Prism>(V3D{{2, 3}, 6, 0}), "prism", 30, "2.000j3.000 6 0",
         "2.000j3.000 6 0"},
        {std::make_shared<Pyram>(V3D{{2, 3}, 4, 1}), "pyram", 31, "2.000j3.000 4 1",
         "2.000j3.000 4 1"},
        {std::make_shared<Basket>(V3D{{1, 1}, 4, 1}), "basket", 32, "1.000j1.000 4 1",
         "1.000j1.000 4 1"},
    };
}

class ItemSamples : public ::testing::Test {
protected:
    // The order of these members matters. Each is built from the one before, and destruction runs
    // in reverse, so the samples, with a link item built on the address of board, go before the
    // space that made the board.
    PictureSpace space;
    SubPic* board = space.newSubPic("board");
    std::vector<Sample> all = samples(*board);
};

TEST_F(ItemSamples, KeywordNumberAndValueTextInBothForms) {
    for (const Sample& s : all) {
        SCOPED_TRACE(s.keyword);
        EXPECT_EQ(str(s.item->keyword()), s.keyword);
        EXPECT_EQ(s.item->keyNumber(), s.number);
        EXPECT_EQ(textIn(*s.item, false), s.plain);
        EXPECT_EQ(textIn(*s.item, true), s.printed);
    }
}

TEST_F(ItemSamples, CloneKeepsClassAndWholeValue) {
    for (const Sample& s : all) {
        SCOPED_TRACE(s.keyword);
        std::unique_ptr<SubItem> copy = s.item->clone();
        ASSERT_NE(copy.get(), s.item.get());
        // References, so that typeid evaluates no call.
        const SubItem& original = *s.item;
        const SubItem& cloned = *copy;
        // typeid gives the run-time class, so a clone that came back as a base class would fail
        // here even if its text were right.
        EXPECT_EQ(typeid(cloned), typeid(original));
        EXPECT_EQ(textIn(cloned, true), s.printed);
        // Copy() returns a raw pointer, which the unique_ptr takes over and deletes.
        std::unique_ptr<ListData> listCopy(s.item->Copy());
        const ListData& listCopied = *listCopy;
        EXPECT_EQ(typeid(listCopied), typeid(original));
    }
}

TEST_F(ItemSamples, AssignTakesParameterValuesOnly) {
    for (const Sample& s : all) {
        // A parameter is assigned a fresh default of its own number and must take on its text: pos
        // goes from "1.000j2.000k0.500" to "0.000j0.000k0.000". A primitive is assigned a Key and
        // must keep its text; that holds for the key sample too, which stays "q" although the
        // classes match.
        const bool parameter = s.number < firstPrimitive;
        std::unique_ptr<SubItem> other =
            parameter ? newParam(s.number) : std::make_unique<Key>("other");
        s.item->assign(*other);
        const std::string expected = parameter ? textIn(*other, true) : s.printed;
        EXPECT_EQ(textIn(*s.item, true), expected) << s.keyword;
    }
}

// The save form writes numbers that three decimals would change in full, so that they read
// back; the print form keeps its three decimals. A drag without a name leaves out the default
// name, a keyword that the decoder refuses as a name.
TEST(SaveForm, ValuesThatThreeDecimalsWouldChangeAreWrittenToReadBack) {
    // The 1 is the 300th decimal, so the save form writes even this value out in full, without an
    // exponent.
    const std::string tiny = "0." + std::string(299, '0') + "1"; // 1e-300
    // A number that three decimals already give back keeps that form, such as 2.5 as "2.500";
    // others get as many digits as they need. 0.0625 is saved whole but printed as "0.062",
    // because it lies exactly between two results and the even digit wins. The image name gains
    // quotes in the save form.
    const struct {
        std::shared_ptr<SubItem> item;
        std::string saved;
        const char* printed;
    } cases[] = {
        {std::make_shared<OrientPar>(Pivot{{0.0001, 0.0001}, {1, 0, 0}}),
         "0.0001j0.0001 1.000j0.000k0.000", "0.000j0.000 1.000j0.000k0.000"},
        {std::make_shared<PosPar>(VXXF{1.0 / 3, -0.0, 1e-300}), "0.3333333333333333j-0.000k" + tiny,
         "0.333j-0.000k0.000"},
        {std::make_shared<ScalePar>(VXXF{123456789.123456789, 2, -0.0005}),
         "123456789.12345679j2.000k-0.0005", "123456789.123j2.000k-0.001"},
        {std::make_shared<SkewPar>(VPair{{0.1, 0.2}, {0.0625, 1e-5}}), "0.100j0.200 0.0625j0.00001",
         "0.100j0.200 0.062j0.000"},
        {std::make_shared<PerspPar>(VXXF{0.0001, 0, 2.5}), "2.500 0.0001", "2.500 0.000"},
        {std::make_shared<WindowPar>(VPair{{50, 50}, {-0.0015, 0}}), "50.000j50.000 -0.0015j0.000",
         "50.000j50.000 -0.002j0.000"},
        {std::make_shared<DragPar>(SDrag{"drag", DragMode::pos}), "pos", "pos drag"},
        {std::make_shared<Circle>(VXXF{0.5, 0.2345, 0}), "0.500j0.2345k0.000", "0.500j0.234k0.000"},
        {std::make_shared<Box>(VXXF{1e-4, 1e-4, 1e-4}), "0.0001j0.0001k0.0001",
         "0.000j0.000k0.000"},
        {std::make_shared<Text>(words({"a"}), VXXF{0.0004, 0, 0}), "0.0004j0.000k0.000 \"a\"",
         "0.000j0.000k0.000 \"a\""},
        {std::make_shared<Image>("cell", VXXF{0, 0.0009, 0}), "0.000j0.0009k0.000 \"cell\"",
         "0.000j0.001k0.000 cell"},
        {std::make_shared<Figure>(points({{0.1234, 0, 0}, {1, 1, 0}})),
         "0.1234j0.000k0.000 1.000j1.000k0.000 ", "0.123j0.000k0.000 1.000j1.000k0.000 "},
        {std::make_shared<Prism>(V3D{{0.00025, 3}, 6, 0}), "0.00025j3.000 6 0", "0.000j3.000 6 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.item->keyword()));
        EXPECT_EQ(str(c.item->valueText(TextForm::save)), c.saved);
        EXPECT_EQ(textIn(*c.item, true), c.printed);
    }
}

TEST(Par, AssignOfAnotherClassChangesNothing) {
    PosPar pos(VXXF{1, 2, 3});
    ScalePar scale(VXXF{4, 5, 6});
    // Both classes hold a VXXF, so the value would fit, but assign goes by class and leaves pos
    // alone without reporting anything.
    pos.assign(scale);
    EXPECT_EQ(textIn(pos, false), "1.000j2.000k3.000");
    PosPar other(VXXF{7, 8, 9});
    pos.assign(other);
    EXPECT_EQ(textIn(pos, false), "7.000j8.000k9.000");
}

TEST(Par, ClonedListIsSharedAndOutlivesTheOriginal) {
    auto vis = std::make_unique<VisPar>(words({"on", "off"}));
    std::unique_ptr<SubItem> copy = vis->clone();
    // Two holders mean that original and clone share one list and that the temporary from words()
    // has let go of it. A deep copy would give 1.
    EXPECT_EQ(static_cast<VisPar&>(*copy).value.Holders(), 2);
    // From here the clone is the one holder left, and the list must live on with it.
    vis.reset();
    EXPECT_EQ(textIn(*copy, false), "on off ");
}

TEST(Prim, LinkWithoutTargetHasAnEmptyValue) {
    EXPECT_EQ(textIn(Link(nullptr), false), "");
}

TEST(Prim, MenuCloneIsAMenuWithTheSameAnchorAndLines) {
    Menu menu(words({"a", "b"}), VXXF{1, 2, 3});
    std::unique_ptr<SubItem> copy = menu.clone();
    auto* asMenu = dynamic_cast<Menu*>(copy.get());
    ASSERT_NE(asMenu, nullptr);
    EXPECT_EQ(asMenu->anchor.z, 3);
    EXPECT_EQ(str(asMenu->value.AsText()), "a b ");
    EXPECT_EQ(asMenu->value.Holders(), 2);
}

TEST(ItemValues, DragModeFromItsWord) {
    // The words stand in the order of the DragMode values, so the index is the expected mode:
    // "xscale" at 3 is the mode with value 3. A mode put in the middle of the enum has to be put
    // in the same place here.
    const char* modes[] = {"none", "pos", "scale", "xscale", "yscale", "orient"};
    for (int mode = 0; mode < 6; ++mode) {
        const SDrag drag = SDrag::fromWord(modes[mode], "h");
        EXPECT_EQ(drag.mode, static_cast<DragMode>(mode));
        EXPECT_EQ(str(drag.name), "h");
    }
    // Words must match whole and by case. A wrong word gives unknown and not none, so the caller
    // can tell it from a "none" that was asked for.
    for (const char* word : {"rotate", "Pos", "", "drag"})
        EXPECT_EQ(SDrag::fromWord(word, "h").mode, DragMode::unknown) << word;
}

TEST(ItemValues, StyleFromAWordServesOnlyItsUse) {
    struct Case {
        const char* word;
        StyleUse use;
        int index;
        int symbol;
    };
    const int invalid = -101; // 0x9B as a signed byte
    // A word is looked up together with its use: "dot" gives index 3 for a line but 12, the index
    // for no match, for a fill, while "cross" serves both. A percentage such as "50" is not a
    // word, so it gives 12 as well.
    const Case cases[] = {
        {"none", StyleUse::line, 1, '0'},      {"solid", StyleUse::fill, 2, 'S'},
        {"dot", StyleUse::line, 3, ':'},       {"dot", StyleUse::fill, 12, invalid},
        {"cross", StyleUse::line, 7, 'X'},     {"cross", StyleUse::fill, 7, 'X'},
        {"diamond", StyleUse::line, 8, -92},   {"vert", StyleUse::fill, 9, '|'},
        {"vert", StyleUse::line, 12, invalid}, {"horiz", StyleUse::fill, 10, '_'},
        {"bold", StyleUse::line, 11, 'B'},     {"Solid", StyleUse::line, 12, invalid},
        {"", StyleUse::fill, 12, invalid},     {"50", StyleUse::fill, 12, invalid},
    };
    for (const Case& c : cases) {
        const GStyle style = GStyle::fromWord(c.word, c.use);
        EXPECT_EQ(style.index, c.index) << c.word;
        EXPECT_EQ(style.symbol, c.symbol) << c.word;
    }
}

TEST(ItemValues, StyleAndPatternTexts) {
    // Index 0 marks a percentage, which symbol holds negated: -40 is written as "40".
    EXPECT_EQ(str(textOf(GStyle{0, -40})), "40");
    EXPECT_EQ(str(textOf(GStyle::percentage(0))), "0");
    EXPECT_EQ(str(textOf(GStyle::fromWord("dash", StyleUse::line))), "dash");
    // "dash" is a line style, so as a fill it finds no match, and the text of such a style is
    // empty.
    EXPECT_EQ(str(textOf(GStyle::fromWord("dash", StyleUse::fill))), "");
    // Without a colour the pattern writes its style alone, not "0 0 256".
    EXPECT_EQ(str(textOf(Patt{GStyle{9, '|'}, colourNone}, TextForm::statement)), "vert");
    EXPECT_EQ(str(textOf(Patt{GStyle::percentage(50), rgb(0, 0, 255)}, TextForm::statement)),
              "50 0 0 255 ");
}

TEST(Solids, SectionsFromEndToEnd) {
    struct Case {
        std::shared_ptr<Prim3D> solid;
        std::vector<VXF> sections;
    };
    // The last number of a V3D counts the sections between the two ends, so 1 gives three
    // sections, with y running from -3 to 3 in steps of 2 * 3 / (1 + 1) = 3. The prism keeps its
    // x, the pyramid brings it down evenly to 0, and the basket is widest in the middle. In the
    // last case 3 sections between the ends give y steps of 1 and x values 4, 3, 2, 1, 0.
    const Case cases[] = {
        {std::make_shared<Prism>(V3D{{2, 3}, 4, 1}), {{2, -3}, {2, 0}, {2, 3}}},
        {std::make_shared<Pyram>(V3D{{2, 3}, 4, 1}), {{2, -3}, {1, 0}, {0, 3}}},
        {std::make_shared<Basket>(V3D{{2, 3}, 4, 1}), {{0, -3}, {2, 0}, {0, 3}}},
        {std::make_shared<Prism>(V3D{{1, 1}, 3, 0}), {{1, -1}, {1, 1}}},
        {std::make_shared<Pyram>(V3D{{4, 2}, 3, 3}), {{4, -2}, {3, -1}, {2, 0}, {1, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.sections.size(); ++i) {
            const VXF s = c.solid->section(static_cast<int>(i));
            EXPECT_NEAR(s.x, c.sections[i].x, 1e-6) << c.solid->keyword() << " " << i;
            EXPECT_NEAR(s.y, c.sections[i].y, 1e-6) << c.solid->keyword() << " " << i;
        }
    }
}

TEST(Solids, NoSectionsBetweenEndsStaysFinite) {
    // Each pointer is converted by hand because a braced list in a range-based for needs one
    // element type.
    for (std::shared_ptr<Prim3D> solid :
         {std::shared_ptr<Prim3D>(std::make_shared<Prism>(V3D{{2, 3}, 4, -1})),
          std::shared_ptr<Prim3D>(std::make_shared<Pyram>(V3D{{2, 3}, 4, -1})),
          std::shared_ptr<Prim3D>(std::make_shared<Basket>(V3D{{2, 3}, 4, -1}))}) {
        // With -1 sections between the ends, the number of steps is -1 + 1 = 0, and dividing by it
        // would give an infinity or NaN.
        const VXF s = solid->section(0);
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << solid->keyword();
    }
}

} // namespace
