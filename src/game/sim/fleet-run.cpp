/*
 * Runs a whole set-up as one fleet battle and carries the outcome back into the simulation state.
 * The set-up yields a list of units whose indices match the battle's ships; the battle is played
 * without a display, each unit's ending status is found, and the result is written to the ship or
 * planet behind it. Only then is the battle stored.
 */
#include "game/sim/fleet-run.h"

#include "game/sim/fleet-setup.h"
#include "game/sim/fleet-units.h"
#include "game/sim/run.h"
#include "util/math.h"
#include "vusk/database.h"
#include "vusk/formulas.h"
#include "vusk/generator.h"
#include "vusk/visualizer.h"

#include <algorithm>

namespace {

/// A ship is taken over when its crew is dead and its hull is sound enough for both its old and its new owner.
bool canBeTakenOver(const VuskShip& ship, const VuskShip& capturer)
{
    const int damage_limit = std::min(getDamageLimit(ship.data.player), getDamageLimit(capturer.data.player));
    return ship.status.crew < VUSK_MIN_CREW && roundToInt(ship.status.damage) <= damage_limit;
}

/// In the order of the set-up, because finding a capturer can take random numbers.
void applyResults(VuskBattle& battle, const std::vector<GSimObject*>& units, GSimState& state)
{
    const auto settle = [&](const GSimObject& object) -> const VuskShip* {
        const auto found = std::ranges::find(units, &object);
        if (found == units.end()) {
            return nullptr;
        }
        // The position in the list is also the index in the battle. Units that were left out of
        // the battle are not found above and keep their state.
        VuskShip& unit = *battle.ships[found - units.begin()];
        unit.data.ending_status = findEndingStatus(battle, unit);
        return &unit;
    };
    for (GSimShip& ship : state.getShips()) {
        if (const VuskShip* const unit = settle(ship)) {
            applyFleetShipResult(*unit, ship);
        }
    }
    if (const VuskShip* const unit = state.hasPlanet() ? settle(state.getPlanet()) : nullptr) {
        applyFleetPlanetResult(*unit, state.getPlanet());
    }
}

} // namespace

void runVuskSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress)
{
    const Ptr<GVuskVcrDatabase> database = new GVuskVcrDatabase;
    // Set before the early return, so the run info has a database, if an empty one, when no battle
    // takes place.
    info.battles = database;

    VuskBattle battle;
    const std::vector<GSimObject*> units = setUpFleetBattle(battle, state, options);
    if (units.empty()) {
        return;
    }
    progress.raise();
    playUnwatched(battle);
    // This also writes the ending statuses into the battle, so it must come before addBattle.
    applyResults(battle, units, state);
    database->addBattle(battle);
}

int16_t findEndingStatus(VuskBattle& battle, const VuskShip& unit)
{
    if (unit.status.alive) {
        return ves_Survived;
    }
    const VuskShip* const capturer = findCapturer(battle, unit);
    // A planet needs only a capturer; the crew and damage conditions are for ships.
    if (capturer && (unit.data.isPlanet() || canBeTakenOver(unit, *capturer))) {
        return capturer->data.player;
    }
    return ves_Destroyed;
}
