/*
 * Turns the units of a simulation into a fleet battle that is ready to play. Units become work
 * items, are sorted by a random order of players and then by battle order, and are cut into fleets
 * of neighbors; each fleet then gets a rated list of targets. Until finishSetup runs, an item's
 * index is also its unit's index in the battle, and fleets, attack lists and the returned units
 * all rely on that. Random numbers are drawn along the way, so reordering steps changes the
 * outcome for a given generator state.
 */
#include "game/sim/fleet-setup.h"

#include "game/sim/attack-rules.h"
#include "game/sim/fleet-units.h"
#include "game/sim/options.h"
#include "game/sim/state.h"
#include "tolvek/assert.h"
#include "util/random.h"
#include "vusk/battle.h"
#include "vusk/config.h"
#include "vusk/generator.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

using Items = std::span<const FleetWorkItem>;

/// Player 1 comes first.
using PlayerRanks = std::array<int, NUM_OWNERS>;

std::vector<FleetWorkItem> buildItems(GSimState& state)
{
    std::vector<FleetWorkItem> items;
    for (GSimShip& ship : state.getShips()) {
        items.push_back(buildFleetShipItem(ship));
    }
    if (state.hasPlanet()) {
        items.push_back(buildFleetPlanetItem(state.getPlanet()));
    }
    // A unit without an owner fights nobody, and can have no fleet.
    std::erase_if(items, [](const FleetWorkItem& item) { return !isOwner(item.record.player); });
    return items;
}

PlayerRanks shufflePlayerRanks()
{
    // Starts with the ranks 1 to NUM_OWNERS and swaps each place with a random one at or before
    // it, so every rank stays in use exactly once.
    PlayerRanks ranks;
    std::iota(ranks.begin(), ranks.end(), 1);
    for (int k = 1; k < NUM_OWNERS; ++k) {
        std::swap(ranks[k], ranks[random_generator.next(k + 1)]);
    }
    return ranks;
}

auto compareFleetOrder(const PlayerRanks& ranks)
{
    const auto key = [ranks](const FleetWorkItem& item) {
        // The player can serve as an index because buildItems has dropped units without an owner.
        // False sorts before true, so of a planet and a ship that are otherwise equal the planet
        // comes first.
        return std::tuple(ranks[item.record.player - 1], item.order_key, item.record.id, !item.record.isPlanet());
    };
    return [key](const FleetWorkItem& x, const FleetWorkItem& y) { return key(x) < key(y); };
}

bool canShareFleet(const FleetWorkItem& a, const FleetWorkItem& b)
{
    // Comparing direct neighbors is enough, as the sort has put players and bands together. A
    // planet sorted between two ships of its band splits them into separate fleets.
    return a.record.player == b.record.player && a.getOrderBand() == b.getOrderBand()
           && a.record.isPlanet() == b.record.isPlanet();
}

void formFleets(VuskBattle& battle, Items items)
{
    for (int i = 0; i < std::ssize(items); ++i) {
        // The test for the first item must come first, since there is no previous item or fleet
        // yet. With a maximum size of 3, seven matching ships form fleets of 3, 3 and 1.
        if (i == 0 || !canShareFleet(items[i - 1], items[i])
            || battle.fleets.back()->data.num_ships >= vusk_config.MaximumFleetSize) {
            battle.addFleet(items[i].record.player);
        }
        const int sid = battle.addShip(items[i].record);
        ASSERT(sid == i);
    }
}

Items getMembers(const VuskFleet& fleet, Items items)
{
    return items.subspan(fleet.data.first_ship, fleet.data.num_ships);
}

bool isArmed(const VuskShipRecord& unit)
{
    return unit.num_beams != 0 || (unit.num_launchers != 0 && unit.num_torpedoes != 0)
           || (unit.num_bays != 0 && unit.num_fighters != 0);
}

/// How the members of a fleet stand towards one unit.
struct Hostility {
    bool any_fights = false;
    bool all_would_fight = true; ///< If they had the weapons.
    bool is_primary_enemy = false;
};

Hostility getHostility(Items members, const FleetWorkItem& target, const GSimOptions& options)
{
    Hostility hostility;
    for (const FleetWorkItem& member : members) {
        // One unwilling member clears all_would_fight, whereas one willing member is enough for
        // any_fights, provided that it or the target is armed.
        if (!isFightPossible(*member.unit, *target.unit, options)) {
            hostility.all_would_fight = false;
        } else if (isArmed(member.record) || isArmed(target.record)) {
            const GSimShip* const ship = member.unit->asShip();
            hostility.any_fights = true;
            hostility.is_primary_enemy |= ship && ship->getAggressiveness() == target.record.player;
        }
    }
    return hostility;
}

bool isFleetPairFighting(Items members, Items others, const GSimOptions& options)
{
    return std::ranges::any_of(
        others, [&](const FleetWorkItem& other) { return getHostility(members, other, options).any_fights; });
}

int64_t rateTarget(const Hostility& hostility)
{
    if (!hostility.any_fights) {
        return 0;
    }
    // A rating of 0 is kept for units that are not attacked. A roll of 0 without any bonus is
    // therefore raised to 1 below.
    int64_t rating = random_generator.next(vusk_config.RatingRandomBonus);
    rating += hostility.is_primary_enemy ? vusk_config.RatingPEBonus : 0;
    rating += hostility.all_would_fight ? vusk_config.RatingFullAttackBonus : 0;
    return rating != 0 ? rating : 1;
}

void buildFleetAttackList(VuskBattle& battle, VuskFleet& fleet, Items items, const GSimOptions& options)
{
    const Items members = getMembers(fleet, items);
    // A fleet's entries are described by a start and a count, so one list must be finished before
    // the next begins.
    fleet.data.first_attack = battle.getNumAttackListEntries();
    for (const auto& other : battle.fleets) {
        if (other.get() == &fleet || !isFleetPairFighting(members, getMembers(*other, items), options)) {
            continue;
        }
        // Once any pair fights, the whole other fleet is listed, including members that rate 0.
        for (int i = other->data.first_ship; i < other->data.first_ship + other->data.num_ships; ++i) {
            battle.addAttackListEntry(i, rateTarget(getHostility(members, items[i], options)));
        }
    }
    fleet.data.num_attacks = battle.getNumAttackListEntries() - fleet.data.first_attack;
}

/// Those that finishSetup will keep. Ids cannot tell afterwards, since two ships may have the same one.
std::vector<GSimObject*> listTargetedUnits(const VuskBattle& battle, Items items)
{
    std::vector<GSimObject*> units(items.size());
    for (int i = 0; i < battle.getNumAttackListEntries(); ++i) {
        if (const VuskAttackRecord entry = battle.getAttackListEntry(i); entry.rating > 0) {
            units[entry.ship] = items[entry.ship].unit;
        }
    }
    // Dropping the gaps keeps the order, so the remaining units line up with the battle's ships
    // after finishSetup.
    std::erase(units, nullptr);
    return units;
}

} // namespace

std::vector<GSimObject*> setUpFleetBattle(VuskBattle& battle, GSimState& state, const GSimOptions& options)
{
    std::vector<FleetWorkItem> items = buildItems(state);
    if (items.size() < 2) {
        return {};
    }
    std::ranges::stable_sort(items, compareFleetOrder(shufflePlayerRanks()));
    // The items are sorted by player, so equal ends mean that there is just one player.
    if (items.front().record.player == items.back().record.player) {
        return {};
    }

    formFleets(battle, items);
    for (const auto& fleet : battle.fleets) {
        buildFleetAttackList(battle, *fleet, items, options);
    }
    // Must precede finishSetup, which removes units and so makes the item indices invalid.
    std::vector<GSimObject*> units = listTargetedUnits(battle, items);
    finishSetup(battle);
    ASSERT(units.size() == battle.ships.size());
    battle.setSeed(random_generator.next());
    return units;
}
