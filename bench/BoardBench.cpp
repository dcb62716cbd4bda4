#include "client/life/Board.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int32_t side = 40;
// A soup this dense keeps most of the board changing for its first hundred generations.
constexpr int soupGenerations = 100;

Board busySoup(unsigned seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution alive(0.35);
    Board board(side);
    for (int32_t x = 0; x < side; ++x)
        for (int32_t y = 0; y < side; ++y)
            if (alive(random))
                board.Toggle(x, y);
    return board;
}

// One generation of the client's 40 × 40 board while a soup keeps its box nearly as large as
// the board; a new soup is sown, outside the timing, before the last one calms down.
void life_board_step(benchmark::State& state) {
    Board board = busySoup(1);
    unsigned generation = 0;
    for (auto _ : state) {
        if (++generation % soupGenerations == 0) {
            state.PauseTiming();
            board = busySoup(generation);
            state.ResumeTiming();
        }
        board.Advance();
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(life_board_step);

} // namespace
