/*
 * Builds, copies and searches a battle. Each fleet refers to a consecutive run of the ship list by
 * first index and count, so ships are added right after their fleet and before the next one.
 * Fleets and ships are allocated one by one, which keeps the pointers between them valid while the
 * lists grow. Ships, attack list entries and the seed can be set only at time 0.
 */
#include "vusk/battle.h"

#include "game/player-set.h"
#include "tolvek/assert.h"
#include "util/math.h"

#include <unordered_map>

VuskFleet::VuskFleet(const VuskFleetRecord& record) : data(record)
{
    init();
}

void VuskFleet::init()
{
    enemy = nullptr;
    alive = true;
    pos = {data.x, data.y, 0};
}

VuskBattle::VuskBattle()
{
    resetPlayers();
}

VuskBattle::VuskBattle(const VuskBattle& other)
    : attack_list(other.attack_list),
      players(other.players),
      live_players(other.live_players),
      num_live_players(other.num_live_players),
      seed(other.seed),
      time(other.time),
      initial_seed(other.initial_seed),
      is_terminated(other.is_terminated),
      quiet_ticks(other.quiet_ticks)
{
    // Maps each ship of the source to its copy. The null entry lets the lookups below handle
    // pointers that are not set.
    std::unordered_map<const VuskShip*, VuskShip*> copy_of{{nullptr, nullptr}};
    for (const auto& source_fleet : other.fleets) {
        fleets.push_back(std::make_unique<VuskFleet>(*source_fleet));
        for (const auto& source_ship : other.getShips(*source_fleet)) {
            VuskShip& ship = *ships.emplace_back(std::make_unique<VuskShip>(*source_ship));
            // The copy must refer to its own fleet and battle, or it would depend on the lifetime
            // of the source.
            ship.fleet = fleets.back().get();
            ship.battle = this;
            copy_of[source_ship.get()] = &ship;
        }
    }

    // Needs the complete map, since an enemy may belong to a later fleet. A pointer to a ship
    // outside the source battle makes `at` throw.
    for (const auto& fleet : fleets) {
        fleet->enemy = copy_of.at(fleet->enemy);
    }
    for (const auto& ship : ships) {
        ship->status.last_hit_by = copy_of.at(ship->status.last_hit_by);
    }
    // Until this loop the copied objects still point to ships of the source.
    for (VuskPlayer& player : players) {
        for (VuskObject& object : player.objects) {
            object.ene = copy_of.at(object.ene);
            object.owner = copy_of.at(object.owner);
        }
    }
}

VuskBattle::~VuskBattle() = default;

int VuskBattle::addFleet(int player)
{
    ASSERT(isOwner(player));
    VuskFleetRecord record;
    record.player = static_cast<int16_t>(player);
    // The run begins at the present end of the ship list: with 3 ships so far, at index 3.
    record.first_ship = saturate<int16_t>(std::ssize(ships));
    fleets.push_back(std::make_unique<VuskFleet>(record));
    return static_cast<int>(fleets.size()) - 1;
}

int VuskBattle::addShip(const VuskShipRecord& ship)
{
    ASSERT(time == 0);
    ASSERT(!fleets.empty());
    ASSERT(ship.player == fleets.back()->data.player);
    VuskFleet& the_fleet = *fleets.back();
    // Holds as long as ships are added to the last fleet alone, which keeps the runs free of gaps.
    ASSERT(int(ships.size()) == the_fleet.data.first_ship + the_fleet.data.num_ships);
    ships.push_back(std::make_unique<VuskShip>(ship, the_fleet, *this));
    ++the_fleet.data.num_ships;
    return static_cast<int>(ships.size()) - 1;
}

int VuskBattle::addAttackListEntry(int ship_index, int64_t rating)
{
    ASSERT(time == 0);
    // An entry takes two neighbouring elements, ship and then rating, so the size of the list
    // stays even, as save expects.
    attack_list.push_back(saturate<int16_t>(ship_index));
    attack_list.push_back(saturate<int16_t>(rating));
    return getNumAttackListEntries() - 1;
}

void VuskBattle::setSeed(uint32_t new_seed)
{
    ASSERT(time == 0);
    // Kept apart from the working seed so that save can still write the starting value.
    initial_seed = new_seed;
    seed = new_seed;
}

VuskShip* VuskBattle::findShip(int id, bool planet) const
{
    for (const auto& ship : ships) {
        // The id alone does not decide; a planet with the number of the wanted ship is passed
        // over.
        if (ship->data.id == id && ship->data.isPlanet() == planet) {
            return ship.get();
        }
    }
    return nullptr;
}

VuskAttackRecord VuskBattle::getAttackListEntry(int entry) const
{
    // Entry 3 lies at elements 6 and 7. The caller must keep the entry below
    // getNumAttackListEntries().
    const size_t first = 2 * static_cast<size_t>(entry);
    return {attack_list[first], attack_list[first + 1]};
}

void VuskBattle::resetPlayers()
{
    int16_t number = 0;
    for (VuskPlayer& player : players) {
        player = VuskPlayer();
        // Set after the reset, which would overwrite it. Numbers begin at 1, so the player at
        // index 0 has number 1.
        player.number = ++number;
    }
}
