/*
 * Drives the client interface of the engine through one KVIfc object and checks the texts it hands
 * back. Statements are queued with RequestQ and run only when ResponseQ is read past the last
 * value of the current path; their verdict or answers are then read with ResultQ until an empty
 * text comes. Query runs its statements at once, past the queue. The tests rely on this order, and
 * most go through a helper that reads the path, queues, reads again and collects the results.
 */
#include "korvi/KVIfc.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

namespace {

using Texts = std::vector<std::string>;

class Interface : public testing::Test {
protected:
    // Clear makes a run of its own, so a test begins with an unread "Script run OK" and the path
    // "init", "end".
    void SetUp() override { korvi.Clear(); }

    // Reading uses the answers up: a second call without a new run, query or listing between them
    // returns nothing.
    Texts results() {
        Texts texts;
        for (String text = korvi.ResultQ(); text.Length() > 0; text = korvi.ResultQ())
            texts.push_back(text.c_str());
        return texts;
    }

    // Reads the response path to its end, which runs the queued requests.
    Texts path() {
        Texts values;
        for (String value = korvi.ResponseQ(); value.Length() > 0; value = korvi.ResponseQ())
            values.push_back(value.c_str());
        return values;
    }

    // Returns the answers of these requests alone, since unread answers of earlier runs do not
    // carry over into a new one.
    Texts run(const Texts& requests) {
        // Uses up the old path and runs whatever was still queued, so that earlier requests cannot
        // mix with the ones below.
        path();
        for (const std::string& request : requests)
            korvi.RequestQ(request.c_str());
        // The path is already at its end here, so the first read returns an empty text and runs
        // the queue.
        path();
        return results();
    }

    KVIfc korvi;
};

TEST_F(Interface, ClearLeavesTheInitialPathAndAGoodRun) {
    EXPECT_TRUE(korvi.RunOK());
    EXPECT_EQ(results(), (Texts{"Script run OK"}));
    EXPECT_EQ(korvi.ResultQ().Length(), 0);
    EXPECT_EQ(std::string(korvi.ResponseQ().c_str()), "init");
    EXPECT_EQ(std::string(korvi.ResponseQ().c_str()), "end");
    EXPECT_EQ(korvi.ResponseQ().Length(), 0); // runs the empty queue
    EXPECT_EQ(results(), (Texts{"Script run OK"}));
    ASSERT_TRUE(korvi.Query("root print;"));
    EXPECT_EQ(results(), (Texts{"Subpicture ---", "...name root", "...colour 200 200 255 (none) ",
                                "...window 50.000j50.000 -50.000j-50.000"}));
}

TEST_F(Interface, BlankRequestsAreIgnored) {
    EXPECT_EQ(run({"   ", ""}), (Texts{"Script run OK"}));
    EXPECT_TRUE(korvi.RunOK());
}

TEST_F(Interface, ARefusedRequestStopsTheRunAndDropsTheRest) {
    // A runs, B is refused at 999, and C is never read.
    EXPECT_EQ(run({"A pos 1;", "B colour 999;", "C pos 3;"}),
              (Texts{"Unrecognised token: ", "   '999'"}));
    EXPECT_FALSE(korvi.RunOK());
    EXPECT_STREQ(korvi.RefusedRequest().c_str(), "B colour 999;");
    korvi.ListSubpix();
    // B is listed although its statement was refused: the subpicture was made before the bad
    // colour was met. C is absent.
    EXPECT_EQ(results(), (Texts{"B", "A", "root"}));
    // RunOK now speaks of the listing, not of the refused run before it.
    EXPECT_TRUE(korvi.RunOK());
    EXPECT_EQ(run({}), (Texts{"Script run OK"})) << "the dropped request stays dropped";
    EXPECT_STREQ(korvi.RefusedRequest().c_str(), "") << "a run that read every request";
}

TEST_F(Interface, AStatementMayRunOverSeveralRequests) {
    // The semicolon ends a statement, not the end of a request: after the comma, "colour red"
    // still applies to A.
    EXPECT_EQ(run({"A pos 1j2,", "colour red;"}), (Texts{"Script run OK"}));
    ASSERT_TRUE(korvi.Query("A pos, print;"));
    EXPECT_EQ(results(), (Texts{"1.000j2.000k0.000", "Subpicture ---", "...name A",
                                "...pos 1.000j2.000k0.000", "...colour 255 0 0 (red) "}));
}

TEST_F(Interface, QueryLeavesTheQueueInPlace) {
    // Without this, the single ResponseQ below would return "init" and leave the queue waiting.
    path();
    korvi.RequestQ("A pos 1;");
    ASSERT_TRUE(korvi.Query("A pos;"));
    EXPECT_EQ(results(), (Texts{"nil"})) << "the queued request has not run";
    EXPECT_EQ(korvi.ResponseQ().Length(), 0);
    EXPECT_EQ(results(), (Texts{"Script run OK"}));
    ASSERT_TRUE(korvi.Query("A pos;"));
    EXPECT_EQ(results(), (Texts{"1.000j0.000k0.000"}));
}

TEST_F(Interface, ALoopFailsTheRunAndCutsTheRootsLinks) {
    EXPECT_EQ(run({"root link A;", "A link B;", "B link A;"}),
              (Texts{"Loop in picture structure"}));
    EXPECT_FALSE(korvi.RunOK());
    ASSERT_TRUE(korvi.Query("root link;"));
    EXPECT_EQ(results(), (Texts{"nil"}));
    // Only the root's links are cut, which is enough to keep a walk from the root out of the loop;
    // A keeps its own.
    ASSERT_TRUE(korvi.Query("A link;"));
    EXPECT_EQ(results(), (Texts{"B"}));
}

TEST_F(Interface, AQueryOrARefusedRunCannotLeaveALoopBehind) {
    EXPECT_FALSE(korvi.Query("root link A; A link root;"));
    EXPECT_EQ(results(), (Texts{"Loop in picture structure"}));
    // The structure is tested even after a refusal, so the verdict on the loop follows the texts
    // of the refused request.
    EXPECT_EQ(run({"root link A;", "A link root;", "A 5;"}),
              (Texts{"Unrecognised token: ", "   '5'", "Loop in picture structure"}));
    ASSERT_TRUE(korvi.Query("root link;"));
    EXPECT_EQ(results(), (Texts{"nil"}));
}

// Statements that make a picture whose walks would recurse too deep or take too long.
TEST_F(Interface, APictureBeyondTheWalkBoundsIsNotShown) {
    // Root and c1 to c100 make 101 subpictures in one line, against a bound of 100 levels.
    Texts chain{"root link c1;"};
    for (int i = 1; i < 100; ++i)
        chain.push_back("c" + std::to_string(i) + " link c" + std::to_string(i + 1) + ";");
    // Each a and b links to both of the next level, so the ways down double at each step: 2 to
    // level 0, 4 to level 1, 2^31 to level 30. Only 62 subpictures besides the root do this, at a
    // depth well within 100 levels.
    Texts lattice{"root link a0 b0;"};
    for (int i = 0; i < 30; ++i)
        for (const char* from : {"a", "b"})
            lattice.push_back(from + std::to_string(i) + " link a" + std::to_string(i + 1) + " b" +
                              std::to_string(i + 1) + ";");
    const struct {
        Texts requests;
        const char* verdict;
    } cases[] = {
        {chain, "Picture structure too deep: links reach at most 100 levels"},
        {lattice, "Picture too large to show: a walk meets at most 1000000 elements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        korvi.Clear();
        EXPECT_EQ(run(c.requests), (Texts{c.verdict}));
        EXPECT_FALSE(korvi.RunOK());
        ASSERT_TRUE(korvi.Query("root link;"));
        EXPECT_EQ(results(), (Texts{"nil"})) << "the root lost its links";
    }
}

// A bitmap file of width × height black pixels, 24 bits each.
std::string blackBitmap(const std::string& path, int width, int height) {
    // Rows of a bitmap file are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes and
    // is stored in 16, while 1024 takes 3072 and needs no padding.
    const int stride = (width * 3 + 3) / 4 * 4;
    const uint32_t size = 54 + uint32_t(stride) * height;
    std::string header(54, '\0');
    // Writes the low byte first, as the format wants, whatever the byte order of the machine.
    const auto put = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char(v >> (8 * i));
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, size);
    put(10, 54);
    put(14, 40);
    put(18, uint32_t(width));
    put(22, uint32_t(height));
    // This field and the next are two bytes wide; their high bytes stay zero from the header's
    // fill.
    header[26] = 1;
    header[28] = 24;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // caller loads it.
    std::ofstream(path, std::ios::binary) << header << std::string(size - 54, '\0');
    return path;
}

// Every presentation decodes each image's whole file again, so large bitmaps weigh by their
// pixels: 1024 × 1024 is 4096 elements, and 245 of them pass the walk's bound.
TEST_F(Interface, ManyLargeImagesAreTooLargeToShow) {
    // Must outlive the runs below, as its destructor deletes the bitmap.
    const QTemporaryDir dir;
    korvi.LoadImageA(blackBitmap(dir.filePath("big.bmp").toStdString(), 1024, 1024).c_str());
    EXPECT_EQ(run({"root link P; P image 'big';"}), (Texts{"Script run OK"}));
    // With the image P already has, this makes 246 × 4096 = 1007616 elements; 244 images would
    // still pass with 999424.
    std::string many = "P";
    for (int i = 0; i < 245; ++i)
        many += " + image 'big',";
    EXPECT_EQ(run({many + ";"}),
              (Texts{"Picture too large to show: a walk meets at most 1000000 elements"}));
}

// The structure test passes over a picture unchanged since its last check; loading a bitmap
// changes it without a statement, and was not counted as a change.
TEST_F(Interface, ABitmapLoadedAfterTheCheckIsWeighedAtTheNextRun) {
    std::string many = "root link P; P image 'big'";
    for (int i = 0; i < 245; ++i)
        many += ", + image 'big'";
    EXPECT_EQ(run({many + ";"}), (Texts{"Script run OK"})) << "no bitmap: each weighs 1";
    const QTemporaryDir dir;
    korvi.LoadImageA(blackBitmap(dir.filePath("big.bmp").toStdString(), 1024, 1024).c_str());
    path(); // its end runs the empty queue, and the structure test follows
    EXPECT_EQ(results(),
              (Texts{"Picture too large to show: a walk meets at most 1000000 elements"}));
}

TEST_F(Interface, ARequestLongerThanTheStepBoundFailsTheRun) {
    const Texts answer = run({"A pos 1; " + std::string(100000, ' ') + "B pos 2;"});
    ASSERT_EQ(answer.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so the character number
    // that follows is left open.
    EXPECT_EQ(answer[0].rfind("Statement text too long: reading stopped at character", 0), 0u);
    EXPECT_FALSE(korvi.RunOK());
}

TEST_F(Interface, ClearEmptiesThePictureButNotTheQueue) {
    run({"A pos 1;"});
    korvi.RequestQ("B pos 2;");
    // The picture is emptied before the waiting request is run: A is gone, yet B is there.
    korvi.Clear();
    korvi.ListSubpix();
    EXPECT_EQ(results(), (Texts{"B", "root"})) << "Clear's own run read the waiting request";
}

TEST_F(Interface, SaveWritesEverySubpictureNewestFirst) {
    run({"A text 'a';"});
    std::ostringstream out;
    korvi.Save(out);
    EXPECT_EQ(out.str(), "\nA \n\t   +text 0.000j0.000k0.000 \"a\";\n"
                         "\nroot \n\t  colour 200 200 255  ,\n"
                         "\t  window 50.000j50.000 -50.000j-50.000;\n");
}

// Save writes nothing it could not read back; its refusal reaches the client as a listing's
// answer does.
TEST_F(Interface, ARefusedSaveAnswersInTheResults) {
    run({"A name nil;"});
    std::ostringstream out;
    korvi.Save(out);
    // Root could have been written, but a refusal leaves no partial save.
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(korvi.RunOK());
    EXPECT_EQ(results(), (Texts{"Save not made: a subpicture without a name cannot be written"}));
}

// What the plain function callbacks reach; each test starts them afresh.
bool managerAnswer = false;
int responses = 0;

TEST_F(Interface, CallbacksAreCalledWhenSet) {
    managerAnswer = false;
    responses = 0;
    // With no callback set, Respond does nothing and RunMgr answers false.
    korvi.Respond();
    EXPECT_FALSE(korvi.RunMgr());
    korvi.SetResp([] { ++responses; });
    korvi.SetMgr([] { return managerAnswer; });
    korvi.Respond();
    // The Respond made before the callback was set is not made up for later.
    EXPECT_EQ(responses, 1);
    EXPECT_FALSE(korvi.RunMgr());
    // RunMgr asks the callback at each call, so the new answer counts without setting it again.
    managerAnswer = true;
    EXPECT_TRUE(korvi.RunMgr());
}

TEST_F(Interface, DialogOperationsWithoutADialogDoNothing) {
    korvi.Post(VX{5, 7}, 0.25f);
    korvi.Close();
    korvi.SetTitle("Life");
    EXPECT_FALSE(korvi.LoadPopup("menu"));
    // The path left by Clear is untouched, so the posted pick has not replaced it.
    EXPECT_EQ(path(), (Texts{"init", "end"}));
}

} // namespace
