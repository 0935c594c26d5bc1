/*
 * Exercises GPlanet, which gathers a planet's knowledge from this turn's records, starbase data
 * and history, and answers queries with known or unknown values. A test feeds records through
 * addPlanetData, addBaseData or setHistoryData, changes them through setters, and then checks the
 * getters, the dirty flag and the change signal. The fixture supplies a loaded game and captured
 * console output, since hull lists, teams and host rules come from game-wide state. Calls that
 * break a precondition are expected to end the process with the text of the failed check.
 */
#include "game/univ/planet.h"

#include "game/host-version.h"
#include "game/teams.h"
#include "game/univ/ship.h"
#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"

#include <gtest/gtest.h>

namespace {

/// This turn's record of a planet of player 3, with 100 clans, 40 mines and 50 factories.
GPlanetTurnRecord makeRecord(int id)
{
    // Fields left out here, such as the minerals and the base flag, keep the defaults that mean
    // unknown or absent. Tests rely on that, for instance when they expect neutronium to be
    // unknown.
    GPlanetTurnRecord record;
    record.owner = 3;
    record.id = static_cast<int16_t>(id);
    record.colonists = 100;
    record.supplies = 20;
    record.money = 300;
    record.num_mines = 40;
    record.num_factories = 50;
    record.num_defense = 10;
    record.temperature_code = 30;
    return record;
}

// The arrays count from 0 while torpedo types count from 1, so torpedo_storage[2] holds the seven
// torpedoes that getBaseAmmo(3) reports. Tech levels are read by their array index:
// getBaseTechLevel(2) gives 3.
GBaseData makeBase()
{
    GBaseData base;
    base.owner = 3;
    base.defense = 12;
    base.fighters = 30;
    base.tech_levels = {1, 2, 3, 4};
    base.torpedo_storage[2] = 7;
    return base;
}

class Planet : public testing::Test {
protected:
    Planet()
    {
        game.load();
        // Anything that loading the game printed is dropped, because some tests compare the
        // complete list of console lines.
        console.clear();
    }

    /// A playable planet with this turn's data and a starbase.
    void makeOwn()
    {
        planet.setPosition(1500, 1600);
        planet.addPlanetData(makeRecord(7), PlayerSet(3));
        planet.addBaseData(makeBase(), PlayerSet(3));
        planet.setPlayable(true);
    }

    // Members are destroyed in reverse order, so the planet goes before the game, and the console
    // capture outlasts both.
    ConsoleCapture console;
    ScopedGame game;
    GPlanet planet{7};
};

// Without any record the query methods still have to answer: values come back unknown, names as
// "?", and build goals and speeds with their defaults. The signal part shows that a planet that
// was not changed stays silent when asked to notify.
TEST_F(Planet, NewPlanetKnowsNothing)
{
    EXPECT_EQ(planet.getOwner(), 0);
    EXPECT_FALSE(planet.isOwnerKnown());
    EXPECT_FALSE(planet.getColonists().isKnown());
    EXPECT_EQ(planet.getName(), "?");
    EXPECT_EQ(planet.getLongName(), "Planet #7: ?");
    EXPECT_EQ(planet.toString(), "Planet #7: ?");
    EXPECT_EQ(planet.getDataTurn(0), 0);
    EXPECT_FALSE(planet.getNumBuildings(bt_Mines).isKnown());
    EXPECT_FALSE(planet.hasBase());
    EXPECT_FALSE(planet.hasNatives());
    EXPECT_FALSE(planet.isFriendlyCodeKnown());
    EXPECT_EQ(planet.getFriendlyCode(), "");
    EXPECT_FALSE(planet.isCargoKnown(el_Money));
    EXPECT_FALSE(planet.isPlayable() || planet.isMarked() || planet.isDirty());
    EXPECT_EQ(planet.getBuildGoal(bt_BaseDefense), 20);
    EXPECT_EQ(planet.getBuildSpeed(bt_Factories), 10);
    EXPECT_EQ(GPlanet::getBuildingName(bt_Defense), "Defense Posts");

    int raised = 0;
    planet.sig_change.add([&](int) { ++raised; });
    planet.notifyIfDirty();
    EXPECT_EQ(raised, 0);
}

TEST_F(Planet, SettersMarkDirtyAndNotifyOnce)
{
    int raised_id = 0;
    int raised = 0;
    planet.sig_change.add([&](int id) {
        raised_id = id;
        ++raised;
    });
    // Two changes before one notifyIfDirty make a single signal that carries the planet's id. The
    // first notification clears the dirty flag, so the second call raises nothing.
    planet.setColonists(50);
    planet.setNatives(20);
    planet.notifyIfDirty();
    planet.notifyIfDirty();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raised_id, 7);

    // The same value again changes nothing, and an unknown one is stored as such.
    planet.setColonists(50);
    EXPECT_FALSE(planet.isDirty());
    // An empty value is a real change from 50, so it marks the planet dirty. The record stores it
    // as -1, which the getter turns back into unknown.
    planet.setColonists({});
    EXPECT_TRUE(planet.isDirty());
    EXPECT_EQ(planet.getDataOrDefault().colonists, -1);
    EXPECT_FALSE(planet.getColonists().isKnown());

    planet.setBuildGoal(bt_Mines, 1000);
    planet.notifyIfDirty();
    planet.setBuildGoal(bt_Mines, 1000);
    EXPECT_FALSE(planet.isDirty());
}

// The code is 100 minus the temperature: the record's 30 reads as 70, and setting 40 stores 60. An
// unknown temperature must not go through this subtraction as if it were a number.
TEST_F(Planet, TemperatureIsStoredAsItsDistanceFromTheTop)
{
    planet.addPlanetData(makeRecord(7), PlayerSet(3));
    EXPECT_EQ(planet.getTemperature().get(), 70);
    planet.setTemperature(40);
    EXPECT_EQ(planet.getDataOrDefault().temperature_code, 60);
    planet.setTemperature({});
    EXPECT_FALSE(planet.getTemperature().isKnown());
}

// A history record has no field of its own for the industry level, so a level is kept in
// num_factories as 30000 plus the level. Here 30003 means level 3 with an unknown number of
// factories, and writing the history must give back the same 30003, or the level would be lost on
// the next load.
TEST_F(Planet, HistoryKeepsAnIndustryLevelInTheFactories)
{
    GPlanetHistoryRecord record;
    record.owner = 4;
    record.num_mines = UNKNOWN_BUILDINGS;
    record.num_factories = 30000 + 3;
    record.colonist_turn = 12;
    record.has_natives = true;
    planet.setHistoryData(record);
    EXPECT_FALSE(planet.getNumBuildings(bt_Factories).isKnown());
    EXPECT_EQ(planet.getIndustryLevel().get(), 3);
    EXPECT_EQ(planet.getDataTurn(GPlanet::dg_Colonists), 12);
    EXPECT_TRUE(planet.hasNatives());

    GPlanetHistoryRecord out;
    planet.getHistoryData(out);
    EXPECT_EQ(out.num_factories, 30000 + 3);
    EXPECT_EQ(out.owner, 4);

    // Unknown factories lie in the same range, but are no industry level.
    record.num_factories = UNKNOWN_BUILDINGS;
    planet.setHistoryData(record);
    EXPECT_FALSE(planet.getIndustryLevel().isKnown());
    planet.getHistoryData(out);
    EXPECT_EQ(out.num_factories, UNKNOWN_BUILDINGS);
}

TEST_F(Planet, HistoryAndReportsGiveWayToThisTurnsData)
{
    makeOwn();
    GPlanetHistoryRecord record;
    record.colonists = 5;
    planet.setHistoryData(record);
    // The 40 mines and 50 factories of this turn's record stand firm against both older history
    // and a reported level, although the level-setting test shows that reports can erase counts on
    // a planet without such data.
    planet.setIndustryLevel(0);
    EXPECT_EQ(planet.getColonists().get(), 100);
    EXPECT_EQ(planet.getNumBuildings(bt_Mines).get(), 40);

    GPlanetHistoryRecord out;
    planet.getHistoryData(out);
    // The starbase came in through addBaseData, not through a flag in the planet record, yet the
    // history written out has to mention it.
    EXPECT_EQ(out.base_flag, 1);
}

// Without the Dravn rule the table knows two results: 99 buildings give level 1 and 100 give level
// 4. With it the levels are finer, from 0 at 29 buildings through 3 at 95 to 4 at 200. The rule is
// taken from the global host_version, which is why it is set before each call.
TEST_F(Planet, IndustryLevelUnderBothRules)
{
    const struct {
        bool dravn;
        int buildings;
        int level;
    } cases[] = {
        {false, 99, 1}, {false, 100, 4}, {false, 0, 1}, {true, 95, 3}, {true, 200, 4}, {true, 29, 0},
    };
    for (const auto& c : cases) {
        host_version.kind = c.dravn ? hk_Dravn : hk_None;
        EXPECT_EQ(GPlanet::computeIndustryLevel(c.buildings), c.level) << c.buildings << (c.dravn ? " Dravn" : "");
    }
}

TEST_F(Planet, IndustryLevelForgetsBuildingsThatContradictIt)
{
    // 150 mines are too many for level 1, so the newer report wins and the count is forgotten. The
    // level itself must survive that.
    planet.setNumBuildings(bt_Mines, 150);
    planet.setIndustryLevel(1);
    EXPECT_FALSE(planet.getNumBuildings(bt_Mines).isKnown());
    EXPECT_FALSE(planet.getNumBuildings(bt_Factories).isKnown());
    EXPECT_EQ(planet.getIndustryLevel().get(), 1);

    // Known mines and factories that agree stay.
    planet.setNumBuildings(bt_Mines, 30);
    planet.setNumBuildings(bt_Factories, 20);
    planet.setIndustryLevel(1);
    EXPECT_EQ(planet.getNumBuildings(bt_Mines).get(), 30);
    // 30 mines and 20 factories make 50 buildings, which fit level 1 but not level 4, so this
    // report drops them.
    planet.setIndustryLevel(4);
    EXPECT_FALSE(planet.getNumBuildings(bt_Mines).isKnown());
}

TEST_F(Planet, CombineDecidesVisibilityAndRepairs)
{
    // An x of 0 lies outside the valid map. With nothing else known, combine hides the planet
    // without a word; once a planet record exists, the host's data outweighs the range check and
    // leaves a warning.
    planet.setPosition(0, 500);
    planet.combine();
    EXPECT_FALSE(planet.isVisible());
    EXPECT_TRUE(console.empty());

    planet.addPlanetData(makeRecord(7), PlayerSet(3));
    planet.combine();
    EXPECT_TRUE(planet.isVisible());
    EXPECT_EQ(console.getLines(lvl_Warning),
              ConsoleCapture::Lines{"Planet #7 exists for Host, but is outside valid range"});

    GPlanet gone(8);
    gone.setPosition(1200, 1200);
    gone.setNonexistent(true);
    gone.addPlanetData(makeRecord(8), PlayerSet(3));
    console.clear();
    gone.combine();
    EXPECT_TRUE(console.contains("Planet #8 has data although it is reported as non-existant -- host confused?"));

    GPlanet lonely(9);
    lonely.setPosition(1200, 1200);
    // A starbase record without a planet record cannot stand alone. Combine removes the base
    // together with its sources, but the planet stays visible because its position is valid.
    lonely.addBaseData(makeBase(), PlayerSet(3));
    console.clear();
    lonely.combine();
    EXPECT_TRUE(lonely.isVisible());
    EXPECT_FALSE(lonely.hasBaseRecord());
    EXPECT_TRUE(lonely.getBaseSources().empty());
    EXPECT_EQ(console.getLines(), ConsoleCapture::Lines{"Starbase #9 does not have a planet -- deleting it"});
}

// A second report of the same starbase adds its player to the sources and leaves the contents
// alone: defense stays 12 and does not become 99.
TEST_F(Planet, FirstStarbaseRecordStays)
{
    GBaseData other = makeBase();
    other.defense = 99;
    planet.addBaseData(makeBase(), PlayerSet(3));
    planet.addBaseData(other, PlayerSet(5));
    EXPECT_EQ(planet.getBaseSources(), PlayerSet(3) + 5);
    GBaseData out;
    planet.getBaseData(out);
    EXPECT_EQ(out.defense, 12);
}

TEST_F(Planet, ShipsInOrbitAreFlaggedByRelation)
{
    // Player 1 looks on and player 2 joins that team, so owners 1, 2 and 4 stand for own, allied
    // and other ships. Owner 40 matches no team and has to end up among the others.
    setViewpointPlayer(1, 1);
    setPlayerTeam(2, getPlayerTeam(1));
    const struct {
        int owner;
        bool with_data;
        uint32_t flags;
    } cases[] = {
        {1, false, GPlanet::pf_OwnShips},          {2, true, GPlanet::pf_KnownTeamShips},
        {2, false, GPlanet::pf_UnknownTeamShips},  {4, true, GPlanet::pf_KnownOtherShips},
        {4, false, GPlanet::pf_UnknownOtherShips}, {40, false, GPlanet::pf_UnknownOtherShips},
    };
    for (const auto& c : cases) {
        GShip ship(5);
        ship.setPositionInfo(1500, 1600, static_cast<int16_t>(c.owner), 100);
        // Target data is what turns an unknown ship into a known one. The own ship is flagged as
        // own even without it.
        if (c.with_data) {
            GShipTarget target;
            target.owner = static_cast<int16_t>(c.owner);
            ship.addTargetData(target, PlayerSet(c.owner));
        }
        // One planet serves all cases, so the flags of the previous ship are cleared before the
        // exact comparison.
        planet.clearShipFlags();
        planet.addShipFlags(ship);
        EXPECT_EQ(planet.getShipFlags(), c.flags) << c.owner << " " << c.with_data;
    }
}

// getCargo and the typed getters subtract reservations, while getRawCargo shows the record: 100
// colonists with 30 reserved read as 70 and 100. In getBaseAmmo, 11 means fighters, so 30 less 5
// gives 25, and lower numbers are torpedo types.
TEST_F(Planet, CargoLeavesOutWhatIsReserved)
{
    makeOwn();
    planet.getReservation().acquire();
    planet.getReservation().add(el_Colonists, 30);
    planet.getReservation().add(el_Fighters, 5);
    EXPECT_EQ(planet.getCargo(el_Colonists), 70);
    EXPECT_EQ(planet.getColonists().get(), 70);
    EXPECT_EQ(planet.getRawCargo(el_Colonists), 100);
    EXPECT_EQ(planet.getBaseAmmo(11), 25);
    EXPECT_EQ(planet.getBaseAmmo(3), 7);
    EXPECT_EQ(planet.getRawCargo(getTorpedoElement(3)), 7);
    EXPECT_TRUE(planet.isCargoKnown(el_Fighters));
    EXPECT_FALSE(planet.isCargoKnown(el_Neutronium));
    planet.getReservation().release();

    // The neutronium is unknown, and a change by zero must neither turn it into a number nor mark
    // the planet dirty.
    planet.changeCargo(el_Neutronium, 0);
    EXPECT_FALSE(planet.isDirty());
    planet.changeCargo(getTorpedoElement(3), 2);
    planet.changeCargo(el_Money, -100);
    EXPECT_EQ(planet.getBaseAmmo(3), 9);
    EXPECT_EQ(planet.getMoney(), 200);
    EXPECT_TRUE(planet.isDirty());
}

TEST_F(Planet, StarbaseOrders)
{
    makeOwn();
    EXPECT_TRUE(planet.hasBase());
    EXPECT_EQ(planet.getNumBuildings(bt_BaseDefense).get(), 12);
    EXPECT_EQ(planet.getBaseTechLevel(2), 3);

    // Player 3 builds hull 4 in slot 2.
    planet.setBuildOrder({4, 5, 6, 2, 3, 1, 9});
    EXPECT_EQ(planet.getBuildSlot(), 2);
    EXPECT_EQ(planet.getBuildHull(), 4);
    EXPECT_EQ(planet.getBuildOrder(), (GBuildOrder{4, 5, 6, 2, 3, 1, 9}));
    planet.setBuildOrder({});
    EXPECT_EQ(planet.getBuildOrder(), GBuildOrder());

    planet.setShipyardOrder(1, 44);
    planet.notifyIfDirty();
    // Repeating the shipyard order, the mission and a tech level that is already 3 leaves the
    // planet clean. Levels 10 and 1, set next, are the two ends of the permitted range.
    planet.setShipyardOrder(1, 44);
    planet.setBaseMission(0);
    planet.setBaseTechLevel(2, 3);
    EXPECT_FALSE(planet.isDirty());
    planet.setBaseTechLevel(0, 10);
    planet.setBaseTechLevel(1, 1);
    EXPECT_EQ(planet.getBaseTechLevel(0), 10);
    planet.setHullStorage(20, 3);
    EXPECT_EQ(planet.getHullStorage(20), 3);
    // Each death check runs its statement in a child process, so the failed call leaves this
    // planet as it was.
    EXPECT_DEATH(planet.setBaseTechLevel(0, 11), "value > 0 && value <= 10");
    EXPECT_DEATH(planet.setEngineStorage(10, 1), "slot > 0 && slot <= NUM_ENGINES");
}

// getBuildHull answers 0 when the stored slot cannot be translated, either because slot 25 is
// beyond the hull list or because owner 0 has no list to look in. Callers therefore have to treat
// 0 as no hull.
TEST_F(Planet, BuildHullOfABrokenOrderIsNone)
{
    GBaseData base = makeBase();
    base.build_order.hull = 25;
    planet.addBaseData(base, PlayerSet(3));
    EXPECT_EQ(planet.getBuildHull(), 0);

    GPlanet foreign(8);
    base.owner = 0;
    base.build_order.hull = 1;
    foreign.addBaseData(base, PlayerSet(3));
    EXPECT_EQ(foreign.getBuildHull(), 0);
}

// The flag in the planet record is enough for hasBase, but tells nothing of the contents. Fighters
// are then unknown with a raw amount of 0, and base defense has a limit of 0 until a base record
// raises it to 200. The mine limit of 228 belongs to the 1000 clans set here.
TEST_F(Planet, ForeignStarbaseIsKnownFromTheFlagAlone)
{
    GPlanetTurnRecord record = makeRecord(7);
    record.base_flag = 1;
    record.colonists = 1000;
    planet.addPlanetData(record, PlayerSet(3));
    EXPECT_TRUE(planet.hasBase());
    EXPECT_FALSE(planet.isCargoKnown(el_Fighters));
    EXPECT_EQ(planet.getRawCargo(el_Fighters), 0);
    EXPECT_EQ(planet.getNumBuildings(bt_BaseDefense).get(), 0);
    EXPECT_EQ(planet.getMaxBuildings(bt_BaseDefense).get(), 0);
    EXPECT_EQ(planet.getMaxBuildings(bt_Mines).get(), 228);

    planet.addBaseData(makeBase(), PlayerSet(3));
    EXPECT_EQ(planet.getMaxBuildings(bt_BaseDefense).get(), 200);
}

TEST_F(Planet, CopyHasTheRecordsButNoReservations)
{
    makeOwn();
    planet.setMarked(true);
    planet.getReservation().acquire();
    planet.getReservation().add(el_Supplies, 5);
    // The copy is taken while 5 of 20 supplies are reserved. It reads 20, since the reservation
    // belongs to whoever acquired it on the original, which still reads 15.
    const GPlanet copy(planet);
    EXPECT_TRUE(copy.isDirty());
    EXPECT_TRUE(copy.isPlayable() && copy.isMarked());
    EXPECT_EQ(copy.getSupplies(), 20);
    EXPECT_EQ(planet.getSupplies(), 15);
    EXPECT_EQ(copy.getBaseTechLevel(3), 4);
    planet.getReservation().release();
}

// Unlike getColonists, these methods have no way to say unknown, so they insist on a planet or
// base record, which this new planet lacks. The expected texts are regular expressions: the plus
// sign needs its backslashes, and the bare parentheses form an empty group that matches nothing.
TEST_F(Planet, MisuseIsAnInternalError)
{
    GPlanetHistoryRecord history;
    EXPECT_DEATH(planet.getMoney(), "planet_info");
    EXPECT_DEATH(planet.getBaseDamage(), "base_info");
    EXPECT_DEATH(planet.setBuildBase(true), "hasPlanetData()");
    EXPECT_DEATH(planet.getHistoryData(history), "planet_info");
    EXPECT_DEATH(planet.setNumBuildings(bt_BaseDefense, 3), "base_info");
    EXPECT_DEATH(planet.getRawCargo(el_COUNT), "type >= el_Torps && type < el_Torps \\+ NUM_TORPS");
    EXPECT_DEATH(planet.setOreDensity(el_Tritanium, {}), "isKnown()");
}

} // namespace
