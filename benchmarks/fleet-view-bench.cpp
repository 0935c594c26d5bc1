// The cost of watching a fleet battle of 100 units: one frame of playback, and a seek from the start to the end.
// The budgets are 5 ms for a frame and 0.5 s for the seek, in either view.

#include "gfx/screen.h"
#include "support/game/scoped-game.h"
#include "support/ui/ui-test.h"
#include "support/vusk/battles.h"
#include "vusk/view/flat-visualizer.h"
#include "vusk/view/iso-visualizer.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

namespace {

constexpr int NUM_UNITS = 100;
constexpr GfxRect AREA(0, 0, 500, 480);

/// A battle of 100 units, and a screen for it.
struct Melee {
    Melee()
    {
        game.loadWithConfig("");
        setUpMelee(battle, NUM_UNITS);
    }

    const ScriptedScreen screen{640, 480, 32};
    const ScopedGame game;
    VuskBattle battle;
};

std::unique_ptr<VuskFancyVisualizer> makeView(VuskBattle& battle, bool isometric)
{
    if (isometric) {
        return std::make_unique<VuskIsoVisualizer>(battle, AREA);
    }
    return std::make_unique<VuskFlatVisualizer>(battle, AREA);
}

void playFrame(benchmark::State& state, bool isometric)
{
    Melee melee;
    VuskBattle& battle = melee.battle;
    const std::unique_ptr<VuskFancyVisualizer> view = makeView(battle, isometric);
    view->reset(true);
    for (auto _ : state) {
        if (view->isFinished()) {
            view->reset(true);
        }
        view->tick(*screen_canvas);
    }
}

void seekToEnd(benchmark::State& state, bool isometric)
{
    Melee melee;
    VuskBattle& battle = melee.battle;
    std::unique_ptr<VuskFancyVisualizer> view;
    for (auto _ : state) {
        // A new view, which has saved no states yet.
        state.PauseTiming();
        view = nullptr;
        view = makeView(battle, isometric);
        view->reset(true);
        state.ResumeTiming();
        view->setTime(INT_MAX);
    }
    state.counters["ticks"] = battle.time;
}

BENCHMARK_CAPTURE(playFrame, flat, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playFrame, isometric, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seekToEnd, flat, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seekToEnd, isometric, true)->Unit(benchmark::kMillisecond);

} // namespace
