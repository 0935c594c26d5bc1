/*
 * Checks how the fleet rules are read from host files, how records are completed and pruned, where
 * fleets are placed, and who captures a beaten unit. The rules live in the global vusk_config,
 * which loading the game fills and some tests then overwrite directly. FleetGenerator holds a
 * loaded game and an empty battle, to which the tests add fleets. They call declareWar where units
 * have to survive the pruning of those without attackers.
 */
#include "vusk/generator.h"

#include "game/config.h"
#include "support/base/console-capture.h"
#include "support/base/internal-error.h"
#include "support/game/scoped-game.h"
#include "support/vusk/battles.h"
#include "vusk/config.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FleetConfig, ComesFromTheHostsFileOrElseItsOwn)
{
    const ScopedGame game(vusk_config_hooks);
    // Lines ahead of the first % heading count and those under another heading do not, so
    // RatingMassScale is passed over. Heading and keywords match in any case.
    game.folder.write("vusk.src", "RatingBayScale = 3\n% other\nRatingMassScale = 4\n% VUSK\nsendutildata = n\n");
    game.load();
    EXPECT_EQ(vusk_config, (VuskConfig{.RatingBayScale = 3, .SendUtilData = false}));

    // With a section in dconfig.src, vusk.src no longer counts, so SendUtilData is back at its
    // default. The line ahead of the heading is not taken here: RatingBayScale does not become 5.
    game.folder.write("dconfig.src", "RatingBayScale = 5\n% vusk\nRATINGTORPSCALE = 6\nMaximumFleetSize = 7\n");
    game.load();
    EXPECT_EQ(vusk_config, (VuskConfig{.RatingTorpScale = 6, .MaximumFleetSize = 7}));

    game.tables.raise(hook_Reset);
    EXPECT_EQ(vusk_config, VuskConfig());

    game.loadWithConfig("");
    EXPECT_EQ(vusk_config, VuskConfig());
}

TEST(FleetConfig, BadLinesAreReportedAndSkipped)
{
    const ScopedGame game(vusk_config_hooks);
    game.folder.write(
        "vusk.src",
        "RatingBayScale = 3\nRatingBayScale = 4x\nSendUtilData = maybe\nColour = 1\nnonsense\nRatingPEBonus = -2\n");
    const ConsoleCapture capture;
    game.load();
    EXPECT_EQ(capture.getLines(lvl_Error),
              (ConsoleCapture::Lines{"line 2: Invalid number", "line 3: Invalid boolean setting",
                                     "line 4: Invalid keyword", "line 5: Syntax error"}));
    EXPECT_EQ(vusk_config, (VuskConfig{.RatingBayScale = 3, .RatingPEBonus = -2}));
}

TEST(FleetConfig, AFileThatCannotBeReadIsNamed)
{
    const ScopedGame game(vusk_config_hooks);
    game.folder.makeFolder("vusk.src");
    const ConsoleCapture capture;
    game.load();
    EXPECT_TRUE(capture.contains(game.folder.hostName("vusk.src") + ": Not a regular file -- file has been ignored"))
        << capture.getText();
    EXPECT_EQ(vusk_config, VuskConfig());
}

class FleetGenerator : public testing::Test {
protected:
    using Place = std::pair<int32_t, int32_t>;

    // One speed per player, from player 1 on. The 40000 does not fit into a signed 16-bit number,
    // so fleets of player 3 get INT16_MAX.
    FleetGenerator() { game.loadWithConfig("ShipMovementSpeed = 100, 70, 40000"); }

    Place getPlace(int fleet) const { return {battle.fleets[fleet]->data.x, battle.fleets[fleet]->data.y}; }

    void addAttacks(VuskFleet& fleet, const std::vector<VuskAttackRecord>& entries)
    {
        // The attack list is shared by the fleets, and a fleet has a run of it. The start must be
        // taken before the entries go in, and one fleet's entries must be added in one go.
        fleet.data.first_attack = battle.getNumAttackListEntries();
        fleet.data.num_attacks = static_cast<int32_t>(entries.size());
        for (const VuskAttackRecord& entry : entries) {
            battle.addAttackListEntry(entry.ship, entry.rating);
        }
    }

    const ScopedGame game{vusk_config_hooks};
    VuskBattle battle;
};

TEST_F(FleetGenerator, CompletesRecords)
{
    const VuskShipRecord cruiser = withTorpedoes(withBeams(makeVuskShip(1), 8, 10), 3, 10, 50);
    // The cruiser is held at the default compensation limit of 500. A ship scale of -600 brings it
    // to 0 and not below. In the last case the rating stops at INT32_MAX, and the compensation at
    // INT16_MAX although the limit is 70000.
    const struct {
        VuskConfig rules;
        VuskShipRecord unit;
        std::array<int32_t, 3> launched_rating_compensation;
    } cases[] = {
        {{}, cruiser, {1, 209, 500}},
        {{}, withFighters(makeVuskShip(1), 4, 9), {8, 131, 360}},
        {{}, withFighters(makeVuskShip(1), 30, 9), {50, 339, 500}},
        {{.RatingBeamScale = 2,
          .RatingTorpScale = 3,
          .CompensationShipScale = 7,
          .CompensationLimit = 900,
          .CompensationMass100KTScale = 10},
         cruiser,
         {1, 349, 526}},
        {{.CompensationShipScale = -600}, cruiser, {1, 209, 0}},
        {{.RatingMassScale = INT32_MAX, .CompensationBeamScale = INT32_MAX, .CompensationLimit = 70000},
         cruiser,
         {1, INT32_MAX, INT16_MAX}},
    };
    for (const auto& c : cases) {
        vusk_config = c.rules;
        VuskShipRecord unit = c.unit;
        unit.ending_status = ves_Destroyed;
        completeRecord(unit);
        EXPECT_EQ((std::array<int32_t, 3>{unit.max_fighters_launched, unit.rating, unit.compensation}),
                  c.launched_rating_compensation)
            << &c - cases;
        EXPECT_EQ(unit.ending_status, ves_Survived);
    }
}

TEST_F(FleetGenerator, DropsUnitsThatNobodyWantsAndRenumbersTheRest)
{
    VuskFleet& first = addVuskFleet(battle, 0, {makeVuskShip(1), makeVuskShip(1)});
    VuskFleet& ignored = addVuskFleet(battle, 0, {makeVuskShip(2)});
    VuskFleet& last = addVuskFleet(battle, 0, {makeVuskShip(3), makeVuskShip(3), makeVuskShip(3)});
    // Indexes 0 to 5 carry ids 1 to 6. A unit stays if some fleet's run rates it above zero: 5
    // with 7, 3 with 4, 1 with 9. Ratings of 0 and -1 do not save 2 and 4.
    addAttacks(first, {{2, 0}, {3, 0}, {4, -1}, {5, 7}});
    addAttacks(ignored, {{3, 4}});
    addAttacks(last, {{0, 0}, {1, 9}});
    // Outside the runs of all three fleets, so unit 0 goes in spite of the rating of 50.
    battle.addAttackListEntry(0, 50);
    removeUntargetedUnits(battle);

    std::vector<int> ids;
    for (const auto& ship : battle.ships) {
        ids.push_back(ship->data.id);
    }
    EXPECT_EQ(ids, (std::vector{2, 4, 6}));
    // The kept units 1, 3 and 5 become 0, 1 and 2. The entry (3, 0) stays as (1, 0), and that of
    // the removed fleet as (1, 4), which is why the last fleet's run starts at 3.
    EXPECT_EQ(battle.attack_list, (std::vector<int16_t>{1, 0, 2, 7, 1, 4, 0, 9}));
    ASSERT_EQ(battle.fleets.size(), 2U);
    EXPECT_EQ(first.data, (VuskFleetRecord{1, 0, 1, 0, 0, 2}));
    EXPECT_EQ(last.data, (VuskFleetRecord{3, 1, 2, 0, 3, 1}));
}

TEST_F(FleetGenerator, MayLeaveNothing)
{
    addVuskFleet(battle, 0, {makeVuskShip(1)});
    // No unit is left to take an average of, and the adjustment has to cope with that.
    vusk_config.CompensationAdjust = 100;
    finishSetup(battle);
    EXPECT_TRUE(battle.fleets.empty());
    EXPECT_TRUE(battle.ships.empty());
}

TEST_F(FleetGenerator, PlacesPlayersAroundTheCentreInRandomOrder)
{
    addVuskFleet(battle, 0, {makeVuskShip(5)});
    addVuskFleet(battle, 0, {makeVuskShip(2)});
    std::set<std::vector<Place>> seen;
    std::srand(1);
    for (int i = 0; i < 20; ++i) {
        placeFleets(battle);
        seen.insert({getPlace(0), getPlace(1)});
    }
    const Place west{-28000, 0};
    const Place east{28000, 0};
    EXPECT_EQ(seen, (std::set<std::vector<Place>>{{west, east}, {east, west}}));

    // Player 5 now has fleets on both sides of player 2's, but a player's units must stand
    // together in the list.
    addVuskFleet(battle, 0, {makeVuskShip(5)});
    EXPECT_INTERNAL_ERROR(placeFleets(battle), "!players.contains(ships[i]->data.player)");
}

TEST_F(FleetGenerator, PutsThePlanetOppositeItsAttackers)
{
    addVuskFleet(battle, 0, {makeVuskShip(1), makeVuskPlanet(1)});
    for (const int player : {1, 1, 2, 3}) {
        addVuskFleet(battle, 0, {makeVuskShip(player)});
    }
    declareWar(battle);
    finishSetup(battle);

    std::vector<int> speeds;
    for (const auto& fleet : battle.fleets) {
        speeds.push_back(fleet->data.speed);
    }
    EXPECT_EQ(speeds, (std::vector{0, 100, 100, 70, INT16_MAX}));
    EXPECT_EQ(getPlace(0), Place(13000, 0));
    // A player's next fleet stands 5000 further out and one degree further round: 18000 at 1
    // degree gives (17997, 314), 23000 at 2 degrees gives (22986, 803).
    EXPECT_EQ(getPlace(1), Place(17997, 314));
    EXPECT_EQ(getPlace(2), Place(22986, 803));
    EXPECT_EQ((std::set{getPlace(3), getPlace(4)}), (std::set<Place>{{-20506, 20506}, {-20506, -20506}}));
}

TEST_F(FleetGenerator, FastFleetsStandFurtherApartButOnTheMap)
{
    addVuskFleet(battle, 0, {makeVuskShip(1)}).data.speed = 9000;
    addVuskFleet(battle, 0, {makeVuskShip(1)});
    placePlayerFleets(battle, 1, 0, 1000);
    // The speed of 9000 exceeds the usual step of 5000 and takes its place: 1000 + 9000 is 10000
    // out, at 1 degree.
    EXPECT_EQ(getPlace(1), Place(9998, 175));
    placePlayerFleets(battle, 1, 0, int64_t{3} * INT32_MAX);
    EXPECT_EQ(getPlace(0), Place(INT32_MAX, 0));
}

TEST_F(FleetGenerator, RaisesCompensationToTheWantedAverage)
{
    addVuskFleet(battle, 0, {makeVuskShip(1), makeVuskShip(1)});
    addVuskFleet(battle, 0, {makeVuskShip(2), makeVuskShip(2)});
    declareWar(battle);
    // The first average is 25, so a wanted 100 multiplies by 4, while a wanted 20 is below it and
    // changes nothing. Zeros stay zero, and the limit of 500 caps the rest.
    const struct {
        int32_t average;
        std::array<int16_t, 4> before, after;
    } cases[] = {
        {100, {10, 20, 30, 40}, {40, 80, 120, 160}},
        {20, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {100, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {INT32_MAX, {0, 20, 30, 40}, {0, 500, 500, 500}},
    };
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.before.size(); ++i) {
            battle.ships[i]->data.compensation = c.before[i];
        }
        vusk_config.CompensationAdjust = c.average;
        finishSetup(battle);
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(battle.ships[i]->data.compensation, c.after[i]) << c.average << ", unit " << i;
        }
    }
}

TEST_F(FleetGenerator, TheCapturerIsTheLastAttackerOrTheNearestOfKin)
{
    addVuskFleet(battle, 0, {makeVuskShip(1), makeVuskShip(1)});
    addVuskFleet(battle, 0, {makeVuskShip(2), makeVuskShip(2), makeVuskShip(2)});
    addVuskFleet(battle, 0, {makeVuskShip(3)});
    VuskShip& victim = *battle.ships[0];
    victim.status.alive = false;
    EXPECT_EQ(findCapturer(battle, victim), nullptr) << "it was never hit";

    victim.status.last_hit_by = battle.ships[2].get();
    EXPECT_EQ(findCapturer(battle, victim), battle.ships[2].get());
    EXPECT_EQ(battle.seed, 0U);

    // From seed 1 the draws among two units are 0, 1.
    battle.setSeed(1);
    battle.ships[2]->status.alive = false;
    EXPECT_EQ(findCapturer(battle, victim), battle.ships[3].get());
    // The draws give 3, then 4. With 4 dead, 3 is left of the attacker's fleet; then comes unit 1
    // from the victim's own fleet, and last unit 5 of a third player.
    for (const int next : {4, 3, 1, 5}) {
        ASSERT_EQ(findCapturer(battle, victim), battle.ships[next].get());
        battle.ships[next]->status.alive = false;
    }
    EXPECT_EQ(findCapturer(battle, victim), nullptr);
}

} // namespace
