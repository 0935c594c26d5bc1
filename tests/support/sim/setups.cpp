/*
 * Builds small combat set-ups and plays them without a window. Ships and planets start from fixed
 * values, which a test then adjusts through the returned references. A simulation changes the
 * state that it is given, so the function that collects several runs plays each on a copy.
 */
#include "support/sim/setups.h"

#include "game/sim/setup-file.h"
#include "io/memory-stream.h"
#include "support/game/small-ship-list.h"

GSimShip makeSimShip(int id, int owner, int hull)
{
    GSimShip ship;
    ship.setId(id);
    ship.setName(("Ship " + std::to_string(id)).c_str());
    ship.setOwner(owner);
    ship.setHullType(hull);
    ship.setAggressiveness(agg_Kill);
    return ship;
}

GSimShip& addSimShip(GSimState& state, int id, int owner, int hull)
{
    return state.getShip(state.addShip()) = makeSimShip(id, owner, hull);
}

GSimPlanet& addSimPlanet(GSimState& state, int owner, int defense, int base_tech)
{
    state.addPlanet();
    GSimPlanet& planet = state.getPlanet();
    planet.setOwner(owner);
    planet.setFriendlyCode("ATT");
    planet.setDefense(defense);
    // Zero stands for no starbase and leaves all base values untouched.
    if (base_tech != 0) {
        planet.setBaseBeamTech(base_tech);
        planet.setBaseTorpedoTech(base_tech);
        planet.setBaseDefense(100);
        planet.setBaseFighters(20);
    }
    return planet;
}

GSimState makeSimFleets(int ships_per_side)
{
    constexpr int HULLS[] = {hull_Bastion, hull_Aviary, hull_LancerHeavy, hull_GreatAviary, hull_Colossus};
    GSimState state;
    for (int i = 0; i < 2 * ships_per_side; ++i) {
        // Owners alternate while the five hulls repeat in order. With 2 ships per side, ids 1 to 4
        // belong to 3, 6, 3, 6 and take the first four hulls; from 5 per side on, both players
        // have every hull.
        addSimShip(state, i + 1, i % 2 == 0 ? 3 : 6, HULLS[i % std::size(HULLS)]);
    }
    return state;
}

GSimOptions makeSimOptions(GSimMode mode)
{
    GSimOptions options;
    options.initFromConfig(mode);
    return options;
}

GSimRunInfo simulate(GSimState& state, const GSimOptions& options, int index)
{
    GSimRunInfo info;
    info.init(index);
    // Nothing is connected to this signal; runSimulation just requires one.
    BattleProgressSignal progress;
    runSimulation(state, options, info, progress);
    return info;
}

void addSimRuns(GSimResult& result, const GSimState& setup, const GSimOptions& options, int count)
{
    for (int i = 0; i < count; ++i) {
        // The set-up must stay unplayed: the next run starts from it, and addResult takes it along
        // with the outcome.
        GSimState after(setup);
        // The number of runs already in the result serves as the index of the new one.
        GSimRunInfo info = simulate(after, options, result.num_runs);
        result.addResult(setup, after, info);
    }
}

std::string packSimulation(const GSimState& state)
{
    MemoryStream stream;
    saveSimulation(state, stream);
    return std::string(stream.getContent().view());
}

GSimState makePricedFleet()
{
    GSimState state;
    GSimShip& lancer = addSimShip(state, 1, 2, hull_Lancer);
    lancer.setBeamType(3);
    lancer.setNumBeams(4);
    lancer.setTorpedoType(2);
    lancer.setNumLaunchers(2);
    lancer.setAmmo(10);
    lancer.setEngineType(5);

    // Adding this ship ends the life of the reference `lancer`, so the first ship must be finished
    // by now.
    GSimShip& roost = addSimShip(state, 2, 2, hull_Roost);
    roost.setBeamType(1);
    roost.setNumBeams(2);
    roost.setAmmo(20);
    roost.setEngineType(1);

    addSimShip(state, 3, 3, hull_Skiff);

    GSimPlanet& planet = addSimPlanet(state, 2, 50, 4);
    // These two replace the torpedo tech of 4 and the 20 fighters that addSimPlanet has just set;
    // beam tech 4 and base defense 100 remain.
    planet.setBaseTorpedoTech(3);
    planet.setBaseFighters(10);
    planet.setNumBaseTorpedoes(1, 5);
    planet.setNumBaseTorpedoes(3, 2);
    return state;
}
