// The cost of one tick of fleet combat with the null visualizer: over the recorded battles of the tests, and in
// battles of growing size.

#include "support/game/scoped-game.h"
#include "support/vusk/battles.h"
#include "support/vusk/recordings.h"

#include <benchmark/benchmark.h>

namespace {

void reportTicks(benchmark::State& state, int64_t ticks)
{
    using benchmark::Counter;
    state.counters["ticks"] = {static_cast<double>(ticks), Counter::kAvgIterations};
    state.counters["per_tick"] = {static_cast<double>(ticks), Counter::kIsRate | Counter::kInvert};
}

void playRecordedBattles(benchmark::State& state)
{
    const ScopedGame game;
    int64_t ticks = 0;
    for (auto _ : state) {
        for (const RecordedFleetGame& recorded : RECORDED_FLEET_GAMES) {
            state.PauseTiming();
            const Ptr<GVuskVcrDatabase> database = recorded.load(game);
            state.ResumeTiming();
            for (int n = 0; n < database->getNumBattles(); ++n) {
                VuskBattle& battle = database->getBattle(n).battle;
                playUnwatched(battle);
                ticks += battle.time;
            }
        }
    }
    reportTicks(state, ticks);
}

void playMelee(benchmark::State& state)
{
    const ScopedGame game;
    game.loadWithConfig("");
    VuskBattle battle;
    setUpMelee(battle, static_cast<int>(state.range()));
    int64_t ticks = 0;
    for (auto _ : state) {
        playUnwatched(battle);
        ticks += battle.time;
    }
    reportTicks(state, ticks);
}

// The goal is 5 microseconds for a tick of the recorded battles.
BENCHMARK(playRecordedBattles)->Unit(benchmark::kMillisecond);
BENCHMARK(playMelee)->ArgName("units")->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
