/*
 * Copies the changing parts of a battle into a token and writes them back, pairing fleets and
 * ships by their place in the battle's lists.
 */
#include "vusk/status-token.h"

#include "tolvek/assert.h"

VuskBattle::StatusToken::StatusToken(const VuskBattle& battle)
    : players(battle.players),
      seed(battle.seed),
      time(battle.time),
      is_terminated(battle.is_terminated),
      quiet_ticks(battle.quiet_ticks)
{
    fleets.reserve(battle.fleets.size());
    for (const auto& fleet : battle.fleets) {
        // new_pos needs no copy, because moveFleet sets it from pos in every tick.
        fleets.push_back({fleet->enemy, fleet->alive, fleet->pos});
    }
    ships.reserve(battle.ships.size());
    for (const auto& ship : battle.ships) {
        ships.push_back(ship->status);
    }
}

void VuskBattle::StatusToken::restore(VuskBattle& battle) const
{
    ASSERT(battle.ships.size() == ships.size());
    ASSERT(battle.fleets.size() == fleets.size());
    for (size_t i = 0; i < fleets.size(); ++i) {
        VuskFleet& fleet = *battle.fleets[i];
        fleet.enemy = fleets[i].enemy;
        fleet.alive = fleets[i].alive;
        fleet.pos = fleets[i].pos;
    }
    for (size_t i = 0; i < ships.size(); ++i) {
        // The reference to the base makes the assignment replace the VuskShipState part alone, so
        // the VuskShipRules values in the same status stay.
        VuskShipState& state = battle.ships[i]->status;
        state = ships[i];
    }
    battle.players = players;
    battle.seed = seed;
    battle.time = time;
    battle.is_terminated = is_terminated;
    battle.quiet_ticks = quiet_ticks;
}
