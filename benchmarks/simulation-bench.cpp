// The time that a player waits for a series, and whether repeating runs for a long time costs memory.

#include "support/game/scoped-game.h"
#include "support/sim/setups.h"
#include "util/random.h"
#include "vusk/config.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

/// 110 runs of ten ships against ten.
void measureSeries(benchmark::State& state, GSimMode mode)
{
    const ScopedGame game(vusk_config_hooks);
    game.loadWithConfig("");
    const GSimState setup = makeSimFleets(10);
    const GSimOptions options = makeSimOptions(mode);
    for (auto _ : state) {
        random_generator = RandomNumberGenerator(1);
        GSimResult result;
        addSimRuns(result, setup, options, GSimRunInfo::NUM_SEEDS);
    }
}

// The goals are 500 ms in each classic mode, and 1 s in fleet mode.
BENCHMARK_CAPTURE(measureSeries, Host, sm_Host)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureSeries, NuHost, sm_NuHost)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureSeries, Dravn2, sm_Dravn2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureSeries, Dravn3, sm_Dravn3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureSeries, Dravn4, sm_Dravn4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureSeries, Vusk, sm_Vusk)->Unit(benchmark::kMillisecond);

int64_t getBytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

void measureGrowth(benchmark::State& state, GSimMode mode)
{
    // Room for a rare class of outcomes and its sample. A leak of one byte in each run would exceed it.
    constexpr int64_t TOLERANCE = 64 * 1024;

    const ScopedGame game(vusk_config_hooks);
    game.loadWithConfig("");
    GSimState setup;
    addSimShip(setup, 1, 3, hull_Lancer);
    addSimShip(setup, 2, 6, hull_Roost);
    const GSimOptions options = makeSimOptions(mode);
    for (auto _ : state) {
        GSimResult result;
        addSimRuns(result, setup, options, 1000);
        const int64_t before = getBytesInUse();
        addSimRuns(result, setup, options, 100'000);
        const int64_t growth = getBytesInUse() - before;
        state.counters["bytes_grown"] = static_cast<double>(growth);
        if (growth > TOLERANCE) {
            state.SkipWithError("memory grows with the runs");
        }
    }
}

BENCHMARK_CAPTURE(measureGrowth, Host, sm_Host)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(measureGrowth, Dravn4, sm_Dravn4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(measureGrowth, Vusk, sm_Vusk)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
