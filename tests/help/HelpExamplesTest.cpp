#include "HelpText.h"
#include "engine/model/KeyNumbers.h"
#include "korvi/KVIfc.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct Outcome {
    bool ok;
    Texts results;
};

// The results as a reader sees them, without the blanks around them.
Texts resultsOf(KVIfc& engine) {
    Texts results;
    for (String result = engine.ResultQ(); result.Length() > 0; result = engine.ResultQ()) {
        const std::string text = result.c_str();
        const size_t first = text.find_first_not_of(' ');
        results.push_back(first == std::string::npos
                              ? ""
                              : text.substr(first, text.find_last_not_of(' ') + 1 - first));
    }
    return results;
}

// Runs an example as a client does: its lines are queued as requests and the response path
// is read to its end, which runs them; a query is decoded at once.
Outcome run(KVIfc& engine, const Example& example) {
    if (example.mark == '?') {
        const bool ok = engine.Query(example.requests.front().c_str());
        return {ok, resultsOf(engine)};
    }
    for (const std::string& request : example.requests)
        engine.RequestQ(request.c_str());
    while (engine.ResponseQ().Length() > 0)
        continue;
    return {engine.RunOK(), resultsOf(engine)};
}

void check(KVIfc& engine, const Example& example, const std::string& where) {
    const Outcome outcome = run(engine, example);
    EXPECT_EQ(outcome.ok, example.mark != '!') << where;
    if (!example.results.empty()) {
        EXPECT_EQ(outcome.results, example.results) << where;
    }
}

HelpText helpText(const std::string& file) {
    std::ifstream in(std::string(KORVI_HELP_TEXTS) + "/" + file, std::ios::binary);
    return HelpText(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Each topic's examples run in order on an engine of their own, fresh as a client finds it.
int checkExamples(const std::string& file) {
    const HelpText text = helpText(file);
    int examples = 0;
    for (const TopicSource& topic : text.topics()) {
        KVIfc engine;
        engine.Clear();
        for (const Example& example : topic.examples)
            check(engine, example,
                  file + ":" + std::to_string(example.line) + ": " + example.requests.front());
        examples += int(topic.examples.size());
    }
    return examples;
}

TEST(HelpExamples, EveryExampleRunsAsTheTextSays) {
    EXPECT_GT(checkExamples("Korvi.txt"), 0) << "no example was found";
    checkExamples("lifeapp.txt");
}

// A new kind of item is told of in a topic of its own, headed "KEYWORD keyword".
TEST(HelpTopics, EveryKeywordHasItsTopic) {
    const HelpText text = helpText("Korvi.txt");
    std::set<std::string> heads;
    for (const TopicSource& topic : text.topics())
        heads.insert(topic.head);
    for (const Keyword& keyword : keywords) {
        if (*keyword.word == '\0')
            continue;
        SCOPED_TRACE(keyword.word);
        EXPECT_EQ(heads.count(std::string(keyword.word) + " keyword"), 1u);
    }
}

} // namespace
