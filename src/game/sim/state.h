#pragma once

#include "game/sim/planet.h"
#include "game/sim/ship.h"
#include "tolvek/signal.h"
#include "tolvek/small-bit-set.h"

#include <span>
#include <vector>

/// The set-up of a simulation: ships, and perhaps a planet.
///
/// No change raises a signal by itself; they are collected until notifyListeners. A change of the structure also ends
/// the life of all references to ships.
class GSimState {
public:
    static constexpr int MAX_SHIP_ID = 999;

    GSimState() = default;

    /// Listeners do not follow the copy.
    GSimState(const GSimState& other);

    /// The listeners stay, and will hear of a new structure.
    GSimState& operator=(const GSimState& other);

    /// Exchanges all units. The listeners of both stay, and will hear of a new structure.
    void swap(GSimState& other);

    int getNumShips() const { return static_cast<int>(ships.size()); }

    /// The ships and the planet.
    int getNumUnits() const { return getNumShips() + (has_planet ? 1 : 0); }

    /// By index, from 0. One that is not there is an internal error.
    GSimShip& getShip(int sid);
    const GSimShip& getShip(int sid) const;

    std::span<GSimShip> getShips() { return ships; }
    std::span<const GSimShip> getShips() const { return ships; }

    /// Appends a ship with the defaults, and gives its index.
    int addShip();

    /// Puts a copy right behind the ship, with a new id and a name made from it.
    void cloneShip(int index, int new_id);

    /// Does nothing for an index that is not there.
    void removeShip(int index);
    void swapShips(int i, int j);

    /// The first ship with that id, or null.
    GSimShip* findShipById(int id);
    const GSimShip* findShipById(int id) const;

    // These two give getNumShips when there is no such ship.

    int findIndexById(int id) const;
    int getIndexOfShip(const GSimShip& ship) const;

    bool isShipIdUsed(int id) const;

    /// The lowest one, or 0 when all are taken.
    int findUnusedShipId() const;

    bool hasPlanet() const { return has_planet; }

    /// An internal error unless there is one.
    GSimPlanet& getPlanet();
    const GSimPlanet& getPlanet() const;

    /// Gives the set-up a planet with the defaults, in place of the one that it may have.
    void addPlanet();
    void removePlanet();

    /// GSimObject::randomizeFriendlyCode for every unit, deactivated or not.
    void randomizeFriendlyCodes();

    /// Prepares the units' statistics for a run.
    void resetStatistics();

    /// Whether every ship does.
    bool isMatchingShipList() const;

    /// The players who own a unit.
    PlayerSet getOwners() const;

    /// Raises the signals for what has changed since the last call: the structure, the planet, then each ship.
    void notifyListeners();

    Signal1<int> sig_ship_change; ///< With the ship's index.
    Signal0 sig_planet_change;
    Signal0 sig_structure_change; ///< Units have come, gone or changed places.

private:
    std::vector<GSimShip> ships;
    GSimPlanet planet;
    bool has_planet = false;
    bool structure_changed = false;
};

/// The user's set-up. It outlives a change of game. Runs get a copy.
extern GSimState sim_setup;
