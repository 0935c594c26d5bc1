#pragma once

#include "game/sim/result.h"
#include "game/sim/run.h"

#include <string>

// Set-ups for tests. The hulls are those of a SmallShipList, which must be loaded.

/// A fully equipped ship of that hull with a kill mission.
GSimShip makeSimShip(int id, int owner, int hull);

/// Appends one. The reference lasts until the next ship is added.
GSimShip& addSimShip(GSimState& state, int id, int owner, int hull);

/// Gives the set-up a planet that attacks. With a tech level it has a starbase with 100 defense and 20 fighters.
GSimPlanet& addSimPlanet(GSimState& state, int owner, int defense, int base_tech = 0);

/// That many mixed warships for each of the players 3 and 6.
GSimState makeSimFleets(int ships_per_side);

/// What the simulator starts with in that mode.
GSimOptions makeSimOptions(GSimMode mode);

/// Plays one run in place.
GSimRunInfo simulate(GSimState& state, const GSimOptions& options, int index = 0);

/// Adds further runs of the set-up to the result.
void addSimRuns(GSimResult& result, const GSimState& setup, const GSimOptions& options, int count);

/// The content of its file, which also serves to compare two set-ups.
std::string packSimulation(const GSimState& state);

/// The host configuration for makePricedFleet(): plain prices, and planets with launchers.
inline constexpr char PRICED_FLEET_CONFIG[] = "StarbaseCost = T400 D100 M300 $900\n"
                                              "ShipFighterCost = T3 M2 S5\n"
                                              "BaseFighterCost = T3 M2 $100\n"
                                              "BaseTechCost = 100\n"
                                              "PlanetsHaveTubes = Yes\n";

/// Player 2 has a torpedo ship, a carrier, and a planet with a starbase that stores torpedoes; player 3 has one more
/// ship. Their prices are worked out by hand in the tests of the fleet cost.
GSimState makePricedFleet();
