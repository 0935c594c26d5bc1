#pragma once

#include "game/cost.h"
#include "game/sim/options.h"

class GSimPlanet;
class GSimShip;

/// How fighters enter the cost of a fleet.
enum GFighterPricing : int {
    fp_None,  ///< Not at all.
    fp_Ships, ///< At ShipFighterCost, as ships build them.
    fp_Base,  ///< At BaseFighterCost, as a starbase builds them.
};

inline constexpr int NUM_FIGHTER_PRICINGS = 3;

/// What the cost of a fleet includes.
struct FleetCostOptions {
    GFighterPricing fighter_cost = fp_Ships;
    bool include_torpedoes = true; ///< Of ships and starbase.
    bool include_engines = false;
    bool include_planet_defense = true;
    bool include_starbase = true; ///< With its defense and fighters.
    bool include_tech_levels = false;
    bool by_team = false; ///< The units are shown by team instead of by player.

    bool operator==(const FleetCostOptions&) const = default;
};

/// The user's choice. It lasts as long as the program and is stored nowhere.
extern FleetCostOptions fleet_cost_options;

// These price what a unit of a set-up would cost to build. A component that the ship list lacks costs nothing, and a
// ship whose hull it lacks counts as a custom ship, which has neither hull nor engines. Deactivated units cost as much
// as any other.

GCost getShipCost(const GSimShip& ship, const FleetCostOptions& options);

/// Its defense posts; nothing if they are not to be included.
GCost getPlanetDefenseCost(const GSimPlanet& planet, const FleetCostOptions& options);

/// Its starbase, as far as included; nothing without one. Its torpedo tech and torpedoes count only where planets fire
/// torpedoes: with PlanetsHaveTubes in a mode other than Host and NuHost.
GCost getStarbaseCost(const GSimPlanet& planet, const FleetCostOptions& options, GSimMode mode);
