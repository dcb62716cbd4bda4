#include "engine/interaction/Engine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Subpicture i of a large picture, linked from the root: a few parameters and primitives.
std::vector<std::string> subpictureStatements(int i) {
    const std::string name = "S" + std::to_string(i);
    return {"root + link " + name + ";",
            name + " pos " + std::to_string(i % 90) + "j" + std::to_string(i / 90) + ", colour " +
                std::to_string(i % 256) + " 80 160, box 1j1, text 'Item " + name + "';"};
}

std::vector<std::string> pictureStatements(int subpictures) {
    std::vector<std::string> statements = {"root window 0j0 100j100, colour white;"};
    for (int i = 0; i < subpictures; ++i)
        for (std::string& statement : subpictureStatements(i))
            statements.push_back(std::move(statement));
    return statements;
}

void runAll(Engine& engine, const std::vector<std::string>& statements) {
    for (const std::string& statement : statements)
        engine.queueRequest(statement.c_str());
    if (!engine.runRequests())
        std::abort();
}

// A script that builds N linked subpictures, run on a cleared engine.
void build_subpictures(benchmark::State& state) {
    const int subpictures = static_cast<int>(state.range(0));
    const std::vector<std::string> statements = pictureStatements(subpictures);
    Engine engine;
    for (auto _ : state) {
        engine.clear();
        runAll(engine, statements);
    }
    state.SetItemsProcessed(state.iterations() * subpictures);
}
BENCHMARK(build_subpictures)->Arg(100)->Arg(999);

// One statement that changes a colour, run on a picture of N subpictures.
void run_one_statement(benchmark::State& state) {
    const int subpictures = static_cast<int>(state.range(0));
    Engine engine;
    engine.clear();
    runAll(engine, pictureStatements(subpictures));
    int generation = 0;
    for (auto _ : state) {
        const std::string colour = std::to_string(++generation % 256);
        runAll(engine, {"S" + std::to_string(subpictures / 2) + " colour " + colour + " 0 0;"});
    }
}
BENCHMARK(run_one_statement)->Arg(999);

} // namespace
