#include "support/fleet-budget.h"

#include "vusk/battle.h"
#include "vusk/database.h"
#include "vusk/geometry.h"
#include "vusk/status-token.h"
#include "vusk/visualizer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Work is counted in nanoseconds of the fuzz build (-O1 with ASan and UBSan) on the shared build machine. The prices
// were fitted to the thread CPU time of ticks, the least of five runs, in the demo's and the tests' recordings, in
// those with fleets moved out of reach, and in battles of 2 to 512 units, up to 128 fleets and up to 1,400 objects in
// flight. Each of them that lasted 1,000 ticks and more took, over its first 3,000, 0.55 to 1.5 times what the prices
// say, the least where fleets look at fighters that are none of theirs, which are counted as if they were; the
// stalemates of the tests and of the findings, played whole, took 0.9 to 1.15 times.
//
// A lost unit stays in its fleet and a lost fleet in the battle, and the engine still passes over both in every tick;
// fleets within standoff distance of each other work out how far apart they are. These prices were fitted later, the
// least of three runs, to battles with up to 1,000 units lost at the first tick (in a fleet with a target, in a living
// one without and in a lost one), up to 300 lost fleets, and up to 300 fleets within standoff distance of each other
// or out of it, in which the prices fitted first came to 0.85 to 0.9 times; then so that the target, on each of the
// findings that such work fills, takes 0.95 to 1.1 times as long as on the fleet too far off to meet in the same run,
// the work of the prices themselves included.
//
// A choice of target rates and scores each entry of the attack list on its own, which costs several times what the
// fleet's units add to it; a fleet of one unit pays nearly all of it. The prices of the choice were fitted last, the
// median of the ticks in which fleets choose, to fleets of 1 to 64 units, all living or all but one lost, choosing
// among 600 to 9,600 entries whose targets live or were lost, and to 151 fleets that choose again at once in each
// tick; those ticks took 0.87 to 1.07 times what the prices say.

/// A tick of its own, which goes through all players and fleets however few take part.
constexpr std::int64_t TICK_WORK = 2'500;

/// Each living unit, which recharges each of its beams, tubes and bays.
constexpr std::int64_t UNIT_WORK = 150;
constexpr std::int64_t WEAPON_WORK = 13;

/// Each lost unit, which the recharge passes over; in a living fleet also the count of its losses and the share of
/// their torpedoes, and in one with a target also the launch of fighters and the fire of torpedoes and beams.
constexpr std::int64_t LOST_UNIT_WORK = 20;
constexpr std::int64_t LIVING_FLEET_LOST_UNIT_WORK = 100;
constexpr std::int64_t AIMING_FLEET_LOST_UNIT_WORK = 200;

/// Each living fleet, which counts its losses and keeps its distance from every other fleet, and each living fleet
/// within its standoff distance, whose distance it works out.
constexpr std::int64_t FLEET_WORK = 450;
constexpr std::int64_t FLEET_PAIR_WORK = 35;
constexpr std::int64_t CROWDING_PAIR_WORK = 90;

/// Each lost fleet, which every step that goes through the fleets passes over.
constexpr std::int64_t LOST_FLEET_WORK = 250;

/// A living fleet with a target, which closes in, and each of its living units, which fires at it.
constexpr std::int64_t AIMING_FLEET_WORK = 1'000;
constexpr std::int64_t AIMING_UNIT_WORK = 350;

/// A choice of target, which a living fleet makes at the start, every 30 ticks, and in a tick in which its target was
/// lost: it reads each entry of its attack list, and rates each whose target lives and is another player's over each of
/// its units, lost or not, and scores it on its own.
constexpr std::int64_t TARGET_CHOICE_INTERVAL = 30;
constexpr std::int64_t ATTACK_ENTRY_WORK = 75;
constexpr std::int64_t TARGET_RATING_WORK = 150;
constexpr std::int64_t RATING_UNIT_WORK = 50;
constexpr std::int64_t RATING_LOST_UNIT_WORK = 25;

/// Each entry that the budget reads itself to find those that a choice rates, which takes about as long as the choice
/// takes to read it; once for the fleets that share an attack list.
constexpr std::int64_t COUNTED_ENTRY_WORK = 75;

/// Each fighter or torpedo, which moves, and each two of different players, which may meet.
constexpr std::int64_t OBJECT_WORK = 500;
constexpr std::int64_t OBJECT_PAIR_WORK = 20;

/// Each object of the other players that a fleet with a target looks at for a fighter to shoot at, and each of its
/// living units that picks among them.
constexpr std::int64_t SIGHTING_WORK = 100;
constexpr std::int64_t UNIT_SIGHTING_WORK = 25;

/// The tick at which the view keeps its first token.
constexpr int TOKEN_TICK = 20;

/// The living fleets other than this one within its standoff distance.
std::int64_t countCrowding(const VuskBattle& battle, const VuskFleet& fleet)
{
    const std::int32_t standoff = battle.ships[fleet.data.first_ship]->status.standoff_distance;
    std::int64_t count = 0;
    for (const auto& other : battle.fleets) {
        if (other.get() != &fleet && other->alive && isInRange(other->pos, fleet.pos, standoff)) {
            ++count;
        }
    }
    return count;
}

/// What the choices of target of one tick cost, and the count of what they rate. Fleets that share an attack list, as
/// those of a player often do, rate the same targets, so their list is read once for all of them.
class TargetChoiceWork {
public:
    explicit TargetChoiceWork(const VuskBattle& battle) : battle(battle) {}

    std::int64_t count(const VuskFleet& fleet)
    {
        const auto units = battle.getShips(fleet);
        const auto living =
            std::count_if(units.begin(), units.end(), [](const auto& unit) { return unit->status.alive; });
        const std::int64_t lost = std::ssize(units) - living;
        const auto [rated, is_new] =
            rated_entries.try_emplace({fleet.data.first_attack, fleet.data.num_attacks, fleet.data.player}, 0);
        if (is_new) {
            rated->second = countRated(fleet);
        }
        return (ATTACK_ENTRY_WORK + (is_new ? COUNTED_ENTRY_WORK : 0)) * fleet.data.num_attacks
               + rated->second * (TARGET_RATING_WORK + RATING_UNIT_WORK * living + RATING_LOST_UNIT_WORK * lost);
    }

private:
    /// The entries whose targets the fleet rates.
    std::int64_t countRated(const VuskFleet& fleet) const
    {
        std::int64_t count = 0;
        for (std::int32_t i = 0; i < fleet.data.num_attacks; ++i) {
            const VuskShip& target = *battle.ships[battle.getAttackListEntry(fleet.data.first_attack + i).ship];
            count += target.status.alive && target.data.player != fleet.data.player ? 1 : 0;
        }
        return count;
    }

    const VuskBattle& battle;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int16_t>, std::int64_t> rated_entries;
};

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

/// Plays the battle to its end or as far as half the work left, which leaves the other half for the replay.
FleetBattlePlay playBattle(VuskBattle& battle, std::int64_t work_left)
{
    VuskNullVisualizer visualizer(battle);
    battle.init();
    FleetWorkCounter counter(battle);
    const std::int64_t start_work = counter.countStart();
    std::int64_t work = start_work;
    std::unique_ptr<VuskBattle::StatusToken> token;
    while (work < work_left / 2 && !battle.playCycle()) {
        work += counter.countTick();
        if (battle.time == TOKEN_TICK) {
            token = std::make_unique<VuskBattle::StatusToken>(battle);
        }
    }
    const std::vector<double> outcome = getOutcome(battle);
    // The replay after the seek plays the ticks once more, but not the start.
    const FleetBattlePlay play{battle.time, battle.is_terminated, token ? 2 * work - start_work : work};
    if (token) {
        // A seek restores a token and plays on; it must come to the same point.
        token->restore(battle);
        while (battle.time < play.ticks && !battle.playCycle()) {
        }
        if (getOutcome(battle) != outcome) {
            std::abort();
        }
    }
    if (battle.is_terminated) {
        GrowableBuffer<uint8_t> record;
        battle.save(record, 0, 0, 0);
    }
    return play;
}

/// What one tick costs besides the choices of target, by what the battle holds after it.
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
        const auto units = battle.getShips(*fleet);
        if (!fleet->alive) {
            work += LOST_FLEET_WORK + LOST_UNIT_WORK * std::ssize(units);
            continue;
        }
        std::int64_t living = 0;
        for (const auto& unit : units) {
            if (unit->status.alive) {
                ++living;
                work +=
                    UNIT_WORK + WEAPON_WORK * (unit->data.num_beams + unit->data.num_launchers + unit->data.num_bays);
            }
        }
        const std::int64_t lost = std::ssize(units) - living;
        work += FLEET_WORK + FLEET_PAIR_WORK * num_fleets + CROWDING_PAIR_WORK * countCrowding(battle, *fleet);
        if (fleet->enemy != nullptr) {
            const std::int64_t sighted = all_objects - objects[fleet->data.player - 1];
            work += AIMING_FLEET_WORK + AIMING_UNIT_WORK * living + AIMING_FLEET_LOST_UNIT_WORK * lost
                    + sighted * (SIGHTING_WORK + UNIT_SIGHTING_WORK * living);
        } else {
            work += LIVING_FLEET_LOST_UNIT_WORK * lost;
        }
    }
    return work;
}

} // namespace

FleetWorkCounter::FleetWorkCounter(const VuskBattle& battle) : battle(battle)
{
    for (const auto& fleet : battle.fleets) {
        targets.push_back(fleet->enemy);
    }
}

std::int64_t FleetWorkCounter::countStart() const
{
    TargetChoiceWork choices(battle);
    std::int64_t work = 0;
    for (const auto& fleet : battle.fleets) {
        work += choices.count(*fleet);
    }
    return work;
}

std::int64_t FleetWorkCounter::countTick()
{
    const std::int32_t tick = battle.time - 1;
    const bool is_choice_tick = tick != 0 && tick % TARGET_CHOICE_INTERVAL == 0;
    TargetChoiceWork choices(battle);
    std::int64_t work = getTickWork(battle);
    for (size_t i = 0; i < battle.fleets.size(); ++i) {
        const VuskFleet& fleet = *battle.fleets[i];
        const bool lost_target = targets[i] != nullptr && !targets[i]->status.alive;
        targets[i] = fleet.enemy;
        const int num_choices = (is_choice_tick ? 1 : 0) + (lost_target ? 1 : 0);
        if (fleet.alive && num_choices != 0) {
            work += num_choices * choices.count(fleet);
        }
    }
    return work;
}

std::vector<FleetBattlePlay> playFleetRecording(FuzzInput input)
{
    GVuskVcrDatabase database(*makeInputStream(input));
    std::vector<FleetBattlePlay> plays;
    std::int64_t work_left = WORK_PER_INPUT;
    for (int n = 0; n < database.getNumBattles(); ++n) {
        plays.push_back(playBattle(database.getBattle(n).battle, work_left));
        work_left -= plays.back().work;
    }
    return plays;
}
