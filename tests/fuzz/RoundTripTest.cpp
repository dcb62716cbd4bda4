#include "fuzz/RoundTrip.h"

#include "engine/interaction/Engine.h"
#include "tests/support/PictureMaker.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Each statement runs on its own: one that is refused leaves what the others made.
void make(Engine& engine, const Statements& statements) {
    engine.clear();
    for (const std::string& statement : statements) {
        engine.queueRequest(statement.c_str());
        engine.runRequests();
    }
}

// The statements that name the subpicture, numbered as the picture was made.
std::string statementsNaming(const Statements& statements, const std::string& name) {
    std::string found;
    for (std::size_t i = 0; i < statements.size(); ++i)
        if (name.empty() || statements[i].find(name) != std::string::npos)
            found += "\n  " + std::to_string(i + 1) + ": " + statements[i];
    return found;
}

TEST(SaveRoundTrip, RandomPicturesOfEveryKeywordReadBackToTheSamePrints) {
    constexpr unsigned pictures = 400;
    unsigned saved = 0;
    for (unsigned seed = 1; seed <= pictures; ++seed) {
        const Statements statements = PictureMaker(seed).statements();
        Engine engine;
        make(engine, statements);
        const RoundTrip trip = roundTrip(engine);
        saved += trip.saved;
        EXPECT_TRUE(trip.holds()) << "picture of seed " << seed << ", made by"
                                  << statementsNaming(statements, trip.faultySubpicture()) << "\n"
                                  << trip.fault();
    }
    // Refusals (two subpictures named root after an erased root) stay rare, or the property
    // would hardly be tested.
    EXPECT_GT(saved, pictures * 9 / 10);
}

// The statement fuzzer finds the language's words through its dictionary.
TEST(StatementsDictionary, HoldsEveryKeyword) {
    std::ifstream in(KORVI_FUZZ_DICTIONARY);
    const std::string dictionary(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(dictionary.empty());
    for (const Keyword& keyword : keywords) {
        if (*keyword.word == '\0')
            continue;
        SCOPED_TRACE(keyword.word);
        const std::string entry = "=\"" + std::string(keyword.word) + "\"\n";
        EXPECT_NE(dictionary.find(entry), std::string::npos);
    }
}

} // namespace
