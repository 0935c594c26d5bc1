/*
 * Takes a universe through a turn and checks what it answers at each stage. The fixture creates
 * the objects, tests feed in planet, ship and message records, and postprocess completes the turn
 * before sets, lookups and names are queried. Changes made on the way are held back until
 * notifyListeners passes them on. Rules such as gravity wells and cloning come from the shared
 * config, which some tests change between two calls of the same lookup.
 */
#include "game/univ/universe.h"

#include "game/config.h"
#include "game/teams.h"
#include "game/univ/ion-storm.h"
#include "game/univ/message-info.h"
#include "game/univ/object-type-observer.h"
#include "game/univ/planet-sets.h"
#include "game/univ/planet.h"
#include "game/univ/ship-sets.h"
#include "game/univ/ship.h"
#include "support/base/console-capture.h"
#include "support/base/internal-error.h"
#include "support/game/scoped-game.h"
#include "support/game/small-ship-list.h"
#include "support/univ/counting-observer.h"
#include "util/packed-string.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int PLAYER = 3;
constexpr int TURN = 10;

GPlanetTurnRecord makePlanetRecord(int id, int owner)
{
    GPlanetTurnRecord record;
    record.owner = static_cast<int16_t>(owner);
    record.id = static_cast<int16_t>(id);
    record.colonists = 100;
    record.supplies = 20;
    record.money = 300;
    record.num_mines = 40;
    record.num_factories = 50;
    record.num_defense = 10;
    return record;
}

GShipData makeShipRecord(int id, int owner, int x, int y, const char* name)
{
    GShipData data;
    data.id = static_cast<int16_t>(id);
    data.owner = static_cast<int16_t>(owner);
    data.x = static_cast<int16_t>(x);
    data.y = static_cast<int16_t>(y);
    data.warp = 4;
    data.hull_type = hull_Picket;
    data.num_beams = 0;
    data.num_launchers = 0;
    data.num_bays = 0;
    data.ammo = 0;
    data.neutronium = data.tritanium = data.duranium = data.molybdenum = data.colonists = data.supplies = 0;
    setFixedString(data.name, name);
    return data;
}

/// The members of a set.
std::vector<int> membersOf(GObjectType& set, GUniverse& universe)
{
    set.setUniverse(&universe);
    std::vector<int> members;
    // Id 0 is no object, so it serves both as the place to start from and as the sign that no
    // further member follows.
    for (int i = set.getNextNoWrap(0, false); i != 0; i = set.getNextNoWrap(i, false)) {
        members.push_back(i);
    }
    return members;
}

class Universe : public testing::Test {
protected:
    Universe()
    {
        game.load();
        setViewpointPlayer(PLAYER, PLAYER);
        universe.createObjects();
        universe.setTurnNumber(TURN);
        console.clear();
    }

    // Dereferences without a check, so the id must be valid and the objects must exist. After
    // clearObjects, ask the universe itself, which answers with null.
    GPlanet& planet(int id) { return *universe.getPlanet(id); }
    GShip& ship(int id) { return *universe.getShip(id); }

    /// Own planet 17 "Alpha" with a starbase and own ship 5 in its orbit; ship 8 of player 4 scanned nearby; ship 9
    /// of player 6 known from an earlier turn; planet 20 "Gamma", seen but not reported; and planet 30, reported by
    /// player 4 off the map.
    void loadTurn()
    {
        planet(17).setPosition(1500, 1500);
        planet(17).setName("Alpha");
        planet(17).addPlanetData(makePlanetRecord(17, PLAYER), PlayerSet(PLAYER));
        GBaseData base;
        base.owner = PLAYER;
        planet(17).addBaseData(base, PlayerSet(PLAYER));
        planet(20).setPosition(2000, 2000);
        planet(20).setName("Gamma");
        planet(30).setPosition(0, 500);
        planet(30).addPlanetData(makePlanetRecord(30, 4), PlayerSet(4));

        // The x of 1490 contradicts the 1500 in the ship's own record. Loading warns about that,
        // and the record wins: the track entry for the turn says 1500.
        ship(5).setPositionInfo(1490, 1500, PLAYER, 70);
        ship(5).addShipData(makeShipRecord(5, PLAYER, 1500, 1500, "Ranger"), PlayerSet(PLAYER));
        GShipTarget target;
        target.id = 8;
        target.owner = 4;
        target.x = 1600;
        target.y = 1600;
        target.warp = 6;
        target.hull_type = hull_Lancer;
        setFixedString(target.name, "Scout");
        ship(8).addTargetData(target, PlayerSet(PLAYER));
        GShipHistoryRecord history;
        history.data = makeShipRecord(9, 6, 1800, 1800, "Old Timer");
        // Turn 7 is before the current turn 10, so ship 9 shows up among the known ships but not
        // among the current ones.
        history.data_turns = {7, 7};
        ship(9).setHistoryData(history);

        // Comes last because it needs the complete turn: ship 5 can be matched to planet 17 only
        // when both have their positions. The second set adds player 4, who reported planet 30.
        universe.postprocess(PlayerSet(PLAYER), PlayerSet(PLAYER) + 4);
    }

    /// A minefield report of the values given by message index.
    void reportMinefield(int id, const std::vector<std::pair<GMessageIntIndex, int>>& numbers)
    {
        // Owns the values for the length of the call, as info.values holds bare pointers to them.
        // Each value has its own allocation, so a growing vector does not move it and the pointers
        // stay good.
        std::vector<std::unique_ptr<GMessageIntValue>> values;
        GMessageInformation info{msg_Minefield, id, {}, TURN};
        for (const auto& [index, value] : numbers) {
            values.push_back(std::make_unique<GMessageIntValue>(index, value));
            info.values.push_back(values.back().get());
        }
        universe.addMessageInformation(info);
    }

    ScopedGame game;
    ConsoleCapture console;
    GUniverse universe;
};

const std::vector<std::pair<GMessageIntIndex, int>> GOOD_MINEFIELD = {
    {mi_X, 1400}, {mi_Y, 1300}, {mi_Owner, 5}, {mi_MineUnits, 900}, {mi_MineType, 0}};

} // namespace

TEST_F(Universe, SortsAWholeTurnIntoItsSets)
{
    loadTurn();
    EXPECT_EQ(console.getLines(lvl_Warning),
              (ConsoleCapture::Lines{"Planet #30 exists for Host, but is outside valid range",
                                     "Ship #5 has inconsistent XY information - correcting."}));

    GPlanetType own_planets;
    GBaseType bases;
    GAnyPlanetType planets;
    GShipType own_ships;
    GAnyShipType ships;
    GHistoryShipType known_ships;
    EXPECT_EQ(membersOf(own_planets, universe), std::vector<int>{17});
    EXPECT_EQ(membersOf(bases, universe), std::vector<int>{17});
    EXPECT_EQ(membersOf(planets, universe), (std::vector<int>{17, 20, 30}));
    EXPECT_EQ(membersOf(own_ships, universe), std::vector<int>{5});
    EXPECT_EQ(membersOf(ships, universe), (std::vector<int>{5, 8}));
    EXPECT_EQ(membersOf(known_ships, universe), (std::vector<int>{5, 8, 9}));

    EXPECT_EQ(ship(5).getOrbitPlanet(), 17);
    EXPECT_EQ(planet(17).getShipFlags(), GPlanet::pf_OwnShips);
    // Postprocessing has already set the flags. Clearing them first shows that
    // computePlanetShipFlags finds them again by itself.
    planet(17).clearShipFlags();
    universe.computePlanetShipFlags();
    EXPECT_EQ(planet(17).getShipFlags(), GPlanet::pf_OwnShips);
    EXPECT_EQ(planet(20).getShipFlags(), 0U);
    EXPECT_EQ(ship(5).getDataTurn(0), TURN);
    EXPECT_EQ(ship(5).getTrackTurn(), TURN);
    EXPECT_EQ(ship(5).getTrackEntryForTurn(TURN).x, 1500);
    EXPECT_EQ(ship(9).getTrackTurn(), 0);
    EXPECT_EQ(planet(17).getDataTurn(GPlanet::dg_Minerals), TURN);
    EXPECT_EQ(planet(17).findCloningShip(universe), 0);

    // The flags choose what may be named. At (1500,1500) ln_Orbit puts "Orbit of" before the name,
    // and ln_Long spells out "Planet". Ship 8 at (1600,1600) is named with ln_Ships, but ship 9 at
    // (1800,1800) is not, being known from an earlier turn. (2002,2000) is 2 away from Gamma, so
    // it is found through ln_GravityWells and becomes "near".
    const struct {
        GPoint point;
        int flags;
        const char* name;
    } places[] = {
        {{1500, 1500}, ln_Orbit | ln_Long, "Orbit of Alpha (Planet #17)"},
        {{1500, 1500}, ln_Orbit, "Orbit of Alpha (#17)"},
        {{1500, 1500}, 0, "Alpha (#17)"},
        {{1600, 1600}, ln_Ships | ln_Long, "Ship #8: Scout"},
        {{1600, 1600}, ln_Long, "Deep Space (1600,1600)"},
        {{1800, 1800}, ln_Ships, "(1800,1800)"},
        {{2002, 2000}, ln_GravityWells | ln_Orbit | ln_Long, "near Gamma (Planet #20)"},
        {{1234, 2345}, 0, "(1234,2345)"},
        {{1234, 2345}, ln_NoDeepSpace | ln_Long, ""},
    };
    for (const auto& place : places) {
        EXPECT_EQ(universe.getLocationName(place.point, place.flags), place.name) << place.name;
    }
}

TEST_F(Universe, SendsTheChangesOfAnObjectInOneNotification)
{
    loadTurn();
    universe.notifyListeners();

    int pre = 0, changed = 0;
    // Both lambdas hold references to locals, so the universe must not notify again once the test
    // body has ended.
    universe.sig_pre_change.add([&] { ++pre; });
    universe.sig_universe_change.add([&] { ++changed; });
    GShipType own_ships;
    own_ships.setUniverse(&universe);
    const CountingObserver observer(own_ships);
    ASSERT_EQ(observer.getCurrentObject(), &ship(5));
    EXPECT_EQ(observer.calls, 1);

    // The setters just mark the ship. Two changes before notifyListeners therefore reach the
    // observer as one call, from 1 to 2, and the ship is no longer dirty afterwards.
    ship(5).setName("Wanderer");
    ship(5).setFriendlyCode("abc");
    EXPECT_EQ(observer.calls, 1);
    universe.notifyListeners();
    EXPECT_EQ(observer.calls, 2);
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(ship(5).isDirty());

    // With nothing changed, sig_pre_change still fires, taking pre to 2, but sig_universe_change
    // stays silent.
    universe.notifyListeners();
    EXPECT_EQ(pre, 2);
    EXPECT_EQ(changed, 1);
    // Marks the universe itself and no ship, so sig_universe_change fires and the observer is left
    // at 2 calls.
    universe.markChanged();
    universe.notifyListeners();
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(observer.calls, 2);
}

TEST_F(Universe, HasNoMembersWithoutObjects)
{
    loadTurn();
    universe.getMinefields().getOrCreate(3, 3);
    universe.clearObjects();
    EXPECT_EQ(universe.getPlanet(17), nullptr);
    EXPECT_TRUE(universe.getMinefields().empty());

    GPlanetType own_planets;
    GBaseType bases;
    GAnyPlanetType planets;
    GShipType own_ships;
    GAnyShipType ships;
    GHistoryShipType known_ships;
    GIonStormType storms;
    // Each set must report no member when the universe has no objects, rather than follow a null
    // pointer.
    for (GObjectType* set : std::initializer_list<GObjectType*>{&own_planets, &bases, &planets, &own_ships, &ships,
                                                                &known_ships, &storms}) {
        EXPECT_TRUE(membersOf(*set, universe).empty());
    }
    EXPECT_EQ(universe.findExactPlanetAt({1500, 1500}), 0);
    universe.notifyListeners();

    universe.createObjects();
    universe.getMinefields().getOrCreate(3, 3);
    universe.createObjects();
    EXPECT_TRUE(universe.getMinefields().empty());
    EXPECT_NE(universe.getShip(999), nullptr);
}

TEST_F(Universe, ChecksIds)
{
    // The cases sit on both sides of each limit: storms run from 1 to 50, planets to 500 and ships
    // to 999. Id 0 is invalid for the three kinds.
    const struct {
        int id;
        bool planet, ship, storm;
    } cases[] = {{0, false, false, false},  {1, true, true, true},      {50, true, true, true},
                 {51, true, true, false},   {500, true, true, false},   {501, false, true, false},
                 {999, false, true, false}, {1000, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GUniverse::isValidPlanetId(c.id), c.planet) << c.id;
        EXPECT_EQ(GUniverse::isValidShipId(c.id), c.ship) << c.id;
        EXPECT_EQ(GUniverse::isValidStormId(c.id), c.storm) << c.id;
    }
    EXPECT_INTERNAL_ERROR(universe.getShip(1000), "id > 0 && id <= NUM_SHIPS");
    EXPECT_INTERNAL_ERROR(universe.getPlanetName(0, 0), "id > 0 && id <= NUM_PLANETS");
}

TEST_F(Universe, GravityWellsPassAShipOnFromPlanetToPlanet)
{
    planet(10).setPosition(1000, 1000);
    planet(20).setPosition(1003, 1000);
    universe.postprocess(PlayerSet(PLAYER), PlayerSet(PLAYER));
    // The point is 2 from planet 10, whose well pulls the ship to (1000,1000). From there planet
    // 20 is 3 away, just within the range, and pulls it on, so the answer is 20 although that
    // planet is 5 from the start.
    EXPECT_EQ(universe.findGravityPlanet({998, 1000}), 20);
    EXPECT_EQ(universe.findPlanetAt({998, 1000}, false), 0);
    EXPECT_EQ(universe.findPlanetAt({998, 1000}, true), 20);
    EXPECT_EQ(universe.findPlanetAt({1000, 1000}, true), 10);
    EXPECT_EQ(universe.findGravityPlanet({1000, 1004}), 0);

    config.AllowGravityWells.set("No");
    EXPECT_EQ(universe.findGravityPlanet({998, 1000}), 0);
}

TEST_F(Universe, DravnGravityWellsAreSquareUnlessRound)
{
    game.loadWithConfig("GravityWellRange = 3\n");
    planet(10).setPosition(1500, 1500);
    universe.postprocess(PlayerSet(PLAYER), PlayerSet(PLAYER));
    // Offsets of 3 and 3 fit a square of range 3. For a circle 9 + 9 = 18 exceeds 3 * 3 = 9, so
    // the same point drops out below, while 2 and 2 give 8 and stay in.
    EXPECT_EQ(universe.findGravityPlanet({1503, 1497}), 10);
    EXPECT_EQ(universe.findGravityPlanet({1504, 1500}), 0);
    config.RoundGravityWells.set("Yes");
    EXPECT_EQ(universe.findGravityPlanet({1503, 1497}), 0);
    EXPECT_EQ(universe.findGravityPlanet({1502, 1502}), 10);
}

TEST_F(Universe, TellsTowedAndCloningShips)
{
    loadTurn();
    GShipData tug = makeShipRecord(6, PLAYER, 1500, 1500, "Tug");
    tug.mission = MISSION_TOW;
    tug.tow_target = 8;
    setFixedString(tug.friendly_code, "cln");
    ship(6).addShipData(tug, PlayerSet(PLAYER));
    universe.postprocess(PlayerSet(PLAYER), PlayerSet(PLAYER));

    // Mission and target decide: ship 8 counts as towed though it was scanned at (1600,1600), away
    // from the tug.
    EXPECT_TRUE(universe.isTowed(8));
    EXPECT_FALSE(universe.isTowed(6));
    EXPECT_FALSE(universe.isTowed(5));
    EXPECT_EQ(universe.countPlayableShipsAt({1500, 1500}), 2);
    EXPECT_EQ(universe.findShipAt({1500, 1500}), 5);
    EXPECT_EQ(planet(17).findCloningShip(universe), 6);
    config.AllowShipCloning.set("No");
    EXPECT_EQ(planet(17).findCloningShip(universe), 0);
}

TEST_F(Universe, BelievesOnlyPossibleMinefieldReports)
{
    using Numbers = std::vector<std::pair<GMessageIntIndex, int>>;
    // Each of these five reports has one defect: owner 0, owner 13, id 10001, id 0, and no mine
    // type. Owner 12, used for field 45 below, is accepted.
    reportMinefield(40, {{mi_X, 1400}, {mi_Y, 1300}, {mi_Owner, 0}, {mi_MineUnits, 900}, {mi_MineType, 0}});
    reportMinefield(41, {{mi_X, 1400}, {mi_Y, 1300}, {mi_Owner, 13}, {mi_MineUnits, 900}, {mi_MineType, 0}});
    reportMinefield(10001, GOOD_MINEFIELD);
    reportMinefield(0, GOOD_MINEFIELD);
    reportMinefield(42, {{mi_X, 1400}, {mi_Y, 1300}, {mi_Owner, 5}, {mi_MineUnits, 900}});
    EXPECT_TRUE(universe.getMinefields().empty());

    reportMinefield(43, GOOD_MINEFIELD);
    Numbers web = GOOD_MINEFIELD;
    // The base already holds mine type 0. The later value for the same index wins, so the field
    // becomes a web.
    web.push_back({mi_MineType, 1});
    web.push_back({mi_MineReportKind, 1});
    reportMinefield(44, web);
    reportMinefield(45, {{mi_X, 1400}, {mi_Y, 1300}, {mi_Owner, 12}, {mi_MineUnits, 0}, {mi_MineType, 0}});

    const GMinefield* normal = universe.getMinefields().find(43);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getReportKind(), 3);
    EXPECT_FALSE(normal->isWeb());
    EXPECT_EQ(normal->getScanTurn(), TURN);
    ASSERT_NE(universe.getMinefields().find(44), nullptr);
    EXPECT_TRUE(universe.getMinefields().find(44)->isWeb());
    EXPECT_EQ(universe.getMinefields().find(44)->getReportKind(), 1);

    // Empty fields go when the turn is complete.
    universe.postprocess(PlayerSet(PLAYER), PlayerSet(PLAYER));
    EXPECT_EQ(universe.getMinefields().find(45), nullptr);
    // Still uses the pointer from before postprocess, so removing field 45 must not move field 43.
    // The radius of 30 is the square root of the 900 units.
    EXPECT_EQ(normal->getUnits(), 900);
    EXPECT_EQ(normal->getRadius(), 30);
}

TEST_F(Universe, BringsALateMinefieldReportToTheTurn)
{
    // The turn is finished before the report comes in, so the field has to be usable without
    // another postprocess.
    universe.postprocess(PlayerSet(PLAYER), PlayerSet(PLAYER));
    universe.notifyListeners();
    GMinefieldType minefields;
    minefields.setUniverse(&universe);
    std::vector<int> changes;
    reportMinefield(43, GOOD_MINEFIELD);
    GMinefield* field = universe.getMinefields().find(43);
    ASSERT_NE(field, nullptr);
    // Connected after the report, yet it hears of it, because the change waits for
    // notifyListeners. The single entry shows that the id is sent once.
    field->sig_change.add([&](int id) { changes.push_back(id); });
    EXPECT_EQ(field->getUnits(), 900);
    EXPECT_TRUE(minefields.isExistant(43));

    universe.notifyListeners();
    EXPECT_EQ(changes, std::vector<int>{43});
}

TEST_F(Universe, TakesConfigurationFromMessagesValueByValue)
{
    // Not a number, so the option stays at 3. The values behind it in the list are still applied.
    const GMessageConfigValue bad("GravityWellRange", "far");
    const GMessageConfigValue good("roundgravitywells", "Yes");
    const GMessageConfigValue unknown("NoSuchOption", "1");
    const GMessageConfigValue range("WrmEntryPowerX100", "40");
    universe.addMessageInformation({msg_Configuration, 0, {&bad, &unknown, &good, &range}, TURN});
    EXPECT_EQ(config.GravityWellRange(), 3);
    EXPECT_EQ(config.RoundGravityWells(), 1);
    EXPECT_EQ(config.WrmEntryPowerX100(), 40);
}
