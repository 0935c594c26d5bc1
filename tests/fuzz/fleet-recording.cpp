// A fleet-combat recording, every battle played to its end, with a seek back as the playback screen makes one.

#include "io/exceptions.h"
#include "support/fuzz-game.h"
#include "vusk/database.h"
#include "vusk/status-token.h"
#include "vusk/visualizer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

/// The tick at which the view keeps its first token.
constexpr int TOKEN_TICK = 20;

// A battle whose fleets never meet runs on to the stalemate limit of 100,000 ticks, each of them dear when fighters
// circle meanwhile: a minute and more under the sanitizers, and an input may hold many such battles. So a battle is
// played, and checked, only as far as these limits go; most of our recordings' battles end within 3,000 ticks.

/// The ticks of one battle, which the replay after a seek plays again.
constexpr int MAX_TICKS = 5000;

/// The ticks of all battles of one input, the replays included.
constexpr int TICKS_PER_INPUT = 30000;

std::vector<double> getOutcome(const VuskBattle& battle)
{
    std::vector<double> outcome{static_cast<double>(battle.time), static_cast<double>(battle.seed),
                                static_cast<double>(battle.quiet_ticks), static_cast<double>(battle.is_terminated)};
    for (const auto& unit : battle.ships) {
        outcome.insert(outcome.end(), {unit->status.damage, unit->status.crew, unit->status.shield,
                                       static_cast<double>(unit->status.torps)});
    }
    return outcome;
}

/// Plays the battle to its end or as far as its limit, which leaves room for the replay among the ticks left, and
/// gives the ticks played.
int playBattle(VuskBattle& battle, int ticks_left)
{
    VuskNullVisualizer visualizer(battle);
    battle.init();
    const int limit = std::min(MAX_TICKS, ticks_left / 2);
    std::unique_ptr<VuskBattle::StatusToken> token;
    while (battle.time < limit && !battle.playCycle()) {
        if (battle.time == TOKEN_TICK) {
            token = std::make_unique<VuskBattle::StatusToken>(battle);
        }
    }
    const std::vector<double> outcome = getOutcome(battle);
    const int32_t end = battle.time;
    if (token) {
        // A seek restores a token and plays on; it must come to the same point.
        token->restore(battle);
        while (battle.time < end && !battle.playCycle()) {
        }
        if (getOutcome(battle) != outcome) {
            std::abort();
        }
    }
    if (battle.is_terminated) {
        GrowableBuffer<uint8_t> record;
        battle.save(record, 0, 0, 0);
    }
    return end + (token ? end - TOKEN_TICK : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadShippedGame();
    try {
        GVuskVcrDatabase database(*makeInputStream({data, size}));
        int ticks_left = TICKS_PER_INPUT;
        for (int n = 0; n < database.getNumBattles(); ++n) {
            ticks_left -= playBattle(database.getBattle(n).battle, ticks_left);
        }
    } catch (const FileProblemException&) {
    }
    return 0;
}
