#include "EngineTestSupport.h"
#include "fuzz/RoundTrip.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Every kind of item; texts with either kind of quote, with both, with backslashes; an array
// with runs of empty cells and empty rows.
const Texts everyKind = {
    "root window 0j0 400j300, colour 200 200 255, link A B;",
    "A vis on edit, det a b, drag xscale handle, pos 1j2k3, orient 30d 1j0, scale 2j3, "
    "skew 1j0 0j1, persp 5 0.5, font 'DejaVu \"Sans\"' 12, colour 10 20 30 blend, style dot, "
    "render 50 blue, window 0j0 100j100, state busy;",
    "A poster 7 next, locate 3j-4, circle 1 0j-10, box 2 1j2, "
    "text 1j2 'say \"hi\"' \"it's\" 'both \"\\'\"' \"\\\\\" '', menu 'Step' 'Run 10', "
    "image 3j4 'ce\"ll', figure 0j0 1j0 / 5j5, key 'pq\"', array 'WXXN' / / 'RRX' /, "
    "prism 2j3 6, pyram 2j3 6 2, basket 1j1;",
    "B array red green / blue none, render solid, + array / 'X';",
};

class Saving : public EngineTest {
protected:
    // The save form, or the refusal's texts when the save is refused.
    static std::string saved(Engine& e) {
        std::ostringstream out;
        if (e.save(out))
            return out.str();
        std::string refusal = "refused:";
        for (String text = e.nextResult(); text.Length() > 0; text = e.nextResult())
            refusal += text.c_str();
        return refusal + out.str();
    }
};

// Pictures whose saves once did not read back, or read back to another picture. A reader
// starts from a cleared picture, whose root already has a window and a colour.
TEST_F(Saving, ASavedPictureRunsAgainToTheSamePicture) {
    const std::string letters(9998, 'W'); // a string of 9999 would pass the array's bound
    const struct {
        const char* name;
        Texts statements;
    } cases[] = {
        {"every kind of item", everyKind},
        {"a drag without a name", {"A drag pos;"}},
        {"an orientation of ten-thousandths", {"A orient 0.0001j0.0001 1j0;"}},
        {"positions, scales and points finer than three decimals",
         {"A pos 0.0001j-0.0004k1, scale 0.33333333333, skew 1j0.0625 0.00001,"
          " persp 0.0002 0.0001, window 0.0001j0.0001;",
          "A figure 0.0001j1 30d, text 0.0005 'a', image -0.0004 'b', circle 1.23456,"
          " box 0.0001, prism 0.0001j2 3;"}},
        {"numbers of hundreds of digits",
         {"A pos 1" + std::string(300, '0') + "j0." + std::string(300, '0') + "1;"}},
        {"a root without a window", {"root window nil;"}},
        {"a cleared root", {"root clear, text 'a';"}},
        {"an erased root", {"root link A;", "root erase;", "root pos 1;"}},
        {"a renamed root", {"root name R, link A;"}},
        {"a renamed root beside a new subpicture named root",
         {"root name R, link root A;", "B link R;", "root colour 1 2 3;"}},
        {"links to a subpicture named nil",
         {"A link B nil;", "C link X nil;", "C unlink X;", "nil link A;"}},
        {"a subpicture named nil linking to itself",
         {"nil link B nil;", "nil unlink B;", "root link A;"}},
        {"an array of 9998 cells of mark letters", {"A array '" + letters + "';"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.clear();
        run(c.statements);
        const RoundTrip trip = roundTrip(engine);
        EXPECT_TRUE(trip.saved) << trip.fault();
        EXPECT_TRUE(trip.holds()) << trip.fault();
    }
}

// A picture whose values fit three decimals saves as it always did: stored scripts keep
// their text.
TEST_F(Saving, ValuesOfThreeDecimalsKeepTheirText) {
    run({"A orient 0.5j1 0j0k1, pos 1.5j-2, persp 5 0.5, figure 0.125j2 1j1, array 'WXN', "
         "drag xscale h;",
         "root link A;"});
    EXPECT_EQ(saved(engine), "\nA \n\t    drag xscale h,\n\t     pos 1.500j-2.000k0.000,"
                             "\n\t  orient 0.500j1.000 0.000j0.000k1.000,"
                             "\n\t   persp 5.000 0.500,"
                             "\n\t +figure 0.125j2.000k0.000 1.000j1.000k0.000 ,"
                             "\n\t  +array  255 255 255  \"X\" 0 0 0 ;\n"
                             "\nroot \n\t  colour 200 200 255  ,"
                             "\n\t  window 50.000j50.000 -50.000j-50.000,\n\t   +link A;\n");
}

// A statement cannot give back a line end inside a text, a subpicture without a name or one
// whose name another has (left by an erased root), nor a line longer than the decoder reads.
TEST_F(Saving, WhatCannotReadBackIsRefusedAndNothingIsWritten) {
    std::string degrees;
    for (int n = 0; n < 2047; ++n)
        degrees += " 1d";
    const struct {
        Texts statements;
        const char* refusal;
    } cases[] = {
        {{"A text 'one\ntwo';"},
         "refused:Save not made: a text of subpicture A cannot be written to read back"},
        {{"root link A;", "A name nil;"},
         "refused:Save not made: a subpicture without a name cannot be written"},
        {{"root name R;", "root colour red;", "R erase;"},
         "refused:Save not made: two subpictures are named root"},
        {{"A figure" + degrees + ";"},
         "refused:Save not made: subpicture A has a line too long to read back: +figure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements.front().substr(0, 40));
        engine.clear();
        run(c.statements);
        EXPECT_EQ(saved(engine), c.refusal);
        EXPECT_FALSE(engine.runOK());
    }
    engine.clear();
    EXPECT_EQ(saved(engine).rfind("\nroot", 0), 0u);
    EXPECT_TRUE(engine.runOK());
    EXPECT_EQ(engine.nextResult().Length(), 0) << "a save answers nothing when it is made";
}

} // namespace
