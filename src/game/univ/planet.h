#pragma once

#include "game/player-set.h"
#include "game/univ/cargo-reservation.h"
#include "game/univ/maybe-types.h"
#include "game/univ/object.h"
#include "game/univ/planet-data.h"
#include "game/univ/unit-scores.h"

#include <memory>

class GShip;
class GUniverse;
struct GMessageInformation;

/// What the chart knows of a planet.
struct GPlanetMapInfo {
    int id = 0;
    int x = 0;
    int y = 0;
    bool is_nonexistent = false; ///< The host says that there is no such planet.
    simple_string name = "?";
    uint32_t flags = 0; ///< Of GPlanet::Flag.
    GBuildSettings build_settings;
};

/// A planet and its starbase, as far as the player knows them.
///
/// A loader adds what it has, in any order, and then calls `combine`; none of that marks the planet dirty. A foreign
/// planet is known only from scans and messages, so most values can be unknown.
class GPlanet final : public GMapObject {
public:
    enum Flag : uint32_t {
        pf_Visible = 0x01,

        // Who is in orbit. "Known" ships are those with a record or a scan of this turn.
        pf_OwnShips = 0x02,
        pf_KnownTeamShips = 0x04,
        pf_KnownOtherShips = 0x08,
        pf_UnknownTeamShips = 0x10,
        pf_UnknownOtherShips = 0x20,
        pf_AnyShips = 0x3E,
    };

    /// The groups of values that age together.
    enum DataGroup : int { dg_Minerals, dg_Colonists, dg_Natives, dg_Cash };

    explicit GPlanet(int id);

    /// The copy has no reservations and no listeners, and is dirty.
    GPlanet(const GPlanet& other);

    simple_string getName() const override { return map_info.name; }
    simple_string getLongName() const override;
    int getId() const override { return map_info.id; }
    int getOwner() const override;
    bool isVisible() const override { return (map_info.flags & pf_Visible) != 0; }
    GPoint getPosition() const override { return {map_info.x, map_info.y}; }

    // Loading

    void setPosition(int x, int y);
    void setName(const simple_string& name) { map_info.name = name; }
    void setNonexistent(bool flag) { map_info.is_nonexistent = flag; }
    bool isNonexistent() const { return map_info.is_nonexistent; }
    void setOwner(int owner);

    /// Takes this turn's record, which the turn data of those players delivered.
    void addPlanetData(const GPlanetTurnRecord& data, PlayerSet sources);
    void getPlanetData(GPlanetTurnRecord& out) const { out = getDataOrDefault(); }

    /// Of several starbase records, the first stays.
    void addBaseData(const GBaseData& data, PlayerSet sources);

    /// Ignored by a planet that has data of this turn.
    void setHistoryData(const GPlanetHistoryRecord& record);

    /// There must be a planet record.
    void getHistoryData(GPlanetHistoryRecord& out) const;

    /// Takes from a report what is unknown or not older than the stored values, and marks the planet dirty. Ignored by
    /// a planet that has data of this turn.
    void addMessageInformation(const GMessageInformation& info);

    /// Ends the loading: decides whether the planet is visible, and repairs contradictions with a console warning.
    void combine();

    /// Runs once the whole turn has been combined: dates current data to the turn, and forgets the owner of a planet
    /// that a played player is said to own but did not report.
    void internalCheck(const GUniverse& universe);

    // Records

    /// The planet record, which is created all unknown when there is none.
    GPlanetData& makePlanetInfo();

    /// The planet record, or one in which even the id is unknown.
    const GPlanetData& getDataOrDefault() const;

    /// Whether there is a planet record, however old or incomplete.
    bool hasPlanetRecord() const { return planet_info != nullptr; }
    bool hasBaseRecord() const { return base_info != nullptr; }

    /// Whether a player's turn data has delivered the planet record.
    bool hasPlanetData() const { return planet_sources.nonEmpty(); }
    PlayerSet getPlanetSources() const { return planet_sources; }
    PlayerSet getBaseSources() const { return base_sources; }

    /// The turn of the newest information in a DataGroup; 0 without a record.
    int getDataTurn(int which) const;

    GUnitScoreList& getUnitScores() { return unit_scores; }
    const GUnitScoreList& getUnitScores() const { return unit_scores; }

    // Ships in orbit

    /// The flags within pf_AnyShips.
    uint32_t getShipFlags() const { return map_info.flags & pf_AnyShips; }
    void clearShipFlags() { map_info.flags &= ~pf_AnyShips; }

    /// A ship with an impossible owner counts as another player's.
    void addShipFlags(const GShip& ship);

    // Colony

    bool isOwnerKnown() const { return getDataOrDefault().owner != -1; }

    /// In clans, without the reserved ones.
    MaybeSignedInt getColonists() const;
    void setColonists(MaybeSignedInt clans);
    MaybeShort getColonistTax() const { return getDataOrDefault().colonist_tax; }
    void setColonistTax(MaybeShort tax) { store(makePlanetInfo().colonist_tax, tax.getRaw()); }
    MaybeSignedShort getColonistHappiness() const { return getDataOrDefault().colonist_happiness; }
    void setColonistHappiness(MaybeSignedShort n) { store(makePlanetInfo().colonist_happiness, n.getRaw()); }

    bool isFriendlyCodeKnown() const;
    simple_string getFriendlyCode() const;
    void setFriendlyCode(const simple_string& code);

    // Natives

    /// Whether a report says so, or their race or number shows it.
    bool hasNatives() const;
    void setHasNatives(bool flag) { store(makePlanetInfo().has_natives, flag); }

    /// In clans.
    MaybeInt getNatives() const { return getDataOrDefault().natives; }
    void setNatives(MaybeInt clans) { store(makePlanetInfo().natives, clans.getRaw()); }
    MaybeShort getNativeRace() const { return getDataOrDefault().native_race; }
    void setNativeRace(MaybeShort race) { store(makePlanetInfo().native_race, race.getRaw()); }
    MaybeShort getNativeGovernment() const { return getDataOrDefault().native_government; }
    void setNativeGovernment(MaybeShort level) { store(makePlanetInfo().native_government, level.getRaw()); }
    MaybeShort getNativeTax() const { return getDataOrDefault().native_tax; }
    void setNativeTax(MaybeShort tax) { store(makePlanetInfo().native_tax, tax.getRaw()); }
    MaybeSignedShort getNativeHappiness() const { return getDataOrDefault().native_happiness; }
    void setNativeHappiness(MaybeSignedShort n) { store(makePlanetInfo().native_happiness, n.getRaw()); }

    // Climate and ore. A mineral is one of `el_Neutronium` to `el_Molybdenum`.

    MaybeShort getTemperature() const;
    void setTemperature(MaybeShort temperature);
    MaybeShort getOreDensity(GElement mineral) const;

    /// The density must be known.
    void setOreDensity(GElement mineral, MaybeShort density);

    /// -1 when unknown.
    int getGroundOre(GElement mineral) const;
    void setGroundOre(GElement mineral, int amount);

    // Buildings

    static simple_string getBuildingName(GBuildingType type);

    /// Without a starbase record the starbase's defense is 0, and cannot be set to anything else.
    MaybeShort getNumBuildings(GBuildingType type) const;
    void setNumBuildings(GBuildingType type, MaybeShort count);

    /// How many the colonists can keep up.
    MaybeInt getMaxBuildings(GBuildingType type) const;

    /// The level that a scan shows for so many mines and factories together.
    static int computeIndustryLevel(int buildings);

    /// From the mines and factories when both are known, else as reported.
    MaybeShort getIndustryLevel() const;

    /// Forgets mines and factories that contradict the level. Ignored by a planet that has data of this turn.
    void setIndustryLevel(MaybeShort level);

    /// Setting them all at once is for loaders, and does not mark the planet dirty.
    const GBuildSettings& getBuildSettings() const { return map_info.build_settings; }
    void setBuildSettings(const GBuildSettings& settings) { map_info.build_settings = settings; }
    int getBuildGoal(GBuildingType type) const;
    void setBuildGoal(GBuildingType type, int goal);
    int getBuildSpeed(GBuildingType type) const;
    void setBuildSpeed(GBuildingType type, int speed);

    // Cargo. Fighters and torpedoes are the starbase's.

    bool isCargoKnown(GElement type) const;

    /// The stored amount: -1 when unknown, and 0 for the ammunition of a planet without a starbase record.
    int getRawCargo(GElement type) const;

    /// The same without what is reserved.
    int getCargo(GElement type) const;

    /// There must be a planet record.
    int getMoney() const;
    int getSupplies() const;

    /// Only for a planet with data of this turn; ammunition also needs the starbase record.
    void changeCargo(GElement type, int amount);

    GCargoReservation& getReservation() { return reservation; }
    const GCargoReservation& getReservation() const { return reservation; }

    // Starbase

    /// A playable planet has one if it has the record; any other, if it was reported to.
    bool hasBase() const;

    bool isBuildingBase() const;

    /// Only for a planet with data of this turn.
    void setBuildBase(bool flag);

    /// The torpedoes of type 1..NUM_TORPS or, in the slot after them, the fighters; without what is reserved.
    int getBaseAmmo(int slot) const;

    /// The first visible ship that clones at this planet, where the host allows cloning; else 0.
    int findCloningShip(const GUniverse& universe) const;

    // The rest needs the starbase record. Tech areas count from 0, types and slots from 1.

    void getBaseData(GBaseData& out) const { out = getBase(); }
    int getBaseOwner() const { return getBase().owner; }
    int getBaseDamage() const { return getBase().damage; }
    int getBaseMission() const { return getBase().mission; }
    void setBaseMission(int mission) { storeIfChanged(getBase().mission, mission); }
    int getShipyardAction() const { return getBase().shipyard_action; }
    int getShipyardId() const { return getBase().shipyard_id; }
    void setShipyardOrder(int action, int id);
    int getBaseTechLevel(int area) const;
    void setBaseTechLevel(int area, int value);

    /// The owner's truehull slot of the ship to be built, or 0.
    int getBuildSlot() const { return getBase().build_order.hull; }

    /// The hull in that slot; 0 when there is none.
    int getBuildHull() const;
    GBuildOrder getBuildOrder() const;

    /// The hull must be one that the owner can build, or 0, which clears the order.
    void setBuildOrder(const GBuildOrder& order);

    int getEngineStorage(int slot) const;
    void setEngineStorage(int slot, int count);
    int getHullStorage(int slot) const;
    void setHullStorage(int slot, int count);
    int getBeamStorage(int slot) const;
    void setBeamStorage(int slot, int count);
    int getLauncherStorage(int slot) const;
    void setLauncherStorage(int slot, int count);

private:
    GBaseData& getBase();
    const GBaseData& getBase() const;

    GUnitScoreList unit_scores;
    std::unique_ptr<GPlanetData> planet_info;
    std::unique_ptr<GBaseData> base_info;
    GPlanetMapInfo map_info;
    PlayerSet planet_sources;
    PlayerSet base_sources;
    GCargoReservation reservation;
};
