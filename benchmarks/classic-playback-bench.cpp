// What watching a classic battle costs: a frame of the carrier fight of the demo game, and seeks within it. A frame
// must leave most of its 20 ms tick free: the budget is 2 ms. A seek must feel instant: the budget is 20 ms.

#include "client/vcr/battle-check.h"
#include "client/vcr/play-window.h"
#include "game/directories.h"
#include "game/game-hooks.h"
#include "game/preferences.h"
#include "game/vcr/classic-database.h"
#include "io/file.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/game/scoped-game.h"
#include "support/ui/ui-test.h"
#include "vusk/config.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// The demo game's carrier fight, on a screen of its own.
class CarrierFight {
public:
    CarrierFight()
    {
        loadGame(internalNameOf(shippedPath("demo")), internalNameOf(shippedPath("specs")), game.tables);
        database = new GClassicVcrDatabase(*game_directory->openFile("vcr1.dat", om_Read));
        for (int i = 0; i < database->getNumBattles() && battle < 0; ++i) {
            const VcrRecord& record = database->getBattle(i).before;
            if (record.object[0].bays > 0 && record.object[1].bays > 0) {
                battle = i;
            }
        }
        getUserPreferences().vcr_speed.setValue(1);
    }

    /// A new playback at time 0, shown and drawn.
    WVcrPlayWindow& open()
    {
        window.reset();
        player = nullptr;
        player = createQuietPlayer(*database);
        window = std::make_unique<WVcrPlayWindow>(*player, database->getBattle(battle));
        ui_root->addWindow(*window);
        ui_root->performDeferredRedraws();
        return *window;
    }

    ~CarrierFight()
    {
        if (window) {
            ui_root->removeWindow(*window);
        }
    }

private:
    ScriptedScreen screen;
    ScopedGame game{vusk_config_hooks};
    Ptr<GClassicVcrDatabase> database;
    int battle = -1;
    Ptr<VcrPlayer> player;
    std::unique_ptr<WVcrPlayWindow> window;
};

/// One tick of playback with everything that it redraws: arena, panels and weapon bars.
void carrierFrame(benchmark::State& state)
{
    CarrierFight fight;
    VcrSpriteVisualizer* visualizer = &fight.open().getVisualizer();
    int64_t frames = 0;
    for (auto _ : state) {
        visualizer->tick();
        ui_root->performDeferredRedraws();
        ++frames;
        if (visualizer->isOver()) {
            state.PauseTiming();
            visualizer = &fight.open().getVisualizer();
            state.ResumeTiming();
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
}

/// A seek to the end of a battle that has not been watched yet: the whole battle is replayed. No seek costs more.
void seekToEndUnseen(benchmark::State& state)
{
    CarrierFight fight;
    for (auto _ : state) {
        state.PauseTiming();
        VcrSpriteVisualizer& visualizer = fight.open().getVisualizer();
        state.ResumeTiming();
        visualizer.setTime(INT32_MAX);
    }
}

/// Seeks back and forth over a battle that has been watched once, so that every snapshot exists.
void seekAnywhere(benchmark::State& state)
{
    CarrierFight fight;
    VcrSpriteVisualizer& visualizer = fight.open().getVisualizer();
    visualizer.setTime(INT32_MAX);
    const int end = VcrPlayer::getTime();
    int step = 0;
    for (auto _ : state) {
        // Spread over the battle, forward and backward alike.
        step = (step + 37) % (end + 1);
        visualizer.setTime(step % 2 == 0 ? step : end - step);
    }
}

} // namespace

BENCHMARK(carrierFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(seekToEndUnseen)->Unit(benchmark::kMillisecond);
BENCHMARK(seekAnywhere)->Unit(benchmark::kMillisecond);
