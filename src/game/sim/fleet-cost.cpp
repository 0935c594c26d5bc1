/*
 * Adds up what ships, planetary defense and starbases would cost to build, taking unit prices from
 * the ship list and the configuration and multiplying them by the counts a unit holds. The three
 * public functions are independent of one another: each starts with an empty GCost, adds what the
 * options include, and leaves the unit unchanged. Ships and starbases share the fighter pricing,
 * which depends on the owner.
 */
#include "game/sim/fleet-cost.h"

#include "game/components.h"
#include "game/config.h"
#include "game/hull.h"
#include "game/ship-list.h"
#include "game/sim/planet.h"
#include "game/sim/ship.h"
#include "game/tech-level-cost.h"

FleetCostOptions fleet_cost_options;

namespace {

/// What a planet pays for each defense post of its own, and a starbase for each of its own.
constexpr int DEFENSE_POST_MONEY = 10;

void addFighterCost(GCost& cost, int player, int count, const FleetCostOptions& options)
{
    switch (options.fighter_cost) {
    case fp_None:
        break;
    case fp_Ships:
        cost += config.ShipFighterCost(player) * count;
        break;
    case fp_Base:
        cost += config.BaseFighterCost(player) * count;
        break;
    }
}

/// The levels above 1, which every starbase has.
int getCostOfTechAbove1(int player, int level)
{
    // Level 1 itself gives 0, so an untouched tech level adds nothing.
    return getTechLevelCost(player, level) - getTechLevelCost(player, 1);
}

} // namespace

GCost getShipCost(const GSimShip& ship, const FleetCostOptions& options)
{
    GCost cost;
    if (const GHull* hull = ship.getHull()) {
        cost += hull->getCost();
        if (const GEngine* engine = findEngine(ship.getEngineType()); engine && options.include_engines) {
            cost += engine->getCost() * hull->getNumEngines();
        }
    }
    if (const GBeam* beam = findBeam(ship.getBeamType())) {
        cost += beam->getCost() * ship.getNumBeams();
    }
    // The torpedo type decides what the ammunition is. With one set it counts as torpedoes, and it
    // is never priced as fighters, even if the ship list lacks that launcher.
    if (ship.getTorpedoType() != 0) {
        if (const GTorpLauncher* launcher = findTorpLauncher(ship.getTorpedoType())) {
            cost += launcher->getCost() * ship.getNumLaunchers();
            if (options.include_torpedoes) {
                cost += launcher->getTorpedo().getCost() * ship.getAmmo();
            }
        }
    } else if (ship.getNumBays() != 0) {
        addFighterCost(cost, ship.getOwner(), ship.getAmmo(), options);
    }
    return cost;
}

GCost getPlanetDefenseCost(const GSimPlanet& planet, const FleetCostOptions& options)
{
    GCost cost;
    if (options.include_planet_defense) {
        cost.set(el_Money, DEFENSE_POST_MONEY * planet.getDefense());
        cost.set(el_Supplies, planet.getDefense());
    }
    return cost;
}

GCost getStarbaseCost(const GSimPlanet& planet, const FleetCostOptions& options, GSimMode mode)
{
    GCost cost;
    if (!planet.hasBase()) {
        return cost;
    }

    const int owner = planet.getOwner();
    if (options.include_starbase) {
        // This assigns instead of adding, so it has to stay ahead of the other sums. Ten defense
        // posts then add 100 money and 10 duranium.
        cost = config.StarbaseCost(owner);
        addFighterCost(cost, owner, planet.getBaseFighters(), options);
        cost.add(el_Money, DEFENSE_POST_MONEY * planet.getBaseDefense());
        cost.add(el_Duranium, planet.getBaseDefense());
    }
    // Tech levels depend on their own option alone, so they count even when the starbase itself is
    // left out.
    if (options.include_tech_levels) {
        cost.add(el_Money, getCostOfTechAbove1(owner, planet.getBaseBeamTech()));
    }
    if (config.PlanetsHaveTubes() && !isHostLikeMode(mode)) {
        if (options.include_tech_levels) {
            cost.add(el_Money, getCostOfTechAbove1(owner, planet.getBaseTorpedoTech()));
        }
        // Stored torpedoes belong to the base's stock, so they need both options.
        if (options.include_torpedoes && options.include_starbase) {
            for (int type = 1; type <= NUM_TORPS; ++type) {
                if (const GTorpLauncher* launcher = findTorpLauncher(type)) {
                    cost += launcher->getTorpedo().getCost() * planet.getNumBaseTorpedoes(type);
                }
            }
        }
    }
    return cost;
}
