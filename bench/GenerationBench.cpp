#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int board = 40;

// The board argument the Life game sends every generation: 40 strings of 40 mark letters,
// 1,719 characters; the pattern changes with the generation.
std::string boardArgument(int generation) {
    std::string argument;
    for (int row = 0; row < board; ++row) {
        argument += row == 0 ? "'" : " '";
        for (int column = 0; column < board; ++column)
            argument += (column * 7 + row * 13 + generation) % 5 < 2 ? 'n' : 'w';
        argument += "'";
    }
    return argument;
}

// The engine as the game drives it: the Life-like picture on a 622 × 505 off-screen canvas.
class LifeEngine {
public:
    LifeEngine() {
        engine.setCanvas(std::make_unique<Canvas>(622, 505));
        engine.clear();
        for (const char* statement :
             {"root window 0j0 622j505, colour 200 200 255, link board info buttons;",
              "board window 10j10 610j490;",
              "info colour black, font 'DejaVu Sans' 16, pos 10j485;",
              "buttons colour black, font 'DejaVu Sans' 16, pos 300j485, "
              "menu 'Run10' 'Run30' 'Step' 'Clear';"})
            engine.queueRequest(statement);
        readPath();
    }

    void queueGeneration(int generation) {
        engine.queueRequest(("board  array " + boardArgument(generation) + ";").c_str());
        engine.queueRequest(
            ("info  text 'Generation " + std::to_string(generation) + "';").c_str());
        engine.queueRequest("info  state changed;");
        engine.queueRequest("buttons  state Step;");
    }

    // Reads the response path to its end: runs the queue and presents a good run.
    void readPath() {
        while (engine.nextResponse().Length() > 0) {
        }
        if (!engine.runOK())
            std::abort();
    }

    Engine engine;
};

// What one generation of the game costs the engine: the four statements, the run, the
// presentation.
void life_generation(benchmark::State& state) {
    LifeEngine life;
    int generation = 0;
    for (auto _ : state) {
        life.queueGeneration(++generation);
        life.readPath();
    }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(life_generation);

// The board statement alone, run without presenting; the statements are made beforehand.
void decode_array(benchmark::State& state) {
    LifeEngine life;
    std::vector<String> statements;
    for (int generation = 0; generation < 5; ++generation)
        statements.push_back(("board  array " + boardArgument(generation) + ";").c_str());
    std::size_t next = 0;
    for (auto _ : state) {
        life.engine.queueRequest(statements[next++ % statements.size()]);
        if (!life.engine.runRequests())
            std::abort();
    }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(decode_array);

} // namespace
