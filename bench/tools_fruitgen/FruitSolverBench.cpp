// The fruit solver over every shipped fruit layout, from scratch, as the layout test proves them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/fruitgen/gen/FruitTables.h"
#include "tools/fruitgen/solve/FruitSolver.h"

namespace {

void BM_FruitSolveShippedLayouts(benchmark::State& state) {
    fruitgen::FruitTables tables;
    std::string error;
    // Without tables there is nothing to solve, so the run ends here with the loader's own
    // message.
    if (!fruitgen::FruitTables::Load(std::string(VANDRA_CONTENT_DIR) + "/Assets/Config", tables, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<fruitgen::FruitLayout> layouts;
    for (const auto& [level, row] : tables.rows) {
        fruitgen::FruitLayout l;
        // A row that gives no layout is left out, and the "layouts" counter tells how many
        // remained.
        if (tables.LayoutOf(row, l, &error)) layouts.push_back(l);
    }
    int nodes = 0;
    for (auto _ : state) {
        // Starts over on each pass, so the counter reports the nodes of one pass, however many
        // iterations run.
        nodes = 0;
        for (const auto& l : layouts) {
            // A new solver for each layout, so no solver object is carried from one to the next.
            const auto r = fruitgen::FruitSolver().Solve(l);
            benchmark::DoNotOptimize(r.solved);
            nodes += r.nodes;
        }
    }
    state.counters["layouts"] = static_cast<double>(layouts.size());
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_FruitSolveShippedLayouts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
