// A fleet-combat recording, its battles played to their ends as far as a budget allows, each with a seek back as the
// playback screen makes one.

#include "io/exceptions.h"
#include "support/fuzz-game.h"
#include "vusk/database.h"
#include "vusk/status-token.h"
#include "vusk/visualizer.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

/// The tick at which the view keeps its first token.
constexpr int TOKEN_TICK = 20;

// A battle whose fleets never meet runs on to the stalemate limit of 100,000 ticks: seconds under the sanitizers while
// nothing flies, and a minute and more while fighters circle. So the battles of one input are played, and checked, only
// as far as a budget goes, which the replays after a seek share. The budget counts what the engine does rather than
// time, so that an input stops at the same tick on any machine.
//
// Work is counted in nanoseconds of the fuzz build (-O1 with ASan and UBSan) on the shared build machine. The prices
// were fitted to the thread CPU time of ticks, the least of five runs, in the demo's and the tests' recordings, in
// those with fleets moved out of reach, and in battles of 2 to 512 units, up to 128 fleets and up to 1,400 objects in
// flight. Each of them that lasted 1,000 ticks and more took, over its first 3,000, 0.55 to 1.5 times what the prices
// say, the least where fleets look at fighters that are none of theirs, which are counted as if they were; the
// stalemates of the tests and of the findings, played whole, took 0.9 to 1.15 times.

/// The work of all battles of one input: some seconds, in which a stalemate where nothing flies still comes to its end,
/// replay included. The one of tests/data/fleet/varied-alt/vusk1.dat, 16 units for 100,076 ticks, takes 3.4 of them.
constexpr std::int64_t WORK_PER_INPUT = 4'000'000'000;

/// A tick of its own, which goes through all players and fleets however few take part.
constexpr std::int64_t TICK_WORK = 2'500;

/// Each living unit, which recharges each of its beams, tubes and bays.
constexpr std::int64_t UNIT_WORK = 150;
constexpr std::int64_t WEAPON_WORK = 13;

/// Each living fleet, which counts its losses and keeps its distance from every other fleet.
constexpr std::int64_t FLEET_WORK = 450;
constexpr std::int64_t FLEET_PAIR_WORK = 35;

/// A living fleet with a target, which closes in, and each of its living units, which fires at it.
constexpr std::int64_t AIMING_FLEET_WORK = 1'000;
constexpr std::int64_t AIMING_UNIT_WORK = 350;

/// Every 30 ticks, each living fleet weighs every target of its attack list against each of its units.
constexpr std::int64_t TARGET_CHOICE_WORK = 50;
constexpr std::int64_t TARGET_CHOICE_INTERVAL = 30;

/// Each fighter or torpedo, which moves, and each two of different players, which may meet.
constexpr std::int64_t OBJECT_WORK = 500;
constexpr std::int64_t OBJECT_PAIR_WORK = 20;

/// Each object of the other players that a fleet with a target looks at for a fighter to shoot at, and each of its
/// living units that picks among them.
constexpr std::int64_t SIGHTING_WORK = 100;
constexpr std::int64_t UNIT_SIGHTING_WORK = 25;

/// What one tick costs, about, by what the battle holds after it.
std::int64_t getTickWork(const VuskBattle& battle)
{
    std::int64_t work = TICK_WORK;
    std::array<std::int64_t, NUM_OWNERS> objects{};
    std::int64_t all_objects = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto& list = battle.players[i].objects;
        objects[i] = std::distance(list.begin(), list.end());
        work += OBJECT_WORK * objects[i] + OBJECT_PAIR_WORK * all_objects * objects[i];
        all_objects += objects[i];
    }

    const auto num_fleets = static_cast<std::int64_t>(battle.fleets.size());
    for (const auto& fleet : battle.fleets) {
        if (!fleet->alive) {
            continue;
        }
        const auto units = battle.getShips(*fleet);
        std::int64_t living = 0;
        for (const auto& unit : units) {
            if (unit->status.alive) {
                ++living;
                work +=
                    UNIT_WORK + WEAPON_WORK * (unit->data.num_beams + unit->data.num_launchers + unit->data.num_bays);
            }
        }
        work += FLEET_WORK + FLEET_PAIR_WORK * num_fleets
                + TARGET_CHOICE_WORK * fleet->data.num_attacks * std::ssize(units) / TARGET_CHOICE_INTERVAL;
        if (fleet->enemy != nullptr) {
            const std::int64_t sighted = all_objects - objects[fleet->data.player - 1];
            work +=
                AIMING_FLEET_WORK + AIMING_UNIT_WORK * living + sighted * (SIGHTING_WORK + UNIT_SIGHTING_WORK * living);
        }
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
