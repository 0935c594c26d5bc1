#pragma once

#include "game/player-set.h"
#include "game/univ/cargo-reservation.h"
#include "game/univ/maybe-types.h"
#include "game/univ/object.h"
#include "game/univ/ship-data.h"
#include "game/univ/unit-scores.h"

#include <memory>
#include <vector>

class GHull;
class GUniverse;
class GHullFunctionList;

/// The best data that there is of a ship.
enum GShipKind : uint8_t {
    NoShip = 0,
    CurrentShip = 1,     ///< A full record of this turn.
    CurrentTarget = 2,   ///< A scan of this turn.
    CurrentPosition = 3, ///< This turn's position, owner and mass.
    HistoryShip = 5,     ///< A record of an earlier turn.
};

/// What the chart knows of a ship.
struct GShipMapInfo {
    int id = 0;
    int x = 0;
    int y = 0;
    int owner = 0;
    int mass = 0;         ///< As it came with a bare position.
    int orbit_planet = 0; ///< 0 in deep space.
    int real_owner = 0;   ///< Below 1 when it is the owner.
    GShipKind kind = NoShip;
};

/// A ship, as far as the player knows it.
///
/// A loader adds what it has, in any order, and then calls `combine`, which decides the kind; none of that marks the
/// ship dirty.
class GShip final : public GMapObject {
public:
    explicit GShip(int id);

    simple_string getName() const override;
    simple_string getLongName() const override;
    int getId() const override { return map_info.id; }
    int getOwner() const override { return map_info.owner; }
    bool isVisible() const override { return map_info.owner != 0 && map_info.kind != HistoryShip; }
    GPoint getPosition() const override { return {map_info.x, map_info.y}; }

    // Loading. The sources are the players whose turn data delivered a record.

    void addShipData(const GShipData& data, PlayerSet sources);

    /// Of several scans the first stays, unless it has the default name and a later one a better.
    void addTargetData(const GShipTarget& target, PlayerSet sources);

    void setPositionInfo(int16_t x, int16_t y, int16_t owner, int16_t mass);

    /// Ignored once there is a full record of this turn.
    void setHistoryData(const GShipHistoryRecord& record);

    /// Ends the loading: decides the kind, and repairs contradictions with a console warning.
    void combine();

    /// Runs once the whole turn has been combined and the playable ships are known: finds the planet that the ship
    /// orbits, and records this turn in the track. An own ship that is not seen is dropped with a console warning.
    void internalCheck(GUniverse& universe);

    // Records

    GShipKind getKind() const { return map_info.kind; }

    /// Whether the kind is CurrentShip.
    bool hasShipData() const { return map_info.kind == CurrentShip; }

    /// Whether there is a ship record, however old or incomplete.
    bool hasShipRecord() const { return ship_info != nullptr; }

    /// The scan, or null.
    const GShipTarget* getTargetData() const { return target_data.get(); }

    PlayerSet getShipSources() const { return ship_sources; }
    PlayerSet getTargetSources() const { return target_sources; }

    /// Whether that player, or anybody for 0, has delivered a full record or a scan.
    bool hasDataFrom(int player) const;

    /// The ship record, which is created all unknown when there is none. That turns NoShip into HistoryShip.
    GShipInfo& makeShipInfo();

    /// The ship record, or one in which even the id is unknown.
    const GShipData& getDataOrDefault() const;

    /// There must be a ship record.
    void getShipData(GShipData& out) const;
    void getHistoryData(GShipHistoryRecord& out) const;

    /// One of the record's two turn numbers, 0 or 1; 0 without a record.
    int getDataTurn(int which) const;

    /// Two flags, 0 and 1, for the caller's own use.
    bool getMark(int i) const;
    void setMark(int i, bool value);

    GUnitScoreList& getUnitScores() { return unit_scores; }
    const GUnitScoreList& getUnitScores() const { return unit_scores; }

    // Identity and equipment. The setters create the record, and mark the ship dirty even if nothing changes.

    void setName(const simple_string& name);
    bool isFriendlyCodeKnown() const;
    simple_string getFriendlyCode() const;
    void setFriendlyCode(const simple_string& code);

    /// 0 when unknown.
    int getHullType() const;

    /// The hull must be known and in the ship list. Use `findHull(getHullType())` where that is in doubt.
    const GHull& getHull() const;

    MaybeShort getEngineType() const { return getDataOrDefault().engine_type; }
    void setEngineType(MaybeShort type) { store(makeShipInfo().data.engine_type, type.getRaw()); }
    MaybeShort getBeamType() const { return getDataOrDefault().beam_type; }
    void setBeamType(MaybeShort type) { store(makeShipInfo().data.beam_type, type.getRaw()); }
    MaybeShort getNumBeams() const { return getDataOrDefault().num_beams; }
    void setNumBeams(MaybeShort count) { store(makeShipInfo().data.num_beams, count.getRaw()); }
    MaybeShort getNumBays() const { return getDataOrDefault().num_bays; }
    void setNumBays(MaybeShort count) { store(makeShipInfo().data.num_bays, count.getRaw()); }
    MaybeShort getTorpedoType() const { return getDataOrDefault().torpedo_type; }
    void setTorpedoType(MaybeShort type) { store(makeShipInfo().data.torpedo_type, type.getRaw()); }
    MaybeShort getNumLaunchers() const { return getDataOrDefault().num_launchers; }
    void setNumLaunchers(MaybeShort count) { store(makeShipInfo().data.num_launchers, count.getRaw()); }
    MaybeShort getDamage() const { return getDataOrDefault().damage; }
    void setDamage(MaybeShort damage) { store(makeShipInfo().data.damage, damage.getRaw()); }
    MaybeShort getCrew() const { return getDataOrDefault().crew; }
    void setCrew(MaybeShort crew) { store(makeShipInfo().data.crew, crew.getRaw()); }

    // Orders. The setters do nothing without a record, and mark the ship dirty only if something changes.

    /// Known only of a CurrentShip.
    MaybeShort getMission() const { return getOrder(&GShipData::mission); }
    MaybeShort getTowTarget() const { return getOrder(&GShipData::tow_target); }
    MaybeShort getInterceptTarget() const { return getOrder(&GShipData::intercept_target); }
    void setMission(int mission, int intercept_target, int tow_target);

    MaybeShort getPrimaryEnemy() const { return getDataOrDefault().primary_enemy; }
    void setPrimaryEnemy(int player);

    /// Known only of a CurrentShip or CurrentTarget, and must be known to be set.
    MaybeShort getSpeed() const;
    void setSpeed(int warp);

    /// In degrees, clockwise from the top of the chart. Unknown for a ship that does not move.
    MaybeShort getHeading() const;

    /// Only for a CurrentShip.
    GPoint getWaypoint() const;
    void setWaypoint(int x, int y);
    int getWaypointDX() const;
    int getWaypointDY() const;

    bool isHyperdriving() const;

    /// Whether it is at that object's position, and its friendly code asks to be cloned.
    bool isCloningAt(const GMapObject& other) const;

    /// The id of the planet at its position, or 0.
    int getOrbitPlanet() const { return map_info.orbit_planet; }

    // Cargo

    /// In kilotons; 0 for a ship that is not seen in this turn.
    int getMass() const;

    /// The amount in the record, which is -1 when unknown; 0 without a record.
    int getRawCargo(GElement type) const;

    /// These leave out what is reserved.
    int getCargo(GElement type) const;
    int getColonists() const { return getCargo(el_Colonists); }
    int getSupplies() const { return getCargo(el_Supplies); }
    int getMoney() const { return getCargo(el_Money); }

    /// Fighters or torpedoes. A CurrentShip must know which of them it carries.
    int getAmmo() const;

    /// The room left in the hold of a CurrentShip, which may be negative; 0 for all others. Fuel and money need none.
    int getFreeCargo() const;

    /// Only for a CurrentShip. All kinds of ammunition change the same amount.
    void changeCargo(GElement type, int amount);

    GCargoReservation& getReservation() { return reservation; }
    const GCargoReservation& getReservation() const { return reservation; }

    // Transporters. `which_one` is 1 for the second, and anything else for the first.

    const GShipTransporter& getTransporter(int which_one) const;
    bool isTransporterActive(int which_one) const;

    /// Whether its load, fuel included, fits into the hold of a CurrentShip.
    bool isTransporterCancellable(int which_one) const;

    /// Takes the load back aboard, which must be possible.
    void cancelTransporter(int which_one);

    // Hull functions

    /// The player whose hull functions the ship has. It is the owner, unless it was set to a number from 1 up.
    int getRealOwner() const;
    void setRealOwner(int player) { map_info.real_owner = player; }

    /// Gives this ship alone a function, by the number under which the host knows it.
    void addShipFunction(int16_t host_id) { ship_functions.push_back(host_id); }
    bool hasShipFunctions() const { return !ship_functions.empty(); }

    /// Appends those functions.
    void enumerateShipFunctions(GHullFunctionList& list) const;

    /// Whether it has a basic function at its experience level: by its hull, its real owner's race, or for itself.
    bool hasFunction(int basic_function) const;

    // The track holds the last NUM_SHIP_TRACK_ENTRIES turns and moves only forward. It ignores turns above 32767.

    /// Makes that turn the newest, unless a later one is.
    void advanceTrack(int turn);

    /// Ignores an entry without a position, and one that is too old.
    void addTrackEntry(const GShipTrackEntry& entry, int turn);

    /// Slot 0 is the newest. There must be a ship record.
    void getTrackEntry(int slot, GShipTrackEntry& out) const;

    /// All unknown for a turn outside the track.
    GShipTrackEntry getTrackEntryForTurn(int turn) const;

    /// The newest turn of the track, and the last one before it; 0 without a record.
    int getTrackTurn() const;
    int getTrackStartTurn() const;

    /// Writes the ship's id and the track's turn, and gives the number of entries. Without a record it only gives 0.
    int getTrackHeader(int16_t (&out)[2]) const;

private:
    MaybeShort getOrder(int16_t GShipData::*field) const;
    int getExperienceLevel() const;
    bool isOnTrack(int turn) const;

    void combineShip();
    void combineTarget();
    void combinePosition();
    void setShipDataFromTarget();

    GShipMapInfo map_info;
    std::unique_ptr<GShipInfo> ship_info;
    std::unique_ptr<GShipTarget> target_data;
    PlayerSet ship_sources;
    PlayerSet target_sources;
    std::vector<int16_t> ship_functions;
    GCargoReservation reservation;
    std::array<bool, 2> marks{};
    GUnitScoreList unit_scores;
};
