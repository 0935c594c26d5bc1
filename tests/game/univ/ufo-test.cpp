/*
 * Checks how GUfoContainer gathers Ufos from a turn's records, wormhole records and history.
 * Records are added in any order, then postprocess() moves unseen Ufos on, matches wormholes with
 * Ufos and links the two ends of each pair. A wormhole becomes the Ufo whose id is its own number
 * plus the option WormholeUFOsStartAt. The fixture sets the universe to turn 12, from which ages
 * and movement are reckoned, and clears the console so that warnings can be compared exactly.
 */
#include "game/univ/ufo.h"

#include "game/config.h"
#include "game/univ/universe.h"
#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"
#include "util/packed-string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

GUfoRecord makeUfoRecord(const char* name, int x, int y)
{
    GUfoRecord record{};
    record.color_code = 7;
    setFixedString(record.name, name);
    setFixedString(record.info1, "Info");
    record.x = static_cast<int16_t>(x);
    record.y = static_cast<int16_t>(y);
    record.speed = 5;
    record.heading = 90;
    record.planet_range = 100;
    record.ship_range = 80;
    record.radius = 20;
    record.type_code = 3;
    return record;
}

GWormholeRecord makeWormhole(int id, int x, int y, int mass)
{
    // Values are matched to the fields by position, so their order must follow the structure and
    // not the parameters: the id comes fifth.
    return {static_cast<int16_t>(x),
            static_cast<int16_t>(y),
            static_cast<int16_t>(mass),
            2,
            static_cast<int16_t>(id),
            0,
            1,
            0};
}

std::vector<int> idsOf(GUfoContainer& ufos)
{
    std::vector<int> ids;
    for (const GUfo& ufo : ufos) {
        ids.push_back(ufo.getId());
    }
    return ids;
}

class Ufo : public testing::Test {
protected:
    Ufo()
    {
        game.load();
        universe.setTurnNumber(12);
        console.clear();
    }

    ScopedGame game;
    ConsoleCapture console;
    GUniverse universe;
    // Must stay below the universe, since members are initialised in the order of their
    // declaration.
    GUfoContainer& ufos = universe.getUfos();
};

} // namespace

TEST_F(Ufo, KeepsItsListInOrderOfIds)
{
    // The second 2 finds the existing Ufo, so three remain.
    for (int id : {5, 2, 9, 2}) {
        ufos.getOrCreate(id);
    }
    EXPECT_EQ(idsOf(ufos), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(ufos.getNumUfos(), 3);

    GUfoType set;
    // Without a universe the set is empty and answers 0 instead of failing.
    EXPECT_EQ(set.getNextNoWrap(0, false), 0);
    EXPECT_EQ(set.getPreviousNoWrap(0, false), 0);
    set.setUniverse(&universe);
    EXPECT_EQ(set.countObjects(), 3);
    // The set counts positions from 1, not ids: with 2, 5 and 9 in the list, position 2 is Ufo 5
    // and position 4 does not exist.
    EXPECT_EQ(set.getObjectByIndex(2)->getId(), 5);
    EXPECT_FALSE(set.isExistant(4));
    EXPECT_EQ(set.getPreviousWrap(1, false), 3);
}

TEST_F(Ufo, TakesTheFirstRecordOfTheTurn)
{
    ufos.addUfoRecord(3, makeUfoRecord("Probe", 1100, 1200));
    GUfoTurnRecord turn{};
    turn.oid = 3;
    turn.x = 1500;
    turn.color_code = 9;
    setFixedString(turn.name, "Other");
    // Comes second for Ufo 3, so name, place and colour of the first record stay.
    ufos.addTurnRecord(turn);
    GUfo& ufo = ufos.getOrCreate(3);
    EXPECT_EQ(ufo.toString(), "Ufo #3: Probe");
    EXPECT_EQ(ufo.getPlanetRange(), 100);
    EXPECT_EQ(ufo.getColor(), 2);

    // A full record overrides the other layout.
    turn.oid = 4;
    ufos.addTurnRecord(turn);
    ufos.addUfoRecord(4, makeUfoRecord("Drifter", 1300, 1300));
    EXPECT_EQ(ufos.getOrCreate(4).getName(), "Drifter");

    GUfoHistoryRecord history{};
    history.id = 3;
    history.ufo = makeUfoRecord("Old name", 900, 900);
    history.real_id = 77;
    history.last_turn = 10;
    history.last_x = 1090;
    history.last_y = 1200;
    history.movement_x = 5;
    ufos.addHistoryRecord(history);
    // History does not touch what this turn's record says, but adds what that lacks: real id, last
    // turn and movement.
    EXPECT_EQ(ufo.getName(), "Probe");
    EXPECT_EQ(ufo.getRealId(), 77);
    EXPECT_EQ(ufo.getLastTurn(), 10);
    EXPECT_TRUE(ufo.isStoredInHistory());

    GUfoHistoryRecord stored{};
    // The stored record mixes both: name and place of this turn, movement and real id from
    // history.
    ufo.storeHistoryRecord(stored);
    EXPECT_EQ(getFixedString(stored.ufo.name), "Probe");
    EXPECT_EQ(stored.ufo.x, 1100);
    EXPECT_EQ(stored.movement_x, 5);
    EXPECT_EQ(stored.real_id, 77);
}

TEST_F(Ufo, MovesOnWhenItIsNotSeen)
{
    GUfoHistoryRecord history{};
    history.id = 8;
    history.ufo = makeUfoRecord("Ghost", 900, 900);
    history.last_turn = 10;
    history.last_x = 1000;
    history.last_y = 1000;
    history.movement_x = 5;
    history.movement_y = -3;
    ufos.addHistoryRecord(history);
    ufos.addUfoRecord(9, makeUfoRecord("Seen", 1400, 1400));
    ufos.postprocess(universe);

    // Two turns have passed since turn 10, so the Ufo moves twice from its last place, not from
    // the 900 in its record: 1000 + 2 * 5 and 1000 - 2 * 3.
    EXPECT_EQ(ufos.getOrCreate(8).getPosition(), (GPoint{1010, 994}));
    EXPECT_EQ(ufos.getOrCreate(9).getLastTurn(), 12);
    EXPECT_EQ(ufos.getOrCreate(9).getLastPosition(), (GPoint{1400, 1400}));
}

TEST_F(Ufo, MatchesWormholesWithTheUfosOfTheTurn)
{
    config.WormholeUFOsStartAt.set("200");
    config.WrmEntryPowerX100.set("50");
    ufos.addUfoRecord(200, makeUfoRecord("W0", 1000, 1000));
    ufos.addUfoRecord(201, makeUfoRecord("W1", 1100, 1100));
    ufos.addWormholeRecord(makeWormhole(0, 1000, 1000, 1000));
    // Five off the x of Ufo 201, which causes the warning; the wormhole's place wins.
    ufos.addWormholeRecord(makeWormhole(1, 1105, 1100, 1000));
    // There is no Ufo 202 to match, so one is made up with a name of its own.
    ufos.addWormholeRecord(makeWormhole(2, 1200, 1200, 0));
    ufos.postprocess(universe);

    EXPECT_EQ(console.getLines(lvl_Warning), ConsoleCapture::Lines{"Ufo #201 and wormhole #1 do not match."});
    EXPECT_EQ(idsOf(ufos), (std::vector<int>{200, 201, 202}));
    GUfo& first = ufos.getOrCreate(200);
    GUfo& second = ufos.getOrCreate(201);
    GUfo& third = ufos.getOrCreate(202);
    EXPECT_EQ(first.getName(), "W0");
    // The range is kept from the Ufo's record, while the radius of 20 gives way to the wormhole's.
    EXPECT_EQ(first.getPlanetRange(), 100);
    EXPECT_EQ(first.getRadius(), 16);
    EXPECT_EQ(first.getInfo2(), "mostly stable (<30%)");
    EXPECT_EQ(second.getPosition(), (GPoint{1105, 1100}));
    EXPECT_EQ(third.getName(), "Wormhole #2");
    EXPECT_EQ(third.getInfo1(), "0 kt/Bidir.");
    EXPECT_EQ(third.getRadius(), 2);
    // Wormholes 0 and 1 are the ends of one pair. Number 2 has no 3 to go with and stays unlinked.
    EXPECT_EQ(first.getOtherEnd(), &second);
    EXPECT_EQ(second.getOtherEnd(), &first);
    EXPECT_EQ(first.getOtherEndPosition(), (GPoint{1105, 1100}));
    EXPECT_EQ(third.getOtherEnd(), nullptr);

    // A copy stands alone, and a destroyed end leaves the other.
    {
        // Links are plain pointers that each side holds to the other. A copy must not take one
        // over, and a destroyed Ufo must clear its partner's, or that would dangle.
        GUfo copy(first);
        EXPECT_EQ(copy.getOtherEnd(), nullptr);
        EXPECT_EQ(copy.getName(), "W0");
        copy.connect(third);
        EXPECT_EQ(third.getOtherEnd(), &copy);
    }
    EXPECT_EQ(third.getOtherEnd(), nullptr);
}

TEST_F(Ufo, LinksNothingPastTheEndOfTheList)
{
    config.WormholeUFOsStartAt.set("200");
    ufos.addWormholeRecord(makeWormhole(0, 1000, 1000, 32767));
    config.WrmEntryPowerX100.set("400");
    ufos.postprocess(universe);
    ASSERT_EQ(ufos.getNumUfos(), 1);
    // The only Ufo is also the last one, so looking for its partner must stop at the end of the
    // list.
    EXPECT_EQ(ufos.getOrCreate(200).getOtherEnd(), nullptr);
    // The radius stops at the largest 16-bit value instead of wrapping round.
    EXPECT_EQ(ufos.getOrCreate(200).getRadius(), 32767);
}

TEST_F(Ufo, RefusesWormholesBeyondTheUfoIds)
{
    // Ufo ids are 16 bits wide. The highest one still takes a wormhole; past it the record is dropped.
    const auto warningAbout = [](int wormhole_id) {
        return "Wormhole #" + std::to_string(wormhole_id) + " is beyond the last ufo id -- ignoring it.";
    };
    config.WormholeUFOsStartAt.set("200");
    // 200 + 32567 = 32767 is the highest id that fits. 32700 gives 32900 and is dropped, with a
    // warning for each record.
    ufos.addWormholeRecord(makeWormhole(32567, 1000, 1000, 10));
    ufos.addWormholeRecord(makeWormhole(32700, 1100, 1100, 10));
    ufos.addWormholeRecord(makeWormhole(32700, 1100, 1100, 10));
    ufos.postprocess(universe);
    EXPECT_EQ(console.getLines(lvl_Warning), (ConsoleCapture::Lines{warningAbout(32700), warningAbout(32700)}));
    ASSERT_EQ(idsOf(ufos), (std::vector<int>{32767}));
    EXPECT_EQ(ufos.getOrCreate(32767).getRealId(), 32567);

    // Nor does the sum overflow at the ends of the option's range.
    const struct {
        const char* first_id;
        int wormhole_id;
    } extremes[] = {{"2147483647", 1}, {"-2147483648", -1}};
    for (const auto& c : extremes) {
        config.WormholeUFOsStartAt.set(c.first_id);
        console.clear();
        ufos.addWormholeRecord(makeWormhole(c.wormhole_id, 1100, 1100, 10));
        ufos.postprocess(universe);
        EXPECT_EQ(console.getLines(lvl_Warning), ConsoleCapture::Lines{warningAbout(c.wormhole_id)}) << c.first_id;
        // The one left is Ufo 32767 from above.
        EXPECT_EQ(ufos.getNumUfos(), 1) << c.first_id;
    }
}

TEST_F(Ufo, EstimatesHowWormholesMove)
{
    const struct {
        int displacement, random, shift, previous, movement;
    } cases[] = {
        {5, 2, 6, 0, 5}, {5, 2, -6, 0, -5}, {5, 2, 1, 4, 0}, {3, 2, 2, 4, 4}, {3, 2, 0, 4, 0}, {0, 2, 6, 4, 0},
    };
    for (const auto& c : cases) {
        config.WrmDisplacement.set(simple_string(std::to_string(c.displacement)));
        config.WrmRandDisplacement.set(simple_string(std::to_string(c.random)));
        GUfo ufo(60);
        GUfoHistoryRecord history{};
        history.id = 60;
        // One turn before the 12 passed below, so the shift is the move of a single turn.
        history.last_turn = 11;
        history.last_x = 1000;
        history.movement_x = static_cast<int16_t>(c.previous);
        ufo.addHistoryRecord(history);
        ufo.addWormholeRecord(makeWormhole(3, 1000 + c.shift, 0, 10), false, 12);
        EXPECT_EQ(ufo.getMovement().x, c.movement) << c.displacement << " " << c.random << " " << c.shift;
    }
}

TEST(UfoColor, FollowsTheHostsCodes)
{
    const struct {
        int16_t code;
        int color;
    } cases[] = {{0, 0}, {1, 97}, {7, 2}, {8, 1}, {15, 15}, {20, 15}, {-1, 15}};
    for (const auto& c : cases) {
        GUfo ufo(1);
        GUfoRecord record{};
        record.color_code = c.code;
        ufo.assign(record);
        EXPECT_EQ(ufo.getColor(), c.color) << c.code;
    }
}
