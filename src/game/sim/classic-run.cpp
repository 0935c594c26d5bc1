/*
 * Sends the units of a simulation against one another in the order that the mode demands. A run
 * lists the active ships once, sorts the list and hands it to Encounters, which picks the kind of
 * fight for a pair. The list points to the units of the state, which the fights change, so later
 * meetings and a later sort see the results of earlier ones.
 */
#include "game/sim/classic-run.h"

#include "game/sim/battle-order.h"
#include "game/sim/classic-fights.h"
#include "game/sim/classic-planet.h"
#include "game/sim/run.h"

#include <algorithm>

namespace {

/// Lets units meet one another, until the options end the run.
class Encounters {
public:
    Encounters(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress,
               VcrType type)
        : state(state), options(options), progress(progress), fights(state, options, info, type)
    {}

    /// Of two ships, `a` is the left one unless the sides are random.
    void meet(GSimObject& a, GSimObject& b)
    {
        // This also keeps the planet from meeting itself. As a state has one planet, at least one
        // of the two is a ship from here on. Once a single battle is enough, the remaining pairs
        // pass without a signal.
        if (&a == &b || (options.only_one_battle && fights.getNumBattles() > 0)) {
            return;
        }
        progress.raise();
        if (GSimPlanet* const planet = a.asPlanet()) {
            fights.playClassicPlanetFight(*b.asShip(), *planet);
        } else if (b.asPlanet()) {
            fights.playClassicPlanetFight(*a.asShip(), *b.asPlanet());
        } else {
            fights.playClassicFight(*a.asShip(), *b.asShip());
        }
    }

    template <typename Unit>
    void meetInterceptTargets(const std::vector<Unit*>& units)
    {
        for (Unit* const unit : units) {
            const GSimShip* const ship = unit->asShip();
            if (!ship || ship->getInterceptId() == 0) {
                continue;
            }
            if (GSimShip* const target = state.findShipById(ship->getInterceptId())) {
                meet(*unit, *target);
            }
        }
    }

    /// Each pair meets twice, as it does in the hosts.
    template <typename Unit>
    void meetInPairs(const std::vector<Unit*>& units)
    {
        // With the left unit named first, a list of A, B, C meets as B-A, C-A, A-B, C-B, A-C, B-C,
        // so the two of a pair swap sides between their meetings.
        for (Unit* const right : units) {
            for (Unit* const left : units) {
                meet(*left, *right);
            }
        }
    }

private:
    GSimState& state;
    const GSimOptions& options;
    BattleProgressSignal& progress;
    GSimClassicFights fights;
};

template <typename Unit>
std::vector<Unit*> listActiveShips(GSimState& state)
{
    // The pointers lead to the state's own ships, which must stay in place until the run ends.
    std::vector<Unit*> units;
    for (GSimShip& ship : state.getShips()) {
        if (!ship.hasFlag(sim_Deactivated)) {
            units.push_back(&ship);
        }
    }
    return units;
}

template <typename Unit>
void sortUnits(std::vector<Unit*>& units, bool (*comes_first)(const Unit&, const Unit&))
{
    // The sort is stable, so ships that the Host battle order holds equal keep the descending ids
    // of the first sort.
    std::ranges::stable_sort(units, [=](const Unit* a, const Unit* b) { return comes_first(*a, *b); });
}

} // namespace

void runClassicSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info,
                          BattleProgressSignal& progress, bool nuhost)
{
    Encounters encounters(state, options, info, progress, nuhost ? vcrtype_NuHost : vcrtype_Host);
    std::vector<GSimShip*> ships = listActiveShips<GSimShip>(state);

    sortUnits(ships, compareIdDescending);
    encounters.meetInterceptTargets(ships);

    // Only now, because a ship that was captured by an intercept has become passive.
    sortUnits(ships, compareBattleOrderHost);
    encounters.meetInPairs(ships);

    if (state.hasPlanet()) {
        for (GSimShip* const ship : ships) {
            encounters.meet(*ship, state.getPlanet());
        }
    }
}

void runDravnSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress,
                        VcrType type)
{
    Encounters encounters(state, options, info, progress, type);
    std::vector<GSimObject*> units = listActiveShips<GSimObject>(state);
    if (state.hasPlanet()) {
        GSimPlanet& planet = state.getPlanet();
        planet.setShield(100);
        // The damage of the run adds up from here. Any left from before would weaken the planet in
        // its first fight and be charged at the end.
        planet.setDamage(0);
        units.push_back(&planet);
    }

    sortUnits(units, compareBattleOrderDravn);
    encounters.meetInterceptTargets(units);
    encounters.meetInPairs(units);

    if (state.hasPlanet()) {
        applyDravnPlanetDamage(state.getPlanet());
    }
}
