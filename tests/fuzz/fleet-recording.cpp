// A fleet-combat recording, its battles played to their ends as far as a budget allows, each with a seek back as the
// playback screen makes one.

#include "io/exceptions.h"
#include "support/fuzz-game.h"
#include "vusk/database.h"
#include "vusk/status-token.h"
#include "vusk/visualizer.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

/// The tick at which the view keeps its first token.
constexpr int TOKEN_TICK = 20;

// A battle whose fleets never meet runs on to the stalemate limit of 100,000 ticks. That is cheap while nothing flies,
// and a minute and more under the sanitizers while fighters circle, since every player's fighters look for every
// other's in each tick. So the battles of one input are played, and checked, only as far as a budget of that work goes,
// which the replays after a seek share.

/// The work of all battles of one input: a few seconds of the fuzz build's, in which a stalemate where nothing
/// flies still comes to its end, replay included.
constexpr std::int64_t WORK_PER_INPUT = 80'000'000;

/// The work of a tick of its own, and of each unit in it, which recharges and fires its weapons; each object that
/// moves adds one, and so does each meeting of two.
constexpr std::int64_t TICK_WORK = 20;
constexpr std::int64_t UNIT_WORK = 16;

/// What one tick costs, about: the units act, each object moves, and the objects of each two players meet.
std::int64_t getTickWork(const VuskBattle& battle)
{
    std::int64_t work = TICK_WORK + UNIT_WORK * static_cast<std::int64_t>(battle.ships.size());
    std::int64_t earlier = 0;
    for (const VuskPlayer& player : battle.players) {
        const std::int64_t count = std::distance(player.objects.begin(), player.objects.end());
        work += count + earlier * count;
        earlier += count;
    }
    return work;
}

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

/// Plays the battle to its end or as far as half the work left, which leaves the other half for the replay, and gives
/// the work done.
std::int64_t playBattle(VuskBattle& battle, std::int64_t work_left)
{
    VuskNullVisualizer visualizer(battle);
    battle.init();
    std::int64_t work = 0;
    std::unique_ptr<VuskBattle::StatusToken> token;
    while (work < work_left / 2 && !battle.playCycle()) {
        work += getTickWork(battle);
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
    return token ? 2 * work : work;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadShippedGame();
    try {
        GVuskVcrDatabase database(*makeInputStream({data, size}));
        std::int64_t work_left = WORK_PER_INPUT;
        for (int n = 0; n < database.getNumBattles(); ++n) {
            work_left -= playBattle(database.getBattle(n).battle, work_left);
        }
    } catch (const FileProblemException&) {
    }
    return 0;
}
