// The cost of one tick of classic combat, over the recorded battles of the tests and with the null visualizer.

#include "game/vcr/player.h"
#include "support/game/scoped-game.h"
#include "support/vcr/recordings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string_view>

namespace {

int64_t allocations = 0;

/// Plays every battle without fast forward, and gives the number of ticks.
int64_t playAll(GClassicVcrDatabase& database, VcrPlayer& player)
{
    int64_t ticks = 0;
    for (int n = 0; n < database.getNumBattles(); ++n) {
        GClassicVcrEntry& entry = database.getBattle(n);
        player.initBattle(entry.before);
        while (player.playCycle()) {
            ++ticks;
        }
        entry.setResult(player);
    }
    return ticks;
}

/// `family` is part of the name of each game that counts. Loading the games does not.
void measureTicks(benchmark::State& state, std::string_view family)
{
    const ScopedGame game;
    int64_t ticks = 0;
    for (auto _ : state) {
        for (const RecordedGame& recorded : RECORDED_GAMES) {
            if (std::string_view(recorded.name).find(family) == std::string_view::npos) {
                continue;
            }
            state.PauseTiming();
            const Ptr<GClassicVcrDatabase> database = recorded.load(game);
            const Ptr<VcrPlayer> player = database->createPlayer();
            player->setVisualizer(new VcrNullVisualizer);
            state.ResumeTiming();

            allocations = 0;
            ticks += playAll(*database, *player);
            if (allocations != 0) {
                state.SkipWithError("a battle has allocated memory");
                return;
            }
        }
    }
    state.counters["per_tick"] = {static_cast<double>(ticks),
                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

// The goals are 250 ns for a tick of Host and 500 ns for one of Dravn.
BENCHMARK_CAPTURE(measureTicks, Host, "host")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureTicks, Dravn, "dravn")->Unit(benchmark::kMillisecond);

} // namespace

// Inlined, these make g++ warn that free does not match operator new.
[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
