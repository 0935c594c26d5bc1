#pragma once

#include "game/player-set.h"
#include "game/univ/drawing.h"
#include "game/univ/minefield.h"
#include "game/univ/point.h"
#include "game/univ/position-record.h"
#include "game/univ/timestamp.h"
#include "game/univ/ufo.h"
#include "tolvek/signal.h"

#include <array>
#include <memory>

class GIonStorm;
class GPlanet;
class GShip;
struct GMessageInformation;

/// Flags of GUniverse::getLocationName; the first two also serve getPlanetName.
enum GLocationNameFlag : int {
    ln_Orbit = 1,        ///< "Orbit of ..." for a planet.
    ln_Long = 2,         ///< "Planet #" and "Deep Space".
    ln_Ships = 4,        ///< Name a ship where there is no planet.
    ln_GravityWells = 8, ///< "near ..." a planet whose gravity well holds the point.
    ln_NoDeepSpace = 16, ///< Nothing for a point where there is none of these.
};

/// One game turn as the player sees it. Its owner never copies it.
///
/// A loader calls createObjects, fills the objects, sets the turn and its timestamp, and calls postprocess; message
/// information may follow. notifyListeners tells the objects' listeners of all changes at once.
class GUniverse {
public:
    static constexpr int NUM_PLANETS = 500;
    static constexpr int NUM_SHIPS = 999;
    static constexpr int NUM_STORMS = 50;

    GUniverse();
    GUniverse(const GUniverse&) = delete;
    GUniverse& operator=(const GUniverse&) = delete;
    ~GUniverse();

    /// Makes every planet, ship and storm anew, and empties the minefields.
    void createObjects();

    /// Deletes every planet, ship and storm, and empties the minefields. Ufos and drawings stay.
    void clearObjects();

    // Null before createObjects. Any other id is an internal error.
    GPlanet* getPlanet(int id);
    const GPlanet* getPlanet(int id) const;
    GShip* getShip(int id);
    const GShip* getShip(int id) const;
    GIonStorm* getIonStorm(int sid);
    const GIonStorm* getIonStorm(int sid) const;

    static bool isValidPlanetId(int id) { return id > 0 && id <= NUM_PLANETS; }
    static bool isValidShipId(int id) { return id > 0 && id <= NUM_SHIPS; }
    static bool isValidStormId(int id) { return id > 0 && id <= NUM_STORMS; }

    GDrawingContainer& getDrawings() { return drawings; }
    GPositionRecordList& getPositionRecords() { return position_records; }
    GUfoContainer& getUfos() { return ufos; }
    GMinefieldContainer& getMinefields() { return minefields; }

    PlayerSet getPlayingPlayers() const { return playing_players; }
    PlayerSet getAvailablePlayers() const { return available_players; }

    int getTurnNumber() const { return turn_number; }
    void setTurnNumber(int turn) { turn_number = turn; }
    const GTimestamp& getTimestamp() const { return timestamp; }
    void setTimestamp(const GTimestamp& new_timestamp) { timestamp = new_timestamp; }

    /// Makes the next notifyListeners raise sig_universe_change.
    void markChanged() { is_changed = true; }

    // Finding what is at a point. Points off a wrapping map count as their image on it.

    /// The planet at the point, else with `gravity` the one whose gravity well holds it, else 0.
    int findPlanetAt(GPoint pt, bool gravity) const;
    int findExactPlanetAt(GPoint pt) const;
    int findGravityPlanet(GPoint pt) const;

    /// The lowest id of a visible ship at the point, or 0.
    int findShipAt(GPoint pt) const;
    int countPlayableShipsAt(GPoint pt) const;

    /// Whether a playable ship tows it.
    bool isTowed(int ship_id) const;

    /// Of GLocationNameFlag, ln_Orbit and ln_Long.
    simple_string getPlanetName(int planet_id, int flags) const;

    /// Of GLocationNameFlag.
    simple_string getLocationName(GPoint pt, int flags) const;

    // Turn processing

    /// Checks and completes a loaded turn; contradictions are repaired with a console warning.
    void postprocess(PlayerSet playing, PlayerSet available);

    /// Tells each planet which ships orbit it.
    void computePlanetShipFlags();

    /// Merges one block of a message's information. A minefield report after postprocess is brought to the turn.
    void addMessageInformation(const GMessageInformation& info);

    /// Raises sig_pre_change, notifies every changed object, and raises sig_universe_change when any had changed.
    void notifyListeners();

    Signal0 sig_pre_change;
    Signal0 sig_universe_change;

private:
    void addMinefieldInformation(const GMessageInformation& info);
    static void addConfigurationInformation(const GMessageInformation& info);

    PlayerSet playing_players;
    PlayerSet available_players;
    std::array<std::unique_ptr<GPlanet>, NUM_PLANETS> planets;
    std::array<std::unique_ptr<GShip>, NUM_SHIPS> ships;
    std::array<std::unique_ptr<GIonStorm>, NUM_STORMS> ion_storms;
    GDrawingContainer drawings;
    GPositionRecordList position_records;
    GUfoContainer ufos;
    GMinefieldContainer minefields;
    bool is_changed = false;
    bool is_postprocessed = false;
    int turn_number = 0;
    GTimestamp timestamp;
};
