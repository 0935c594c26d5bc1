/*
 * Checks the getters, orders and derived values of a GShip: names, mass, heading, ammunition,
 * cargo room, transporters, hyperdrive, cloning and hull functions. Tests usually build a record
 * with makeRoost(), change a few fields and pass it to makeCurrent(), which makes the ship one
 * seen this turn; later calls of addShipData() replace the record without another combine().
 * Setters leave a dirty flag behind that notifyIfDirty() resets. Experience levels and hull
 * function definitions live in global tables, and the fixture clears the score definitions when a
 * test ends.
 */
#include "game/univ/ship.h"

#include "game/hull-function-definitions.h"
#include "game/hull-function-list.h"
#include "game/hull.h"
#include "game/ship-list.h"
#include "support/game/scoped-game.h"
#include "support/game/small-ship-list.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

/// A full record of a Roost (mass 100, 60 kt of cargo, 2 bays) with the armament and cargo of the worked example.
GShipData makeRoost(int id)
{
    GShipData data;
    data.id = static_cast<int16_t>(id);
    data.owner = 3;
    data.x = 1200;
    data.y = 1300;
    data.warp = 5;
    data.hull_type = hull_Roost;
    data.engine_type = 9;
    data.num_bays = 2;
    data.ammo = 20;
    data.torpedo_type = 3;
    data.num_launchers = 2;
    data.beam_type = 3;
    data.num_beams = 6;
    data.neutronium = 50;
    data.tritanium = 10;
    data.duranium = 0;
    data.molybdenum = 0;
    data.colonists = 3;
    data.supplies = 7;
    data.money = 1000;
    std::memcpy(data.friendly_code, "abc", 3);
    std::memcpy(data.name, "Kestrel", 7);
    return data;
}

class Ship : public testing::Test {
protected:
    Ship() { game.load(); }
    // setLevel() adds to a table outside the fixture, which would otherwise carry its definition
    // over into the next test.
    ~Ship() override { clearUnitScoreDefinitions(); }

    /// Makes the ship one of the player's, seen this turn.
    void makeCurrent(GShipData data)
    {
        // Place and owner come from the record itself, so combine() finds no contradiction and the
        // kind becomes CurrentShip, which getWaypoint() insists on.
        ship.setPositionInfo(data.x, data.y, data.owner, 0);
        ship.addShipData(data, PlayerSet(data.owner));
        ship.combine();
    }

    void setLevel(int level)
    {
        // The level is an ordinary unit score: add() yields the index under which the ship then
        // stores its value.
        const auto index = ship_score_definitions.add({"Level", EXPERIENCE_LEVEL_SCORE_ID, 0});
        ship.getUnitScores().set(index, static_cast<int16_t>(level), 1);
    }

    ScopedGame game;
    GShip ship{17};
};

TEST_F(Ship, FreshShipKnowsNothing)
{
    EXPECT_EQ(ship.getName(), "<unknown>");
    EXPECT_EQ(ship.getLongName(), "Ship #17");
    EXPECT_FALSE(ship.isVisible());
    EXPECT_FALSE(ship.getEngineType().isKnown());
    EXPECT_EQ(ship.getMass(), 0);
    EXPECT_EQ(ship.getHullType(), 0);
    EXPECT_EQ(ship.getFreeCargo(), 0);
    EXPECT_FALSE(ship.isFriendlyCodeKnown());
    EXPECT_FALSE(ship.getSpeed().isKnown());
    EXPECT_EQ(ship.getRawCargo(el_Money), 0);
    EXPECT_EQ(ship.getTrackTurn(), 0);
    EXPECT_FALSE(ship.hasFunction(hf_Hyperdrive));
    // The hull type is still 0, which is no valid hull number.
    EXPECT_DEATH(ship.getHull(), "n > 0");

    // Orders need a record, equipment creates one.
    ship.setPrimaryEnemy(3);
    EXPECT_FALSE(ship.hasShipRecord());
    EXPECT_FALSE(ship.isDirty());
    ship.setCrew(250);
    EXPECT_EQ(ship.getKind(), HistoryShip);
    EXPECT_EQ(ship.getCrew().get(), 250);
    EXPECT_TRUE(ship.isDirty());
    ship.notifyIfDirty();
    // setCrew() marks the ship dirty even when the value stays the same, while setPrimaryEnemy()
    // does so only on a change. The flag is reset before each step so that each check sees one
    // call only.
    ship.setCrew(250);
    EXPECT_TRUE(ship.isDirty());
    ship.notifyIfDirty();
    ship.setPrimaryEnemy(3);
    EXPECT_TRUE(ship.isDirty());
    ship.notifyIfDirty();
    ship.setPrimaryEnemy(3);
    EXPECT_FALSE(ship.isDirty());
    // With a record the long name gains a colon and the name, which is empty here.
    EXPECT_EQ(ship.getLongName(), "Ship #17: ");
}

TEST_F(Ship, MassOfTheRecord)
{
    makeCurrent(makeRoost(17));
    // Hull 100, 20 fighters, 50 + 10 minerals, 3 colonists, 7 supplies, two launchers of 4 kt and
    // six beams of 3 kt make 216. The 1000 of money weighs nothing.
    EXPECT_EQ(ship.getMass(), 100 + 20 + 50 + 10 + 3 + 7 + 2 * 4 + 6 * 3);

    GShipData bare = makeRoost(17);
    bare.num_launchers = 0;
    bare.torpedo_type = 0;
    bare.num_beams = 0;
    bare.beam_type = 0;
    EXPECT_EQ(computeShipMass(bare), 100 + 20 + 50 + 10 + 3 + 7);

    // What the ship list lacks weighs nothing.
    bare.hull_type = 99;
    bare.num_beams = 2;
    bare.beam_type = 40;
    EXPECT_EQ(computeShipMass(bare), 20 + 50 + 10 + 3 + 7);
}

TEST_F(Ship, DefaultNames)
{
    const struct {
        const char* name;
        // Trailing blanks are tolerated, but case, leading zeros and extra characters make it a
        // name of its own.
        bool is_default;
    } cases[] = {{"Ship 12", true}, {"Ship 12   ", true}, {"ship 12", false}, {"Ship 012", false}, {"Ship 12x", false}};
    for (const auto& c : cases) {
        char field[SHIP_NAME_LENGTH] = {};
        std::memcpy(field, c.name, std::strlen(c.name));
        EXPECT_EQ(isDefaultShipName(field, 12), c.is_default) << c.name;
    }
}

TEST_F(Ship, HeadingFollowsTheWaypoint)
{
    makeCurrent(makeRoost(17));
    const struct {
        int dx, dy, heading;
    } cases[] = {{0, 0, -1}, {10, 0, 90}, {-10, -10, 225}, {0, -1, 180}, {0, 5, 0}, {-5, 0, 270}, {1, 1, 45}};
    for (const auto& c : cases) {
        // setWaypoint() takes map coordinates, so each offset is added to the ship's place at
        // (1200, 1300); getWaypointDX() gives the offset back.
        ship.setWaypoint(1200 + c.dx, 1300 + c.dy);
        EXPECT_EQ(ship.getWaypointDX(), c.dx);
        EXPECT_EQ(ship.getHeading().getRaw(), c.heading) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(ship.getWaypoint(), (GPoint{1201, 1301}));
}

TEST_F(Ship, AmmunitionLeavesOutItsReservation)
{
    GShipData data = makeRoost(17);
    data.ammo = 30;
    makeCurrent(data);
    ship.getReservation().acquire();
    ship.getReservation().add(el_Fighters, 5);
    ship.getReservation().add(getTorpedoElement(3), 2);
    // With bays the ammunition is fighters, so only their reservation counts: 30 - 5 = 25. The raw
    // cargo ignores reservations.
    EXPECT_EQ(ship.getAmmo(), 25);
    EXPECT_EQ(ship.getRawCargo(el_Fighters), 30);

    // Without bays the same 30 are torpedoes of type 3, and their reservation applies: 30 - 2 =
    // 28.
    data.num_bays = 0;
    ship.addShipData(data, PlayerSet(3));
    EXPECT_EQ(ship.getAmmo(), 28);
    EXPECT_EQ(ship.getRawCargo(getTorpedoElement(3)), 30);
    EXPECT_EQ(ship.getRawCargo(getTorpedoElement(4)), 0);

    data.torpedo_type = 0;
    ship.addShipData(data, PlayerSet(3));
    EXPECT_EQ(ship.getAmmo(), 30);

    // A torpedo type beyond the ship list's has no reservation to subtract.
    data.torpedo_type = 40;
    ship.addShipData(data, PlayerSet(3));
    EXPECT_EQ(ship.getAmmo(), 30);
    ship.getReservation().release();

    // An unknown number of bays leaves open whether the ammunition is fighters or torpedoes, so
    // getAmmo() refuses to answer.
    data.num_bays = -1;
    ship.addShipData(data, PlayerSet(3));
    EXPECT_DEATH(ship.getAmmo(), "isKnown()");
}

TEST_F(Ship, FreeCargoAndTransporters)
{
    // The Roost holds 60: 10 tritanium, 20 supplies, 5 colonists and 15 torpedoes leave 10.
    GShipData data = makeRoost(17);
    data.num_bays = 0;
    data.ammo = 15;
    data.supplies = 20;
    data.colonists = 5;
    // Neutronium does not use up cargo room; these 99 would otherwise overfill the hold of 60.
    data.neutronium = 99;
    data.transporters[1].neutronium = 15;
    data.transporters[1].receiver_id = 44;
    makeCurrent(data);
    EXPECT_EQ(ship.getFreeCargo(), 10);
    EXPECT_TRUE(ship.isTransporterActive(1));
    EXPECT_FALSE(ship.isTransporterActive(0));
    // Cancelling would bring back 15 but only 10 are free. An empty transporter has nothing to
    // bring back and can be cancelled at once.
    EXPECT_FALSE(ship.isTransporterCancellable(1));
    EXPECT_TRUE(ship.isTransporterCancellable(0));

    // Unloading 5 supplies leaves exactly 15 free, which is enough. The fuel then returns to the
    // ship: 99 + 15 = 114.
    ship.changeCargo(el_Supplies, -5);
    EXPECT_TRUE(ship.isTransporterCancellable(1));
    ship.cancelTransporter(1);
    EXPECT_EQ(ship.getRawCargo(el_Neutronium), 114);
    EXPECT_EQ(ship.getTransporter(1), GShipTransporter());

    // A hull that the ship list lacks has no room at all.
    data.hull_type = 99;
    ship.addShipData(data, PlayerSet(3));
    EXPECT_EQ(ship.getFreeCargo(), -50);
    EXPECT_DEATH(ship.cancelTransporter(1), "isTransporterCancellable\\(which_one\\)");
}

TEST_F(Ship, ChangingCargoNeedsAShipOfThisTurn)
{
    // This creates a record, yet only one of a HistoryShip, so both calls below must still fail
    // their assertions.
    ship.setCrew(1);
    EXPECT_DEATH(ship.changeCargo(el_Money, 5), "hasShipData()");
    EXPECT_DEATH(ship.getWaypoint(), "map_info.kind == CurrentShip");
    makeCurrent(makeRoost(17));
    // The ship has a single ammunition count, so these 4 are added to its 20 although its own
    // torpedo type is 3.
    ship.changeCargo(getTorpedoElement(7), 4);
    EXPECT_EQ(ship.getAmmo(), 24);
    EXPECT_DEATH(ship.getRawCargo(el_COUNT), "type >= el_Torps && type < el_COUNT");

    // A ship without a record carries none of any element, and still knows no others.
    const GShip fresh(18);
    // The range of the element is checked even when there is no record to look into, so a bad
    // element is caught on each ship.
    EXPECT_EQ(fresh.getRawCargo(getTorpedoElement(NUM_TORPS)), 0);
    EXPECT_DEATH(fresh.getRawCargo(el_COUNT), "type >= el_Torps && type < el_COUNT");
}

TEST_F(Ship, HyperdriveNeedsFunctionSpeedAndCode)
{
    GShipData data = makeRoost(17);
    std::memcpy(data.friendly_code, "HYP", 3);
    makeCurrent(data);
    EXPECT_FALSE(ship.isHyperdriving());
    ship.addShipFunction(hf_Hyperdrive);
    EXPECT_TRUE(ship.isHyperdriving());
    ship.setSpeed(0);
    EXPECT_FALSE(ship.isHyperdriving());
    // The speed is restored first so that only the lower-case code can be what stops the
    // hyperdrive.
    ship.setSpeed(9);
    ship.setFriendlyCode("hyp");
    EXPECT_FALSE(ship.isHyperdriving());
    EXPECT_EQ(ship.getFriendlyCode(), "hyp");
}

TEST_F(Ship, FunctionsOfTheShipAloneHoldAtTheirLevels)
{
    constexpr int FUNCTION = 40;
    GHullFunction level_three(FUNCTION, LevelSet(3));
    level_three.setHostId(500);
    // Called for its side effect: it registers the definition, so that addShipFunction(500) below
    // can find function 40 at level 3 by its host id.
    hullfunc_definitions.getFunctionIdFromDefinition(level_three);
    makeCurrent(makeRoost(17));

    ship.addShipFunction(500);
    const struct {
        int level;
        bool has;
    } cases[] = {{0, false}, {3, true}, {4, false}, {-1, false}, {12, false}};
    for (const auto& c : cases) {
        setLevel(c.level);
        EXPECT_EQ(ship.hasFunction(FUNCTION), c.has) << c.level;
    }

    // A function at all levels holds at every level.
    ship.addShipFunction(FUNCTION);
    setLevel(7);
    EXPECT_TRUE(ship.hasFunction(FUNCTION));
    GHullFunctionList list;
    ship.enumerateShipFunctions(list);
    // Both entries stay in the list in the order they were added; the one for all levels does not
    // swallow the narrower one.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getLevels(), LevelSet(3));
    EXPECT_EQ(list[1].getLevels(), ALL_LEVELS);
}

TEST_F(Ship, RealOwnerDecidesRacialFunctions)
{
    makeCurrent(makeRoost(17));
    getHull(hull_Roost).changeFunction(hf_Hyperdrive, PlayerSet(5), {}, true);
    const struct {
        int real_owner;
        int expected;
        bool has;
    } cases[] = {{0, 3, false}, {-1, 3, false}, {5, 5, true}};
    for (const auto& c : cases) {
        ship.setRealOwner(c.real_owner);
        EXPECT_EQ(ship.getRealOwner(), c.expected) << c.real_owner;
        EXPECT_EQ(ship.hasFunction(hf_Hyperdrive), c.has) << c.real_owner;
    }
}

TEST_F(Ship, FunctionsOfTheShipAloneOutliveAnUnknownHull)
{
    GShipData data = makeRoost(17);
    data.hull_type = 99;
    makeCurrent(data);
    EXPECT_FALSE(ship.hasFunction(hf_Hyperdrive));
    ship.addShipFunction(hf_Hyperdrive);
    EXPECT_TRUE(ship.hasFunction(hf_Hyperdrive));
}

TEST_F(Ship, ClonesAtAnObjectWithTheCode)
{
    GShipData data = makeRoost(17);
    std::memcpy(data.friendly_code, "cln", 3);
    makeCurrent(data);
    // The other object needs no more than a position, and the cloning ship must be at exactly that
    // place.
    GShip other(18);
    other.setPositionInfo(1200, 1300, 3, 0);
    EXPECT_TRUE(ship.isCloningAt(other));
    other.setPositionInfo(1200, 1301, 3, 0);
    EXPECT_FALSE(ship.isCloningAt(other));
    ship.setFriendlyCode("CLN");
    // Back at the same place, so only the upper-case code is left to prevent cloning.
    other.setPositionInfo(1200, 1300, 3, 0);
    EXPECT_FALSE(ship.isCloningAt(other));
}

TEST_F(Ship, OrdersAndMarks)
{
    makeCurrent(makeRoost(17));
    ship.notifyIfDirty();
    ship.setMission(MISSION_TOW, 0, 5);
    EXPECT_EQ(ship.getTowTarget().get(), 5);
    ship.notifyIfDirty();
    // Repeating the same mission and target is no change and leaves the ship clean.
    ship.setMission(MISSION_TOW, 0, 5);
    EXPECT_FALSE(ship.isDirty());
    ship.setMark(1, true);
    EXPECT_TRUE(ship.getMark(1));
    EXPECT_FALSE(ship.getMark(0));
    EXPECT_DEATH(ship.getMark(2), "");
    ship.setName("A very long name for a ship");
    // Names are cut after 20 characters, without a notice.
    EXPECT_EQ(ship.getName(), "A very long name for");
}

} // namespace
