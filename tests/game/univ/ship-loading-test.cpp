/*
 * Checks how a GShip settles what is known of it: a bare position, scans, its full record, history
 * and the track of past turns. The merging tests feed in sources with setPositionInfo(),
 * addTargetData(), addShipData() or setHistoryData(), call combine() to resolve contradictions,
 * then read back the kind and the values. The fixture empties the captured console after loading
 * the game, so a test can demand exactly the warnings it caused. The track is a window of turns
 * that moves with its newest entry and needs no combine().
 */
#include "game/univ/ship.h"

#include "support/base/console-capture.h"
#include "support/game/scoped-game.h"
#include "support/game/small-ship-list.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr const char* XY_WARNING = "Ship #12 has inconsistent XY information - correcting.";
constexpr const char* TARGET_WARNING = "Ship #12 has inconsistent target information - deleting.";

// The id is fixed at 12, so the name "Ship 12" counts as the default one. The name is copied
// without its terminating zero and must be shorter than the field; the rest of the field stays as
// the constructor of GShipTarget left it.
GShipTarget makeTarget(int owner, int x, int y, const char* name)
{
    GShipTarget target;
    target.id = 12;
    target.owner = static_cast<int16_t>(owner);
    target.x = static_cast<int16_t>(x);
    target.y = static_cast<int16_t>(y);
    target.warp = 7;
    target.hull_type = hull_Lancer;
    target.heading = 135;
    std::memcpy(target.name, name, std::strlen(name));
    return target;
}

/// A Picket of player 3 at (1500, 1500): 60 kt of hull, one launcher of type 2 (3 kt) and 10 kt of cargo.
GShipData makeRecord()
{
    GShipData data;
    data.id = 12;
    data.owner = 3;
    data.x = 1500;
    data.y = 1500;
    data.warp = 4;
    // With no dy given, a waypoint 10 to the side means heading 90, which differs from the 135 of
    // makeTarget(), so a test can tell which source a heading came from.
    data.waypoint_dx = 10;
    data.hull_type = hull_Picket;
    data.num_beams = 0;
    data.num_launchers = 1;
    data.torpedo_type = 2;
    data.ammo = 10;
    // Cargo is set to zero explicitly so that the mass comes to exactly 60 + 3 + 10 = 73.
    data.neutronium = data.tritanium = data.duranium = data.molybdenum = data.colonists = data.supplies = 0;
    return data;
}

class ShipLoading : public testing::Test {
protected:
    ShipLoading()
    {
        game.load();
        console.clear();
    }

    ScopedGame game;
    ConsoleCapture console;
    GShip ship{12};
};

TEST_F(ShipLoading, FullRecordOverridesEveryOtherSource)
{
    ship.setPositionInfo(1400, 1400, 4, 500);
    // Position (1400), scan (1600) and record (1500) all disagree on x. The record wins: the
    // position is corrected and the scan deleted, with one warning each.
    ship.addTargetData(makeTarget(3, 1600, 1500, "Ship 12"), PlayerSet(5));
    ship.addShipData(makeRecord(), PlayerSet(3));
    ship.combine();

    EXPECT_EQ(ship.getKind(), CurrentShip);
    EXPECT_EQ(ship.getPosition(), (GPoint{1500, 1500}));
    EXPECT_EQ(ship.getOwner(), 3);
    EXPECT_EQ(ship.getMass(), 60 + 3 + 10);
    EXPECT_EQ(ship.getTargetData(), nullptr);
    EXPECT_EQ(console.getLines(lvl_Warning), (ConsoleCapture::Lines{XY_WARNING, TARGET_WARNING}));
    // Player 5 still counts as a source although the scan was dropped. Player 0 counts too without
    // being in either set passed above.
    EXPECT_TRUE(ship.hasDataFrom(5));
    EXPECT_TRUE(ship.hasDataFrom(0));
    EXPECT_FALSE(ship.hasDataFrom(4));
}

TEST_F(ShipLoading, ConsistentSourcesMergeQuietly)
{
    // Place and owner agree everywhere. The mass of 500 and the scan's other hull, warp and
    // heading differ from the record, yet cause no warning and do not cost the ship its scan.
    ship.setPositionInfo(1500, 1500, 3, 500);
    ship.addTargetData(makeTarget(3, 1500, 1500, "Ship 12"), PlayerSet(5));
    ship.addShipData(makeRecord(), PlayerSet(3));
    ship.combine();
    EXPECT_TRUE(console.empty());
    ASSERT_NE(ship.getTargetData(), nullptr);
    // The heading follows the waypoint of the record, not the 135 of the scan.
    EXPECT_EQ(ship.getHeading().get(), 90);
}

TEST_F(ShipLoading, ScanAloneMakesATarget)
{
    ship.addTargetData(makeTarget(6, 1700, 1800, "Scout"), PlayerSet(2));
    ship.combine();
    EXPECT_TRUE(console.empty());
    EXPECT_EQ(ship.getKind(), CurrentTarget);
    EXPECT_EQ(ship.getPosition(), (GPoint{1700, 1800}));
    EXPECT_EQ(ship.getOwner(), 6);
    EXPECT_EQ(ship.getName(), "Scout");
    EXPECT_EQ(ship.getHullType(), hull_Lancer);
    EXPECT_EQ(ship.getSpeed().get(), 7);
    EXPECT_EQ(ship.getHeading().get(), 135);
    // A scan brings no waypoint and no engine: the default record shows 0 for the one, and the
    // getter reports the other as unknown.
    EXPECT_EQ(ship.getDataOrDefault().waypoint_dx, 0);
    EXPECT_FALSE(ship.getEngineType().isKnown());

    // A bare position of another owner is a contradiction.
    GShip seen(12);
    seen.setPositionInfo(1700, 1800, 4, 300);
    seen.addTargetData(makeTarget(6, 1700, 1800, "Scout"), PlayerSet(2));
    seen.combine();
    EXPECT_EQ(console.getLines(), ConsoleCapture::Lines{XY_WARNING});
    // The scan decides the owner, while the mass of 300 from the position survives, since the scan
    // has none to offer.
    EXPECT_EQ(seen.getOwner(), 6);
    EXPECT_EQ(seen.getMass(), 300);
}

TEST_F(ShipLoading, NamedScanIsPreferred)
{
    // A default name must lose to a real one whichever scan comes first, hence the same pair in
    // both orders. The sources of both scans are kept even though only one scan is.
    ship.addTargetData(makeTarget(6, 1, 1, "Ship 12"), PlayerSet(2));
    ship.addTargetData(makeTarget(6, 2, 2, "Raven"), PlayerSet(4));
    EXPECT_STREQ(ship.getTargetData()->name, "Raven");

    GShip other(12);
    other.addTargetData(makeTarget(6, 2, 2, "Raven"), PlayerSet(4));
    other.addTargetData(makeTarget(6, 1, 1, "Ship 12"), PlayerSet(2));
    EXPECT_STREQ(other.getTargetData()->name, "Raven");
    EXPECT_EQ(other.getTargetSources(), PlayerSet(2) + 4);
}

TEST_F(ShipLoading, PositionAndHistory)
{
    ship.setPositionInfo(1100, 1200, 4, 250);
    ship.combine();
    EXPECT_EQ(ship.getKind(), CurrentPosition);
    EXPECT_EQ(ship.getMass(), 250);
    EXPECT_TRUE(ship.isVisible());
    EXPECT_EQ(ship.getDataOrDefault().x, 1100);
    EXPECT_EQ(ship.getDataOrDefault().owner, 4);
    EXPECT_FALSE(ship.getNumBeams().isKnown());

    GShip old(13);
    GShipHistoryRecord record;
    record.data = makeRecord();
    // One turn number for each part of the record; index 1 reads back the 31.
    record.data_turns = {30, 31};
    old.setHistoryData(record);
    old.combine();
    EXPECT_EQ(old.getKind(), HistoryShip);
    EXPECT_EQ(old.getOwner(), 3);
    EXPECT_FALSE(old.isVisible());
    // The same record weighs 73 for a current ship, but a ship known only from history reports no
    // mass.
    EXPECT_EQ(old.getMass(), 0);
    EXPECT_EQ(old.getDataTurn(1), 31);

    // History does not replace this turn's record.
    GShip current(14);
    // No combine() here: the precedence already holds when the history is added after the record,
    // so warp stays 4 and not 9.
    current.addShipData(makeRecord(), PlayerSet(3));
    record.data.warp = 9;
    current.setHistoryData(record);
    GShipData out;
    current.getShipData(out);
    EXPECT_EQ(out.warp, 4);

    GShip nothing(15);
    nothing.combine();
    EXPECT_EQ(nothing.getKind(), NoShip);
    EXPECT_DEATH(nothing.getShipData(out), "ship_info");
}

TEST_F(ShipLoading, TrackKeepsTheLastTenTurns)
{
    const auto at = [](int x) { return GShipTrackEntry{static_cast<int16_t>(x), 1000, 5, 90, 200}; };
    ship.addTrackEntry(at(20), 20);
    EXPECT_EQ(ship.getTrackTurn(), 20);
    EXPECT_EQ(ship.getTrackStartTurn(), 10);
    // The window now ends at turn 23, and a turn's slot is 23 minus the turn: 20 sits in slot 3
    // and 14 would be in slot 9. Turn 13 would need slot 10, so its entry is dropped.
    ship.addTrackEntry(at(23), 23);
    ship.addTrackEntry(at(13), 13);
    // An older turn inside the window fills its own slot and does not move the window's end. Turn
    // 22, never added, reads as an empty entry.
    ship.addTrackEntry(at(21), 21);

    GShipTrackEntry entry;
    ship.getTrackEntry(3, entry);
    EXPECT_EQ(entry, at(20));
    EXPECT_EQ(ship.getTrackEntryForTurn(23), at(23));
    EXPECT_EQ(ship.getTrackEntryForTurn(21), at(21));
    EXPECT_EQ(ship.getTrackEntryForTurn(22), GShipTrackEntry());
    EXPECT_EQ(ship.getTrackEntryForTurn(14), GShipTrackEntry());
    EXPECT_EQ(ship.getTrackEntryForTurn(13), GShipTrackEntry());
    EXPECT_EQ(ship.getTrackEntryForTurn(24), GShipTrackEntry());

    int16_t header[2] = {};
    EXPECT_EQ(ship.getTrackHeader(header), NUM_SHIP_TRACK_ENTRIES);
    EXPECT_EQ(header[0], 12);
    EXPECT_EQ(header[1], 23);

    // Entries without a position, and turns beyond 16 bits, are ignored.
    ship.addTrackEntry(GShipTrackEntry{-1, 1000, 5, 90, 200}, 30);
    ship.addTrackEntry(at(40000), 40000);
    EXPECT_EQ(ship.getTrackTurn(), 23);

    // Moving on by ten turns pushes out even the newest entry: 33 - 23 = 10 is past the last slot,
    // 9.
    ship.advanceTrack(33);
    for (int slot = 0; slot < NUM_SHIP_TRACK_ENTRIES; ++slot) {
        ship.getTrackEntry(slot, entry);
        EXPECT_EQ(entry, GShipTrackEntry()) << slot;
    }
    EXPECT_DEATH(ship.getTrackEntry(10, entry), "slot >= 0 && slot < NUM_SHIP_TRACK_ENTRIES");
}

TEST_F(ShipLoading, FreshShipHasNoTrack)
{
    // The sevens show that without a track the header is left untouched.
    int16_t header[2] = {7, 7};
    EXPECT_EQ(ship.getTrackHeader(header), 0);
    EXPECT_EQ(header[0], 7);
    EXPECT_EQ(ship.getTrackStartTurn(), 0);
    EXPECT_EQ(ship.getTrackEntryForTurn(0), GShipTrackEntry());
    // One negative coordinate is enough to have the entry ignored.
    ship.addTrackEntry(GShipTrackEntry{5, -1, 5, 90, 200}, 3);
    EXPECT_FALSE(ship.hasShipRecord());
}

} // namespace
