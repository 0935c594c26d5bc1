// What the results window adds to a series: polling for a key after each run, the busy box and the refreshes. The
// goal is that a series takes no more than 5% longer than the same runs without a window.

#include "client/sim/result-window.h"
#include "game/sim/options.h"
#include "game/sim/state.h"
#include "support/game/scoped-game.h"
#include "support/sim/setups.h"
#include "support/ui/ui-test.h"
#include "util/random.h"
#include "vusk/config.h"

#include <benchmark/benchmark.h>

namespace {

void measureSeries(benchmark::State& state, bool in_window)
{
    const ScriptedScreen screen;
    const ScopedGame game(vusk_config_hooks);
    game.loadWithConfig("");
    GSimState setup = makeSimFleets(10);
    const GSimOptions options = makeSimOptions(sm_Dravn4);
    for (auto _ : state) {
        random_generator = RandomNumberGenerator(1);
        if (in_window) {
            WSimResultWindow window(setup, options);
            window.runFirst();
            window.runMore(true, 0);
        } else {
            GSimResult result;
            addSimRuns(result, setup, options, GSimRunInfo::NUM_SEEDS);
        }
    }
}

BENCHMARK_CAPTURE(measureSeries, WithoutWindow, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureSeries, InTheWindow, true)->Unit(benchmark::kMillisecond);

} // namespace
