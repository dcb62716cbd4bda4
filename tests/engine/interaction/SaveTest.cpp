#include "EngineTestSupport.h"

#include <algorithm>
#include <map>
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
    // The statements of a save form, in order of their text: a run makes the subpictures in
    // the order it meets them, so a second save lists them in another order.
    static Texts statements(const std::string& form) {
        Texts found;
        std::istringstream in(form);
        for (std::string statement; std::getline(in, statement, ';');)
            if (const size_t start = statement.find_first_not_of('\n'); start != statement.npos)
                found.push_back(statement.substr(start));
        std::sort(found.begin(), found.end());
        return found;
    }
    // The print of every subpicture, by name.
    static std::map<std::string, Texts> prints(Engine& e) {
        Texts names;
        e.listSubpictures();
        for (String name = e.nextResult(); name.Length() > 0; name = e.nextResult())
            names.push_back(name.c_str());
        std::map<std::string, Texts> found;
        for (const std::string& name : names) {
            EXPECT_TRUE(e.query((name + " print;").c_str())) << name;
            for (String text = e.nextResult(); text.Length() > 0; text = e.nextResult())
                found[name].push_back(text.c_str());
        }
        return found;
    }
};

TEST_F(Saving, ASavedPictureRunsAgainToTheSamePicture) {
    run(everyKind);
    const std::string first = saved(engine);
    Engine again;
    again.clear();
    std::istringstream lines(first);
    for (std::string line; std::getline(lines, line);) // as a script: a request a line
        again.queueRequest(line.c_str());
    ASSERT_TRUE(again.runRequests()) << first;
    EXPECT_EQ(statements(saved(again)), statements(first));
    EXPECT_EQ(prints(again), prints(engine));
}

// A statement cannot give back a line end inside a text, nor a subpicture without a name.
TEST_F(Saving, WhatCannotReadBackIsRefusedAndNothingIsWritten) {
    const struct {
        Texts statements;
        const char* refusal;
    } cases[] = {
        {{"A text 'one\ntwo';"},
         "refused:Save not made: a text of subpicture A cannot be written to read back"},
        {{"root link A;", "A name nil;"},
         "refused:Save not made: a subpicture without a name cannot be written"},
    };
    for (const auto& c : cases) {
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
