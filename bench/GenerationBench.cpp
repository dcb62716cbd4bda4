#include "client/life/Board.h"
#include "engine/interaction/Engine.h"
#include "engine/presentation/Canvas.h"

#include <benchmark/benchmark.h>
#include <cstdint>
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

    void queueGeneration(int generation, const std::string& board) {
        engine.queueRequest(("board  array " + board + ";").c_str());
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
// presentation. The board's pattern repeats every five generations; its arguments are made
// beforehand.
void life_generation(benchmark::State& state) {
    std::vector<std::string> boards;
    for (int generation = 0; generation < 5; ++generation)
        boards.push_back(boardArgument(generation));
    LifeEngine life;
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        life.queueGeneration(generation, boards[static_cast<std::size_t>(generation % 5)]);
        life.readPath();
    }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(life_generation);

// The board arguments of a 35% soup on the game's board and of its next Life generations, by
// the game's own board: each cell drawn once, row by row, from a 32-bit linear congruential
// generator.
std::vector<std::string> soupGenerations(int count) {
    Board soup(board);
    uint32_t s = 12345;
    for (int32_t y = 0; y < board; ++y)
        for (int32_t x = 0; x < board; ++x) {
            s = s * 1664525u + 1013904223u;
            if ((s >> 8) % 100 < 35)
                soup.Toggle(x, y);
        }
    std::vector<std::string> arguments;
    for (int generation = 0; generation < count; ++generation) {
        arguments.push_back(soup.AsArray().c_str());
        soup.Advance();
    }
    return arguments;
}

// A generation of the game on a soup, which changes a few dozen cells of the 1,600: the four
// statements, the run and the presentation. The boards are made beforehand; after the last
// one the soup starts again.
void life_soup_generation(benchmark::State& state) {
    const std::vector<std::string> boards = soupGenerations(1000);
    LifeEngine life;
    life.queueGeneration(0, boards[0]);
    life.readPath();
    std::size_t generation = 0;
    for (auto _ : state) {
        generation = generation % (boards.size() - 1) + 1;
        life.queueGeneration(static_cast<int>(generation), boards[generation]);
        life.readPath();
    }
    state.SetItemsProcessed(state.iterations() * board * board);
}
BENCHMARK(life_soup_generation);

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
