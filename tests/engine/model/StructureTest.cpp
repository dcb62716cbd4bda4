/*
 * Tests how whole pictures are queried, printed, saved and checked for structure. The Walks tests
 * send queries and prints through a SubContext, which collects its answers in a list of texts, and
 * compare that list or the captured log. The Save tests compare the written statements character
 * by character. The Loops and WalkBounds tests build graphs of linked subpictures and check that
 * loops, excess depth and excess weight are found, and that a failed test strips the links of the
 * root it started from and leaves the other links in place.
 */
#include "ModelTestSupport.h"
#include "engine/EngineLog.h"
#include "engine/model/PictureSpace.h"
#include "engine/model/Solids.h"
#include "engine/model/SubContext.h"
#include "engine/model/SubFoids.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

std::vector<std::string> entries(const ValueSet<String>& queue) {
    std::vector<std::string> texts;
    for (const String& text : queue)
        texts.push_back(str(text));
    return texts;
}

using Texts = std::vector<std::string>;
using Keys = std::vector<int>;

class Walks : public ::testing::Test {
protected:
    PictureSpace space;
    // Declared before target, which is constructed from it; members are destroyed in reverse
    // order, so results also outlives target.
    ValueSet<String> results;
    SubContext target{space, results};
    SubPic* board = space.newSubPic("board");

    void SetUp() override {
        // The board ends up with six items in this order: name, colour, one array and three texts.
        // The entry numbers and line counts in the tests below rest on that.
        board->param<ColourPar>().value = Blend{rgb(255, 0, 0), false};
        MarkList marks;
        marks.Add(COLmark{rgb(0, 0, 255), 0, 0});
        board->append(std::make_unique<Array>(marks, VX{1, 1}));
        for (const char* line : {"a", "b", "c"})
            board->append(std::make_unique<Text>(words({line}), VXXF{}));
        // Queries and prints through target work on its current subpicture, so without this line
        // they would not reach the board.
        target.current = board;
    }
};

TEST_F(Walks, QueryGivesOneEntryPerItemOfTheKind) {
    target.query(keyText);
    EXPECT_EQ(entries(results), (Texts{"0.000j0.000k0.000 \"a\"", "0.000j0.000k0.000 \"b\"",
                                       "0.000j0.000k0.000 \"c\""}));
}

TEST_F(Walks, QueryOfAMissingKindGivesNil) {
    target.query(keyPos);
    // A kind with no item gives one entry, "nil", rather than an empty list.
    EXPECT_EQ(entries(results), (Texts{"nil"}));
}

TEST_F(Walks, QueryIsInPlainFormAndPrintInPrintForm) {
    target.command(Command::print, "", 0);
    target.query(keyArray);
    target.command(Command::print, "", 0);
    const Texts all = entries(results);
    // A print gives a heading and six items, and the query one entry: 7 + 1 + 7 = 15. The array is
    // entry 3 of the first print, the query's answer is entry 7, and the second print has the
    // array at 8 + 3 = 11. The assertion stops the test before an index can run past the end.
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all[3], "...array dim 1j1 0 0 255 (blue)");
    EXPECT_EQ(all[7], " 0 0 255 ");
    EXPECT_EQ(all[11], "...array dim 1j1 0 0 255 (blue)");
}

TEST_F(Walks, PrintListsEveryItem) {
    board->removeItems(keyArray);
    board->removeItems(keyText);
    target.command(Command::print, "", 0);
    EXPECT_EQ(entries(results),
              (Texts{"Subpicture ---", "...name board", "...colour 255 0 0 (red) "}));
}

TEST_F(Walks, SavePlainThenPrintShowsTheDimAgain) {
    std::ostringstream out;
    // Saving uses a form without the dimensions, and that choice must not carry over into the
    // print that follows.
    board->save(out, {});
    EXPECT_EQ(out.str().find("dim"), std::string::npos);
    target.command(Command::print, "", 0);
    EXPECT_EQ(entries(results)[3], "...array dim 1j1 0 0 255 (blue)");
}

TEST_F(Walks, PrintsGoToTheEngineLog) {
    board->removeItems(keyArray);
    board->removeItems(keyText);
    LogCapture log;
    // The two outputs have different layouts: Print() sets keywords flush right in eight columns,
    // while the print command puts three dots before each.
    board->Print();
    target.command(Command::print, "", 0);
    EXPECT_EQ(log.str(), "\n--- Subpicture ---\n    name  board\n  colour  255 0 0 (red) \n"
                         "Subpicture ---\n...name board\n...colour 255 0 0 (red) \n");
}

// A print of a large subpicture wrote its log a line and a flush at a time.
TEST_F(Walks, PrintsWriteTheLogWithoutFlushingEachLine) {
    LogCapture log;
    board->Print();
    target.command(Command::print, "", 0);
    // Print() ends 2 lines for its blank line and heading and 6 for the items, and the command
    // ends 7, so 8 + 7 = 15.
    EXPECT_EQ(occurrences(log.str(), "\n"), 15);
    EXPECT_EQ(log.flushes(), 0);
}

TEST(Save, OnlyANameIsOneShortStatement) {
    PictureSpace space;
    std::ostringstream out;
    space.newSubPic("board")->save(out, {});
    EXPECT_EQ(out.str(), "\nboard;\n");
}

TEST(Save, ASmallPictureNewestFirstWithParametersInKeyOrder) {
    PictureSpace space;
    SubPic* root = space.newSubPic("root");
    SubPic* board = space.newSubPic("board");
    // Window is set before colour, and root is made before board, so the expected text proves the
    // ordering: colour (12) comes before window (15), and board before root.
    root->param<WindowPar>().value = VPair{{50, 50}, {-50, -50}};
    root->param<ColourPar>().value = Blend{rgb(200, 200, 255), false};
    root->addLink(board);
    board->append(std::make_unique<Text>(words({"Step"}), VXXF{}));
    board->append(std::make_unique<Locate>(VX{3, 5}));
    // Starting from the print form shows that save picks its own: the colour comes out without a
    // name in brackets.
    space.textForm = TextForm::print;
    std::ostringstream out;
    space.save(out);
    EXPECT_EQ(out.str(), "\nboard \n\t   +text 0.000j0.000k0.000 \"Step\",\n\t +locate 3j5;\n"
                         "\nroot \n\t  colour 200 200 255  ,\n\t  window 50.000j50.000 "
                         "-50.000j-50.000,\n\t   +link board;\n");
    EXPECT_EQ(space.textForm, TextForm::statement) << "a save leaves the statement form";
}

// A literal keeps what it holds, backslashes included: a text goes back between the kind of
// quote it does not hold, or that a backslash keeps inside.
TEST(Save, EachTextIsWrittenBetweenQuotesThatGiveItBack) {
    // Read past the C++ escapes, the fourth text has a backslash before its double quote, so
    // double quotes can enclose it. The fifth has bare double quotes and a backslash before the
    // single one, so it takes single quotes. The sixth is two backslashes, which pair up and leave
    // the closing quote free.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"Step", "\"Step\""},         {"say \"hi\"", "'say \"hi\"'"},         {"it's", "\"it's\""},
        {"a\\\"b'c", "\"a\\\"b'c\""}, {"say \"it\\'s\"", "'say \"it\\'s\"'"}, {"\\\\", "\"\\\\\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PictureSpace space;
        space.newSubPic("A")->append(std::make_unique<Key>(c.text));
        std::ostringstream out;
        EXPECT_EQ(str(space.save(out)), "");
        EXPECT_EQ(out.str(), std::string("\nA \n\t    +key ") + c.written + ";\n");
    }
}

TEST(Save, ATextNoLiteralGivesBackIsRefusedNamingItsSubpicture) {
    // No kind of quote can hold these: the first has bare quotes of both kinds, the second ends in
    // a backslash that would swallow the closing quote, and the third contains a line break.
    for (const char* text : {"a\"b'c", "ends in \\", "one\ntwo"}) {
        PictureSpace space;
        space.newSubPic("B");
        space.newSubPic("A")->append(std::make_unique<Text>(words({"fine", text}), VXXF{}));
        std::ostringstream out;
        EXPECT_EQ(str(space.save(out)),
                  "Save not made: a text of subpicture A cannot be written to read back");
        // The stream must stay untouched, although subpicture B and the line "fine" could have
        // been written.
        EXPECT_EQ(out.str(), "") << "nothing is written";
    }
}

// Subpictures named by letters; links given as pairs of letters.
class Loops : public ::testing::Test {
protected:
    PictureSpace space;

    // Makes the subpicture on its first mention, so that a test can name letters in links()
    // without creating them first.
    SubPic* pic(const std::string& name) {
        SubPic* found = space.findSubPic(name.c_str());
        return found != nullptr ? found : space.newSubPic(name.c_str());
    }
    // "RA" adds a link from R to A, and the links of a subpicture are added in the order of the
    // pairs.
    void links(std::initializer_list<const char*> pairs) {
        for (const char* p : pairs)
            pic(std::string(1, p[0]))->addLink(pic(std::string(1, p[1])));
    }
    // item() counts links from 0 and gives null past the last one, so the first n that gives null
    // is the number of links.
    int linkCount(const char* name) {
        int n = 0;
        while (pic(name)->item(keyLink, n) != nullptr)
            ++n;
        return n;
    }
    void SetUp() override { space.root = pic("R"); }
};

TEST_F(Loops, DiamondPasses) {
    // D is reached both through B and through C, but neither way leads back, and sharing alone
    // must not count as a loop.
    links({"RA", "AB", "AC", "BD", "CD"});
    EXPECT_TRUE(space.acyclicTest());
    EXPECT_EQ(linkCount("R"), 1);
    EXPECT_EQ(linkCount("A"), 2);
}

TEST_F(Loops, TwoNodeLoopFailsAndOnlyTheRootLosesItsLinks) {
    links({"RA", "RC", "AB", "BA"});
    // Gives the root an item besides its name and links. Keys 1 and 12, name and colour, must
    // survive when the links are taken away.
    pic("R")->param(keyColour);
    EXPECT_FALSE(space.acyclicTest());
    EXPECT_EQ(keysOf(*pic("R")), (Keys{1, 12}));
    EXPECT_EQ(linkCount("A"), 1);
    EXPECT_EQ(linkCount("B"), 1);
    // A and B still link to each other, but R no longer leads to them, so the second test passes.
    EXPECT_TRUE(space.acyclicTest());
}

TEST_F(Loops, SelfLinkOfTheRootFails) {
    links({"RR"});
    EXPECT_FALSE(space.acyclicTest());
    EXPECT_EQ(linkCount("R"), 0);
}

TEST_F(Loops, SelfLinkBelowTheRootFails) {
    links({"RA", "AB", "BB"});
    EXPECT_FALSE(space.acyclicTest());
}

TEST_F(Loops, UnreachableLoopPasses) {
    links({"RA", "BC", "CB"});
    EXPECT_TRUE(space.acyclicTest());
    EXPECT_EQ(linkCount("B"), 1);
}

TEST_F(Loops, LoopBehindASharedSubpictureIsFound) {
    // D is first reached from B without a loop; the loop closes through C.
    links({"RA", "AB", "AC", "BD", "CD", "CE", "EC"});
    EXPECT_FALSE(space.acyclicTest());
}

TEST_F(Loops, HighlySharedLatticeIsWalkedOncePerLink) {
    // 40 levels of two subpictures, each linking to both of the next level: 2^40 paths.
    std::vector<SubPic*> above{space.root};
    std::vector<SubPic*> level;
    for (int i = 0; i < 40; ++i) {
        level = {space.newSubPic(("a" + std::to_string(i)).c_str()),
                 space.newSubPic(("b" + std::to_string(i)).c_str())};
        for (SubPic* from : above)
            for (SubPic* to : level)
                from->addLink(to);
        above = level;
    }
    EXPECT_TRUE(space.acyclicTest());
    // Closes a loop from the last level back to level 20. The pass just before must not hide it.
    level.back()->addLink(space.findSubPic("a20"));
    EXPECT_FALSE(space.acyclicTest());
}

TEST_F(Loops, IsAcyclicLeavesThePathAsItWasWhenItPasses) {
    links({"RA", "AB"});
    List path;
    // The path holds the subpictures above the one being tested. X cannot be reached from R, so
    // the walk passes and must leave X as the single entry. With B on the path, the walk from R
    // through A meets B again and reports a loop.
    path.Prepend(new SubPic::SubData(pic("X")));
    EXPECT_TRUE(isAcyclic(pic("R"), path));
    EXPECT_EQ(path.Count(), 1);
    path.Prepend(new SubPic::SubData(pic("B")));
    EXPECT_FALSE(isAcyclic(pic("R"), path));
}

TEST(Trace, LoopTestRepairAndDestructionLines) {
    LogCapture log;
    // The flag reaches beyond this test, so it has to be set back to false below, or tests that
    // run later would trace as well.
    traceOn = true;
    {
        // The space lives in an inner block so that it is destroyed while tracing is still on and
        // its destruction lines are captured.
        PictureSpace space;
        space.root = space.newSubPic("root");
        space.root->addLink(space.root);
        // The first test fails on the self-link and removes it, which logs the destroyed item; the
        // second then finds no loop.
        space.acyclicTest();
        space.acyclicTest();
    }
    traceOn = false;
    EXPECT_EQ(log.str(), "\n--- Acyclic Test ---\n... failed due to loop\n"
                         "...Item destroyed: link\n"
                         "\n--- Acyclic Test ---\n... OK\n"
                         "Picture Space will be destroyed\n"
                         "Subpic root will be destroyed\n...Item destroyed: name\n");
}

TEST(LoopTest, NoRootPasses) {
    PictureSpace space;
    EXPECT_TRUE(space.acyclicTest());
}

} // namespace

// The structure test's bounds on the walks of the picture, which recurse once per level and
// visit a subpicture once for every path that reaches it.
class WalkBounds : public ::testing::Test {
protected:
    PictureSpace space;
    // Sets the space's root and the fixture's own pointer to the same subpicture. A test that
    // changes space.root leaves this pointer behind.
    SubPic* root = space.root = space.newSubPic("root");

    // A chain of subpictures below the root, the root included: levels in all.
    void chain(int levels) {
        SubPic* above = root;
        // Starts at 1 because the root is the first level: chain(3) makes root, c1 and c2.
        for (int i = 1; i < levels; ++i) {
            SubPic* next = space.newSubPic(("c" + std::to_string(i)).c_str());
            above->addLink(next);
            above = next;
        }
    }
    // paths subpictures below the root, all linking to one leaf holding item.
    void fan(int paths, std::unique_ptr<SubItem> item) {
        SubPic* leaf = space.newSubPic("leaf");
        leaf->append(std::move(item));
        for (int i = 0; i < paths; ++i) {
            SubPic* hub = space.newSubPic(("h" + std::to_string(i)).c_str());
            root->addLink(hub);
            hub->addLink(leaf);
        }
    }
    bool rootLinks() { return root->item(keyLink, 0) != nullptr; }
};

TEST_F(WalkBounds, AChainDeeperThanTheBoundIsRefusedAndTheRootLosesItsLinks) {
    // Exactly maxDepth levels are still sound. The name c0, which chain() leaves free, then goes
    // on top as a new root and makes the walk one level too deep.
    chain(PictureSpace::maxDepth);
    EXPECT_EQ(space.structureTest(), PictureSpace::Structure::sound);
    space.newSubPic("c0")->addLink(root);
    space.root = space.findSubPic("c0");
    EXPECT_EQ(space.structureTest(), PictureSpace::Structure::tooDeep);
    EXPECT_EQ(space.root->item(keyLink, 0), nullptr);
    EXPECT_TRUE(rootLinks()) << "only the root of the walk loses its links";
}

TEST_F(WalkBounds, ALoopIsReportedAsALoop) {
    chain(3);
    // A walk round c1 and c2 would also exceed the depth bound in time, so the result must name
    // the loop and not the depth.
    space.findSubPic("c2")->addLink(space.findSubPic("c1"));
    EXPECT_EQ(space.structureTest(), PictureSpace::Structure::loop);
    EXPECT_FALSE(rootLinks());
}

TEST_F(WalkBounds, ASubpictureCountsOnceForEveryPathThatReachesIt) {
    MarkList cells;
    for (int i = 0; i < 9999; ++i)
        cells.Add(COLmark{rgb(0, 0, 0), i, 0});
    // Each path meets its hub (itself, name, link) and the leaf (itself, name, 9999 cells).
    fan(99, std::make_unique<Array>(cells, VX{9999, 1}));
    // By that count a path weighs 3 + 10001 = 10004: 99 paths come to 990396 and pass, while 100
    // come to 1000400 and do not. The root's own items add about a hundred in both cases.
    EXPECT_EQ(space.structureTest(), PictureSpace::Structure::sound);
    root->addLink(space.newSubPic("h99"));
    space.findSubPic("h99")->addLink(space.findSubPic("leaf"));
    EXPECT_EQ(space.structureTest(), PictureSpace::Structure::tooLarge);
    EXPECT_FALSE(rootLinks());
}

TEST_F(WalkBounds, ItemsWeighWhatTheyDraw) {
    // A text, menu or figure of this size reaches the bound by itself, and the subpicture and name
    // around it take the total over.
    const String line(int(PictureSpace::maxWalkWeight), 'x');
    ValueSet<VXXF> vertices;
    for (int i = 0; i < PictureSpace::maxWalkWeight; ++i)
        vertices.Add(VXXF{});
    const struct {
        const char* what;
        // A function rather than an item, because append() takes ownership: each case builds its
        // heavy item when it runs and hands it over.
        std::function<std::unique_ptr<SubItem>()> heavy;
    } cases[] = {
        {"a text's characters",
         [&] { return std::make_unique<Text>(words({line.c_str()}), VXXF{}); }},
        {"a menu's characters",
         [&] { return std::make_unique<Menu>(words({line.c_str()}), VXXF{}); }},
        {"a figure's points", [&] { return std::make_unique<Figure>(vertices); }},
        {"a solid's corners in all sections",
         [] {
             // With 998 sections between the two ends there are 1000 sections of 1000 corners
             // each, 1000000 in all.
             return std::make_unique<Prism>(V3D{VXF{1, 1}, 1000, 998});
         }},
        {"a pyramid's",
         [] {
             return std::make_unique<Pyram>(V3D{VXF{1, 1}, 1000, 998});
         }},
        {"a basket's",
         [] {
             return std::make_unique<Basket>(V3D{VXF{1, 1}, 1000, 998});
         }},
    };
    for (const auto& c : cases) {
        PictureSpace fresh;
        fresh.root = fresh.newSubPic("root");
        fresh.root->append(c.heavy());
        EXPECT_EQ(fresh.structureTest(), PictureSpace::Structure::tooLarge) << c.what;
    }
}

// A picture found sound is not walked again until it changes: every change that can break
// it is seen.
TEST_F(WalkBounds, AChangeAfterASoundTestIsTestedAgain) {
    using Structure = PictureSpace::Structure;
    using Change = void (*)(PictureSpace & space);
    // The names used in the changes depend on maxDepth: 100 levels are the root and c1 to c99,
    // which makes c99 the deepest. If the bound changes, these names must change with it.
    const struct {
        const char* change;
        Change make;
        Structure found;
    } cases[] = {
        {"a link back up",
         [](PictureSpace& s) { s.findSubPic("c50")->addLink(s.findSubPic("c9")); },
         Structure::loop},
        {"a level below the deepest",
         [](PictureSpace& s) { s.findSubPic("c99")->addLink(s.newSubPic("deeper")); },
         Structure::tooDeep},
        {"cells beyond the weight",
         [](PictureSpace& s) {
             MarkList cells;
             for (int i = 0; i < 9999; ++i)
                 cells.Add(COLmark{rgb(0, 0, 0), i, 0});
             // The cells come to 100 * 9999 = 999900. Counted as in the fan test, the chain adds
             // 100 subpictures, 100 names and 99 links, 299 more.
             for (int i = 0; i < 100; ++i)
                 s.findSubPic("c99")->append(std::make_unique<Array>(cells, VX{9999, 1}));
         },
         Structure::tooLarge},
        {"another root",
         [](PictureSpace& s) {
             s.root = s.findSubPic("c3");
             s.root->addLink(s.root);
         },
         Structure::loop},
        {"the subpictures replaced",
         [](PictureSpace& s) {
             // The old root goes with the cleared list, so a new one has to be set before use. It
             // may be given the old one's address, so an equal pointer does not prove that the
             // picture is unchanged.
             s.subpics.Clear();
             s.root = s.newSubPic("root");
             s.root->addLink(s.root);
         },
         Structure::loop},
        {"nothing", [](PictureSpace&) {}, Structure::sound},
    };
    for (const auto& c : cases) {
        // Each case starts from a new picture, and root has to be fetched again because chain()
        // builds below it.
        space.reset("root");
        root = space.root;
        chain(PictureSpace::maxDepth);
        // This result is the one that the change has to make void; the case "nothing" shows that
        // it stands when no change is made.
        ASSERT_EQ(space.structureTest(), Structure::sound) << c.change;
        c.make(space);
        EXPECT_EQ(space.structureTest(), c.found) << c.change;
    }
}

TEST_F(WalkBounds, AHighlySharedLatticeIsRefusedBeforeAnyWalk) {
    std::vector<SubPic*> above{root};
    for (int i = 0; i < 40; ++i) {
        const std::vector<SubPic*> level{space.newSubPic(("a" + std::to_string(i)).c_str()),
                                         space.newSubPic(("b" + std::to_string(i)).c_str())};
        for (SubPic* from : above)
            for (SubPic* to : level)
                from->addLink(to);
        above = level;
    }
    // The 41 levels are within the depth bound, but the number of paths doubles at each level up
    // to 2^40, and with it the weight. acyclicTest() accepts the same shape, so this is the test
    // that keeps such a picture from being walked path by path.
    EXPECT_EQ(space.structureTest(), PictureSpace::Structure::tooLarge);
}
