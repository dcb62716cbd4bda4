#include "core/List.h"
#include "core/Vertex.h"

#include <benchmark/benchmark.h>

namespace {

// The Life board's array statement makes one list element per cell every generation.
void appendCells(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ValueSet<VX> marks;
        for (int i = 0; i < cells; ++i)
            marks.Add(VX{i % 40, i / 40});
        benchmark::DoNotOptimize(marks.Count());
    }
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(appendCells)->Arg(1600)->Arg(10000);

} // namespace
