// The rules that recorded battles reach seldom or never. replay-test.cpp covers the ordinary course of a battle.

#include "game/config.h"
#include "support/base/internal-error.h"
#include "support/game/scoped-game.h"
#include "support/vusk/battles.h"
#include "util/math.h"
#include "vusk/formulas.h"
#include "vusk/status-token.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

/// Every shot hits, and on a test ship each point of power does one point of effect.
class FleetCombat : public testing::Test {
protected:
    // A ShieldKillScaling of 0 keeps the killing power out of the shield loss, so the shields
    // expected below follow from the damage alone.
    FleetCombat()
    {
        game.loadWithConfig("AllowAlternativeCombat = Yes\n"
                            "ShieldKillScaling = 0\n"
                            "ShieldDamageScaling = 100\n"
                            "HullDamageScaling = 100\n"
                            "CrewKillScaling = 100\n"
                            "BeamHitOdds = 100\n"
                            "TorpHitOdds = 100\n"
                            "BeamHitBonus = 0\n"
                            "TorpHitBonus = 0\n");
    }

    /// Two standing fleets, 100 apart.
    void start(const std::vector<VuskShipRecord>& left, const std::vector<VuskShipRecord>& right)
    {
        addVuskFleet(battle, 0, left);
        addVuskFleet(battle, 100, right);
        // init() chooses the enemies, so the players have to be at war by then.
        declareWar(battle);
        battle.init();
    }

    // The index runs through both fleets in the order of adding: after start() with one ship on
    // each side, 1 is the ship on the right.
    VuskShip& ship(int index) { return *battle.ships[index]; }
    VuskShipStatus& status(int index) { return ship(index).status; }

    const ScopedGame game;
    VuskBattle battle;
    // Acts as the visualizer of the battle, without which init() fails. Declared after the battle,
    // it is destroyed before it.
    VuskEventLog log{battle};
};

TEST(FleetGeometry, RangesAndDistancesSpanTheWholeMap)
{
    EXPECT_TRUE(isInRange({0, 0, 0}, {50, 0, 999}, 50));
    EXPECT_FALSE(isInRange({0, 0}, {50, 50}, 50));
    EXPECT_FALSE(isInRange({0, 0}, {0, 0}, -1));
    // 60000² + 80000² = 100000² = 10,000,000,000, which is too much for 32 bits. One unit more in
    // x is out of range.
    EXPECT_TRUE(isInRange({0, 0}, {60000, 80000}, 100000));
    EXPECT_FALSE(isInRange({0, 0}, {60001, 80000}, 100000));
    EXPECT_FALSE(isInRange({INT32_MIN, 0}, {INT32_MAX, 0}, INT32_MAX));
    EXPECT_EQ(computeDistance({INT32_MIN, 7}, {INT32_MAX, 7}), 4294967295.0L);

    VuskObject object{{INT32_MIN, 0, 0}};
    object.speed = 1000;
    // The distance left, 4294967295 - 1000, does not fit the result and comes back as INT32_MAX.
    EXPECT_EQ(moveTowards(object, {INT32_MAX, 0, 0}), INT32_MAX);
    EXPECT_EQ(object.x, INT32_MIN + 1000);
}

TEST(FleetGeometry, StepsRoundAsRoundToIntDoes)
{
    // Adding 0.5 to the double just below a half gives 1.0, where std::lround would give 0.
    const double below_half = std::nextafter(0.5, 0.0);
    for (const double offset : {below_half, -below_half, 2.5, -2.5, 0.25, -7.75}) {
        const VuskPoint step = approachPoint({1, 0, 0}, {0, 0, 0}, 1, offset);
        EXPECT_EQ(step.x, roundToInt(offset)) << offset;
    }
    EXPECT_EQ(roundToInt(below_half), 1);
}

TEST_F(FleetCombat, BuildingChecksItsCallers)
{
    EXPECT_INTERNAL_ERROR(battle.addShip(makeVuskShip(1)), "!fleets.empty()");
    // An entry takes two elements, the index of a ship and its rating, and the rating is held
    // within 16 bits: 70000 becomes 32767. The result is the number of the entry.
    EXPECT_EQ(battle.addAttackListEntry(0, 70000), 0);
    EXPECT_EQ(battle.addAttackListEntry(1, -70000), 1);
    EXPECT_EQ(battle.attack_list, (std::vector<int16_t>{0, INT16_MAX, 1, INT16_MIN}));

    VuskShipRecord planet = makeVuskPlanet(1);
    planet.id = 1;
    addVuskFleet(battle, 0, {makeVuskShip(1)});
    EXPECT_EQ(battle.addShip(planet), 1);
    EXPECT_EQ(battle.findShip(1, false), &ship(0));
    EXPECT_EQ(battle.findShip(1, true), &ship(1));
    EXPECT_EQ(battle.findShip(2, false), nullptr);
    EXPECT_INTERNAL_ERROR(battle.addShip(makeVuskShip(2)), "ship.player == fleets.back()->data.player");
    EXPECT_INTERNAL_ERROR(battle.addShip(withBeams(makeVuskShip(1), 21, 1)), "data.isPlayable()");
}

TEST_F(FleetCombat, HasOneVisualizerAtATime)
{
    EXPECT_INTERNAL_ERROR(VuskNullVisualizer{battle}, "!the_battle.getVisualizer()");
    battle.detachVisualizer();
    EXPECT_INTERNAL_ERROR(battle.init(), "vis");

    auto first = std::make_unique<VuskNullVisualizer>(battle);
    battle.detachVisualizer();
    auto second = std::make_unique<VuskNullVisualizer>(battle);
    // The first one is detached already, so its end must not take the second one away from the
    // battle.
    first.reset();
    EXPECT_EQ(battle.getVisualizer(), second.get());
    EXPECT_EQ(VuskBattle(battle).getVisualizer(), nullptr);
    second.reset();
    EXPECT_EQ(battle.getVisualizer(), nullptr);
}

TEST_F(FleetCombat, AHitPassesTheShieldInProportion)
{
    start({makeVuskShip(1)}, {makeVuskShip(2)});
    // Kills shrink with the share of damage that the shield stops: of damage 40, shield 10 lets 30
    // pass, which is 3/4, so 15 of 20 kills remain and the crew falls from 100 to 85. With damage
    // power 0 the shield neither shrinks nor protects the crew. On a bare hull, damage 0 and kill
    // -5 count as 1 each, and the hull damage stops at 9999.
    const struct {
        double shield;
        int damage, kill, damage_power;
        std::array<double, 3> shield_damage_crew;
        double crew = 100;
    } cases[] = {
        {100, 40, 20, 1, {60, 0, 100}},
        {40, 40, 20, 1, {0, 0, 100}},
        {10, 40, 20, 1, {0, 30, 85}},
        {100, 40, 20, 0, {100, 0, 80}},
        {0, 0, -5, 1, {0, 1, 99}},
        {0, 30000, 30000, 1, {0, 9999, 0}},
        // Half a crew member still holds the unit; less is none.
        {100, 0, 20, 0, {100, 0, 0.5}, 20.5},
        {100, 0, 20, 0, {100, 0, 0}, 20.25},
    };
    for (const auto& c : cases) {
        // Brings back the state at the start, so no row builds on the one before.
        ship(1).init(1);
        status(1).shield = c.shield;
        status(1).crew = c.crew;
        battle.hitUnit(ship(1), ship(0), c.damage, c.kill, c.damage_power);
        EXPECT_EQ((std::array{status(1).shield, status(1).damage, status(1).crew}), c.shield_damage_crew) << &c - cases;
        EXPECT_EQ(status(1).last_hit_by, &ship(0));
    }
}

TEST_F(FleetCombat, AnOutnumberedSideHitsAsIfTheTargetWereLighter)
{
    start({makeVuskShip(1)}, {makeVuskShip(2), makeVuskShip(2)});
    const struct {
        // What counts is the lead of the defender's compensation over the attacker's, up to a
        // limit: leads of 1000 and 3000 both give a mass of 49. A lead of 250 gives 79, so damage
        // 20 takes 2000 / 80 = 25 from the shield instead of 20.
        int32_t attacker, defender;
        int mass;
    } cases[] = {{0, 0, 99}, {0, 250, 79}, {0, 3000, 49}, {-2000, -1000, 49}};
    for (const auto& c : cases) {
        battle.players[0].compensation = c.attacker;
        battle.players[1].compensation = c.defender;
        ship(1).init(1);
        battle.hitUnit(ship(1), ship(0), 20, 1, 1);
        EXPECT_EQ(status(1).shield, 100 - 2000 / (c.mass + 1)) << c.defender;
    }
}

TEST_F(FleetCombat, ACarrierWithoutWeaponTypesAttacksAPlanet)
{
    start({withFighters(makeVuskShip(1), 2, 10)}, {makeVuskPlanet(2)});
    EXPECT_TRUE(canAttack(ship(0), ship(1)));
    EXPECT_FALSE(canAttack(ship(1), ship(0)));
    playTicks(battle, INT32_MAX);
    EXPECT_FALSE(status(1).alive);
    EXPECT_EQ(status(0).ftrs_in, 10);
}

TEST_F(FleetCombat, LaunchersAreHeldBackUnlessThereIsNoTellingHowManyAreNeeded)
{
    // Torpedo 10 takes 60 shield: (100 / 60.01 + 100 / 60) * 1.2 + 1 launchers, just below 5, finish a test ship.
    start({withTorpedoes(makeVuskShip(1), 10, 10, 50)}, {makeVuskShip(3)});
    const auto count = [this](int sharers) {
        setLaunchersToFire(ship(0), ship(1), sharers);
        return status(0).launchers_to_fire;
    };
    EXPECT_EQ(count(0), 4);
    EXPECT_EQ(count(3), 2);

    // The torpedoes can no longer wear the shield down, so no number of them is enough and all 10
    // launchers fire. This holds even when the shield is already gone.
    status(1).shield_damage_scaling = 0;
    EXPECT_EQ(count(3), 10);
    status(1).shield = 0;
    EXPECT_EQ(count(3), 10);
}

TEST_F(FleetCombat, CrewOnlyTorpedoesThatKillNobodyAreAllFired)
{
    SmallShipList list;
    // Index 9 is torpedo type 10. Without damage power it works on the crew only. The changed list
    // has to be loaded before the ships are set up.
    list.torpedoes[9].damage_power = 0;
    list.writeTo(game.specs);
    game.load();
    start({withTorpedoes(makeVuskShip(1), 10, 10, 50)}, {makeVuskShip(2)});
    EXPECT_EQ(status(0).launchers_to_fire, 3);
    status(1).crew_kill_scaling = 0;
    setLaunchersToFire(ship(0), ship(1), 1);
    EXPECT_EQ(status(0).launchers_to_fire, 10);
}

TEST_F(FleetCombat, ATargetWithoutAnyAppealIsStillChosen)
{
    start({withBeams(makeVuskShip(1), 1, 1)}, {makeVuskShip(2)});
    // Element 1 is the rating in the first entry. The next init() chooses again with it, and even
    // a rating far below zero must not leave the fleet without an enemy.
    battle.attack_list[1] = -250;
    battle.init();
    EXPECT_EQ(battle.fleets[0]->enemy, &ship(1));
}

TEST_F(FleetCombat, StrongHullsTakeMoreDamage)
{
    start({makeVuskShip(1), makeVuskShip(1)}, {makeVuskShip(2), makeVuskShip(2)});
    // Halves count as the next whole point: 99.5 ends a ship of player 1 where 99 does not, and
    // 150.5 ends one of player 2 where 150 does not.
    const double damages[] = {99, 99.5, 150, 150.5};
    for (int i = 0; i < 4; ++i) {
        status(i).damage = damages[i];
    }
    EXPECT_TRUE(battle.playCycle());
    EXPECT_EQ(log.text, "killShip unit1\nkillShip unit3\n");
}

TEST_F(FleetCombat, SalvageIsDividedAmongAllUnitsAndArrivesOneByOne)
{
    const auto with_type = [](int type, int torpedoes) { return withTorpedoes(makeVuskShip(1), 0, type, torpedoes); };
    start({with_type(3, 12), with_type(3, 0), with_type(4, 0), with_type(0, 0)}, {makeVuskShip(2)});
    status(0).crew = 0;
    battle.playCycle();
    // 12 torpedoes over 4 units, the lost one included, make 3 each. The unit with another torpedo
    // type gets none of them.
    EXPECT_EQ(status(1).torps_pending, 3);
    EXPECT_EQ(status(2).torps_pending, 0);
    ship(1).recharge();
    EXPECT_EQ(status(1).torps, 1);
    EXPECT_EQ(status(1).torps_pending, 2);
}

TEST_F(FleetCombat, TheFighterWithTheHigherOddsIsShot)
{
    config.FighterKillOdds.setAll(0);
    // The odds belong to the owner of the fighter. With 0 against 100 nothing is left to chance,
    // and player 2 loses the fighter.
    config.FighterKillOdds.setValue(2, 100);
    start({withFighters(makeVuskShip(1), 1, 1)}, {withFighters(makeVuskShip(2), 1, 1)});
    battle.playCycle();
    EXPECT_EQ(status(0).ftrs_out, 1);
    EXPECT_EQ(status(1).ftrs_out, 0);
    EXPECT_TRUE(battle.players[1].objects.empty());
}

TEST_F(FleetCombat, AStalemateEndsAndSnapshotsKnowHowLongItHasLasted)
{
    // One torpedo hits in the first tick. The beams never reach.
    config.BeamFiringRange.setAll(50);
    start({withTorpedoes(withBeams(makeVuskShip(1), 1, 1), 1, 1, 1)}, {makeVuskShip(2)});
    playTicks(battle, VuskBattle::STALEMATE_TICKS - 10);
    // Without this hit the count would run from the start of the battle, and the end expected
    // below would be a tick too late.
    ASSERT_EQ(status(1).shield, 94);
    const VuskBattle::StatusToken token(battle);
    playTicks(battle, 100);
    EXPECT_EQ(battle.time, 1 + VuskBattle::STALEMATE_TICKS);

    battle.init();
    // init() has reset the battle, so the token must bring back the ticks since the last hit along
    // with the time, or the battle would not end at the same tick.
    token.restore(battle);
    playTicks(battle, 100);
    EXPECT_EQ(battle.time, 1 + VuskBattle::STALEMATE_TICKS);
}

TEST_F(FleetCombat, HitsWithoutEffectDoNotBreakAStalemate)
{
    config.ShieldDamageScaling.setAll(0);
    start({withBeams(makeVuskShip(1), 1, 1)}, {makeVuskShip(2)});
    playTicks(battle, 2 * VuskBattle::STALEMATE_TICKS);
    // Proves that the beam does hit, yet the battle ends as early as one without a shot.
    EXPECT_EQ(status(1).last_hit_by, &ship(0));
    EXPECT_EQ(battle.time, VuskBattle::STALEMATE_TICKS);
}

TEST_F(FleetCombat, DescribesItselfForDebugging)
{
    VuskShipRecord victim = makeVuskShip(12);
    victim.shield = 0;
    start({withTorpedoes(makeVuskShip(1), 1, 1, 5)}, {victim});
    // The torpedo flies 1000 in a cycle, so with the target at 1500 the dump after the first cycle
    // shows it still under way. The second cycle brings the hit that the counters report.
    battle.fleets[1]->pos.x = 1500;
    battle.playCycle();
    const std::string dump = dumpBattle(battle);
    for (const char* part : {"=== 1 (seed=", "\nfleet 1: pos=1500,0 alive=TRUE enemy=#1\n",
                             "\nship 1: crew=100 damage=0 shield=0 alive=TRUE bs=0 0 0 0 0 ts=0 0 0 0 0 fs=0 0 0 0 0 "
                             "ftrs_out=0 ftrs_in=0 cdn=0 torps=0\nplayer 1: num_live_ships=1\n"
                             "  1 at 1000,0 ene=#2 owner=#1 kill=5 expl=6 speed=1000 strikes=1 can_change=FALSE\n"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << " is not in\n" << dump;
    }
    EXPECT_TRUE(dump.ends_with("player 11: num_live_ships=0\n"));

    battle.playCycle();
    EXPECT_EQ(VuskBattle::getEventCounters(), "Torp hitting unit: 1\n");
    battle.init();
    EXPECT_EQ(VuskBattle::getEventCounters(), "");
}

// The sanitizers do most of the checking here.
TEST_F(FleetCombat, NoOptionOverflows)
{
    setUpMelee(battle, 8);
    for (const auto& unit : battle.ships) {
        unit->data.experience_level = 1;
    }
    const int extremes[] = {INT32_MIN, -1, 0, 1, 70000, INT32_MAX};
    // A fixed seed gives the same options in each run, so a failing round can be repeated. Options
    // that are no integer arrays draw no number from it, because the null check below comes first;
    // swapping the two conditions would change the whole sequence.
    std::mt19937 random(5);
    const auto pick = [&] { return extremes[random() % std::size(extremes)]; };
    for (int round = 0; round < 100; ++round) {
        // Keeps the extremes of one round out of the next.
        config.setDefaults();
        for (ConfigOption* option : config.getOptions()) {
            auto* const numbers = dynamic_cast<ConfigIntArrayBaseOption*>(option);
            if (numbers != nullptr && random() % 3 == 0) {
                std::generate_n(numbers->getArray(), numbers->getSize(), pick);
            }
        }
        config.AllowAlternativeCombat.setValue(round % 2);
        config.StandoffDistance.setValue(pick());
        battle.init();
        playTicks(battle, 400);
        for (const auto& unit : battle.ships) {
            EXPECT_GE(unit->status.shield, 0);
            EXPECT_GE(unit->status.torps, 0);
            EXPECT_GE(unit->status.ftrs_in, 0);
        }
    }
}

} // namespace
