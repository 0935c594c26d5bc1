/*
 * Derives a unit's fighter limit, rating and compensation from its equipment, and turns a battle's
 * units, fleets and attack lists into a starting position. The setup steps change the battle in
 * place, and each builds on the one before. Units must go first, because speeds are minima over
 * the units that stay, and the distances depend on how many players stay. Speeds come before
 * positions, which use them as spacing. findCapturer stands apart from the setup and reads the
 * status that the fighting left behind.
 */
#include "vusk/generator.h"

#include "game/config.h"
#include "game/player-set.h"
#include "tolvek/assert.h"
#include "util/math.h"
#include "vusk/battle.h"
#include "vusk/config.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

constexpr int FIGHTERS_LAUNCHED_PER_BAY = 2;
constexpr int MAX_FIGHTERS_LAUNCHED = 50;
constexpr long double PI = std::numbers::pi_v<long double>;
constexpr long double DEGREE = PI / 180;

/// The new index of a unit that is removed.
constexpr int DROPPED = -1;

// Widening each scale first makes the whole product 64 bits wide, since it is multiplied from left
// to right. completeRecord then saturates the sum into the record's 32 bits.
int64_t computeRating(const VuskShipRecord& unit)
{
    return int64_t{vusk_config.RatingBeamScale} * unit.num_beams * unit.beam_type
           + int64_t{vusk_config.RatingTorpScale} * unit.num_launchers * unit.torpedo_type
           + int64_t{vusk_config.RatingBayScale} * unit.num_bays + int64_t{vusk_config.RatingMassScale} * unit.mass;
}

int64_t computeCompensation(const VuskShipRecord& unit)
{
    // The mass is multiplied before the division, so part hundreds count: a scale of 3 and a mass
    // of 250 add 7, not 6.
    const int64_t sum = vusk_config.CompensationShipScale + int64_t{vusk_config.CompensationBeamScale} * unit.num_beams
                        + int64_t{vusk_config.CompensationTorpScale} * unit.num_launchers
                        + int64_t{vusk_config.CompensationFighterScale} * unit.num_bays
                        + int64_t{vusk_config.CompensationMass100KTScale} * unit.mass / 100;
    return sum > vusk_config.CompensationLimit ? vusk_config.CompensationLimit : std::max<int64_t>(sum, 0);
}

/// For each unit its index among those that somebody wants to attack, or DROPPED.
std::vector<int> numberTargetedUnits(const VuskBattle& battle)
{
    // Two passes: the first marks each wanted unit, the second numbers the marked ones in their
    // old order. If only units 1 and 3 of four are wanted, the result is {-1, 0, -1, 1}.
    std::vector<int> new_index(battle.ships.size(), DROPPED);
    for (const auto& fleet : battle.fleets) {
        for (int i = 0; i < fleet->data.num_attacks; ++i) {
            const VuskAttackRecord entry = battle.getAttackListEntry(fleet->data.first_attack + i);
            if (entry.rating > 0) {
                // Just a mark that differs from DROPPED, so a unit that several fleets want is
                // still numbered once.
                new_index[entry.ship] = 0;
            }
        }
    }
    int next = 0;
    for (int& index : new_index) {
        if (index != DROPPED) {
            index = next++;
        }
    }
    return new_index;
}

// Rebuilds the list fleet by fleet, which leaves the ranges packed in fleet order. An entry rated
// 0 or less stays if another fleet's rating keeps its unit.
void renumberAttackList(VuskBattle& battle, const std::vector<int>& new_index)
{
    const std::vector<int16_t> old_list = std::exchange(battle.attack_list, {});
    for (const auto& fleet : battle.fleets) {
        const int first = battle.getNumAttackListEntries();
        for (int i = 0; i < fleet->data.num_attacks; ++i) {
            // An entry takes two values, the unit's index and the rating, so entry 3 starts at
            // value 6. The fleet's old range is needed here and may only be overwritten after this
            // loop.
            const size_t place = 2 * static_cast<size_t>(fleet->data.first_attack + i);
            if (const int index = new_index[old_list[place]]; index != DROPPED) {
                battle.addAttackListEntry(index, old_list[place + 1]);
            }
        }
        fleet->data.first_attack = first;
        fleet->data.num_attacks = battle.getNumAttackListEntries() - first;
    }
}

struct Parties {
    std::vector<int> players; ///< In ascending order.
    // 0 when no unit is a planet.
    int planet_owner = 0;
};

Parties findParties(const VuskBattle& battle)
{
    const auto& ships = battle.ships;
    PlayerSet players;
    int planet_owner = 0;
    for (size_t i = 0; i < ships.size(); ++i) {
        ASSERT(ships[i]->data.player > 0 && ships[i]->data.player <= NUM_OWNERS);
        if (ships[i]->data.isPlanet()) {
            ASSERT(!planet_owner);
            planet_owner = ships[i]->data.player;
        }
        // A change of player starts a new run of units. If that player is already in the set, its
        // units are not consecutive, and the assertion fails.
        if (i == 0 || ships[i]->data.player != ships[i - 1]->data.player) {
            ASSERT(!players.contains(ships[i]->data.player));
            players += ships[i]->data.player;
        }
    }

    Parties parties{{}, planet_owner};
    // Counting up through the numbers gives the ascending order, however the units are arranged.
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        if (players.contains(player)) {
            parties.players.push_back(player);
        }
    }
    return parties;
}

/// A random one of the living units of that player, or of all players for 0. Null, without a draw, if there is none.
VuskShip* pickLivingUnit(VuskBattle& battle, int player)
{
    std::vector<VuskShip*> living;
    for (const auto& ship : battle.ships) {
        if (ship->status.alive && (player == 0 || ship->data.player == player)) {
            living.push_back(ship.get());
        }
    }
    return living.empty() ? nullptr : living[battle.random(static_cast<uint32_t>(living.size()))];
}

} // namespace

void completeRecord(VuskShipRecord& record)
{
    // Without bays the limit is still 1; 10 bays give 20, and from 25 bays on it stays at 50.
    record.max_fighters_launched =
        static_cast<int16_t>(std::clamp(FIGHTERS_LAUNCHED_PER_BAY * record.num_bays, 1, MAX_FIGHTERS_LAUNCHED));
    record.rating = saturate<int32_t>(computeRating(record));
    record.compensation = saturate<int16_t>(computeCompensation(record));
    record.ending_status = ves_Survived;
}

void finishSetup(VuskBattle& battle)
{
    removeUntargetedUnits(battle);
    setFleetSpeeds(battle);
    placeFleets(battle);
    if (vusk_config.CompensationAdjust != 0) {
        adjustCompensation(battle, vusk_config.CompensationAdjust);
    }
}

void removeUntargetedUnits(VuskBattle& battle)
{
    // Both the numbering and the attack list refer to the old unit positions, so they are dealt
    // with before any unit goes.
    const std::vector<int> new_index = numberTargetedUnits(battle);
    renumberAttackList(battle, new_index);

    for (size_t i = 0; i < new_index.size(); ++i) {
        if (new_index[i] == DROPPED) {
            // The count must fall before the reset, because the fleet is reached through the unit.
            --battle.ships[i]->fleet->data.num_ships;
            battle.ships[i].reset();
        }
    }
    std::erase(battle.ships, nullptr);
    std::erase_if(battle.fleets, [](const auto& fleet) { return fleet->data.num_ships == 0; });

    // The running sum relies on the units standing in the order of their fleets: fleets of 2 and 3
    // units start at 0 and 2.
    int first_ship = 0;
    for (const auto& fleet : battle.fleets) {
        fleet->data.first_ship = saturate<int16_t>(first_ship);
        first_ship += fleet->data.num_ships;
    }
}

void setFleetSpeeds(VuskBattle& battle)
{
    for (const auto& fleet : battle.fleets) {
        int speed = INT16_MAX;
        for (const auto& ship : battle.getShips(*fleet)) {
            speed = std::min(speed, ship->data.isPlanet() ? 0 : config.ShipMovementSpeed(ship->data.player));
        }
        fleet->data.speed = saturate<int16_t>(speed);
    }
}

void placeFleets(VuskBattle& battle)
{
    auto [players, planet_owner] = findParties(battle);
    const int count = static_cast<int>(players.size());
    // Swaps each player with one at or before its own place, itself included. The draws come from
    // std::rand, not from the battle's own random numbers.
    for (int i = 1; i < count; ++i) {
        std::swap(players[i], players[std::rand() % (i + 1)]);
    }

    // The planet's owner stands at angle 0, and the others share the opposite half circle. Without a planet they share
    // the whole circle.
    const long double arc = planet_owner != 0 ? PI : 2 * PI;
    const int sharers = planet_owner != 0 ? count - 1 : count;
    const int64_t base = int64_t{count} * vusk_config.StartingDistancePerPlayer;
    int place = 0;
    for (const int player : players) {
        if (player == planet_owner) {
            placePlayerFleets(battle, player, 0, base + vusk_config.StartingDistancePlanet);
        } else {
            // Each player stands in the middle of an equal slice of the arc, which starts at 90
            // degrees. Two players facing a planet's owner get 135 and 225 degrees; two without a
            // planet get 180 and 360. When the planet's owner is alone, sharers is 0, but this
            // branch is not reached.
            const long double angle = PI / 2 + (2 * place + 1) * (arc / 2) / sharers;
            placePlayerFleets(battle, player, angle, base + vusk_config.StartingDistanceShip);
            ++place;
        }
    }
}

void placePlayerFleets(VuskBattle& battle, int player, long double angle, int64_t distance)
{
    int32_t step = vusk_config.StartingDistancePerFleet;
    for (const auto& fleet : battle.fleets) {
        if (fleet->data.player == player) {
            // The step never shrinks again within a player's row. With a setting of 100 and speeds
            // of 50, 150 and 60 the steps are 100, 150 and 150, so the fleets stand at the
            // starting distance plus 0, 100 and 250.
            step = std::max<int32_t>(step, fleet->data.speed);
            fleet->data.x = roundCoordinate(std::cos(angle) * distance);
            fleet->data.y = roundCoordinate(std::sin(angle) * distance);
            distance += step;
            angle += DEGREE;
        }
    }
}

void adjustCompensation(VuskBattle& battle, int32_t average)
{
    int64_t total = 0;
    for (const auto& ship : battle.ships) {
        total += ship->data.compensation;
    }
    const int64_t goal = std::ssize(battle.ships) * average;
    // A total of 0 has nothing to scale and would be the divisor below.
    if (total == 0 || total >= goal) {
        return;
    }
    for (const auto& ship : battle.ships) {
        // Scaling keeps the proportions: 10 and 30 with an average of 40 have a goal of 80 and
        // become 20 and 60. A unit with 0 keeps 0, and the limit can leave the average short of
        // the goal.
        const int64_t raised = ship->data.compensation * goal / total;
        ship->data.compensation = saturate<int16_t>(std::min<int64_t>(raised, vusk_config.CompensationLimit));
    }
}

VuskShip* findCapturer(VuskBattle& battle, const VuskShip& victim)
{
    VuskShip* const last_attacker = victim.status.last_hit_by;
    if (last_attacker == nullptr || last_attacker->status.alive) {
        return last_attacker;
    }
    constexpr int16_t ANYBODY = 0;
    // Prefers the side of the last attacker, then the victim's own, then anyone. A side without
    // living units costs no draw, so at most one random number is used.
    for (const int player : {last_attacker->data.player, victim.data.player, ANYBODY}) {
        if (VuskShip* const capturer = pickLivingUnit(battle, player)) {
            return capturer;
        }
    }
    return nullptr;
}
