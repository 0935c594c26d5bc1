// The main paths of the classic runs are in tests/data/simulation/, which sim-report plays.

#include "game/config.h"
#include "game/sim/attack-rules.h"
#include "game/sim/battle-order.h"
#include "game/sim/classic-planet.h"
#include "game/sim/classic-ship.h"
#include "game/vcr/classic-database.h"
#include "support/base/console-capture.h"
#include "support/base/internal-error.h"
#include "support/game/scoped-game.h"
#include "support/sim/setups.h"
#include "util/random.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Numbers = std::vector<int64_t>;

// The constructor loads the game with an empty configuration before a test or a derived fixture
// builds units, since those refer to hulls in the ship list.
class SimRules : public testing::Test {
protected:
    SimRules() { game.loadWithConfig(""); }

    ScopedGame game;
    GSimState state;
};

using SimClassicRun = SimRules;

/// Two units and the options, each case of a table with its own.
struct Meeting {
    void setCodes(const char* code)
    {
        // The element type must be spelled out, as pointers to ships and to a planet have no
        // common type that could be deduced.
        for (GSimObject* unit : std::initializer_list<GSimObject*>{&a, &b, &planet}) {
            unit->setFriendlyCode(code);
        }
    }

    GSimShip a = makeSimShip(1, 5, hull_Lancer);
    GSimShip b = makeSimShip(2, 6, hull_Lancer);
    GSimPlanet planet;
    GSimOptions options;
};

// Fills side 0 as a run does: `adjustShipSide` changes values that `buildShipSide` has put into
// the record, so the order matters.
VcrRecord setUpShip(const GSimShip& ship, const GSimOptions& options)
{
    VcrRecord record;
    buildShipSide(record, 0, ship);
    adjustShipSide(record, 0, ship, options, {});
    return record;
}

class SimResult : public SimRules {
protected:
    SimResult() { state = makeSimFleets(1); }

    /// Adds a run after which the two ships have these owners, and the first that damage.
    GSimRunInfo add(int first_owner, int second_owner, int damage, int this_weight = 1, int total_weight = 1)
    {
        // Works on a copy, so `state` remains the common starting point of all runs.
        GSimState after(state);
        after.getShip(0).setOwner(first_owner);
        after.getShip(0).setDamage(damage);
        after.getShip(1).setOwner(second_owner);
        // Each run gets a database of its own, which lets a test tell by the pointer which run a
        // class keeps as its sample.
        GSimRunInfo info{this_weight, total_weight, 110, result.num_runs, new GClassicVcrDatabase(vcrtype_Host)};
        // `addResult` may rescale the weight in `info`; the caller gets the changed version.
        result.addResult(state, after, info);
        return info;
    }

    Numbers getWeights() const
    {
        Numbers weights;
        for (const GSimClassResult& outcome : result.classes) {
            weights.push_back(outcome.weight);
        }
        return weights;
    }

    GSimResult result;
};

} // namespace

TEST_F(SimRules, WhoAttacksAShip)
{
    // The question is whether `a` attacks `b`, not the reverse. That is why an alliance counts
    // from 5 to 6 but not from 6 to 5, and why a cloak protects `b` yet does not hold back `a`.
    // Aggressiveness 6 names the owner of `b`; 7 names someone else, so an enemy setting is needed
    // for an attack. Equal friendly codes prevent it, except for the special ones at the end.
    const std::pair<std::function<void(Meeting&)>, bool> cases[] = {
        {[](Meeting&) {}, true},
        {[](Meeting& m) { m.b.setOwner(5); }, false},
        {[](Meeting& m) { m.b.setOwner(0); }, false},
        {[](Meeting& m) { m.b.setFlags(sim_Deactivated); }, false},
        {[](Meeting& m) { m.b.setFlags(sim_Cloaked); }, false},
        {[](Meeting& m) { m.a.setFlags(sim_Cloaked); }, true},
        {[](Meeting& m) { m.a.setAggressiveness(6); }, true},
        {[](Meeting& m) { m.a.setAggressiveness(7); }, false},
        {[](Meeting& m) { m.a.setAggressiveness(7), m.options.enemy_settings.set(5, 6, true); }, true},
        {[](Meeting& m) { m.a.setAggressiveness(agg_Passive), m.options.enemy_settings.set(5, 6, true); }, false},
        {[](Meeting& m) { m.b.setAggressiveness(agg_NoFuel); }, false},
        {[](Meeting& m) { m.options.alliance_settings.set(5, 6, true); }, false},
        {[](Meeting& m) { m.options.alliance_settings.set(6, 5, true); }, true},
        {[](Meeting& m) { m.setCodes("ATT"); }, false},
        {[](Meeting& m) { m.setCodes("mkt"); }, true},
        {[](Meeting& m) { m.setCodes("lfm"); }, true},
        {[](Meeting& m) { m.setCodes("NTP"); }, true},
    };
    for (const auto& c : cases) {
        Meeting m;
        c.first(m);
        // The pointer difference is the index of the case, shown if the check fails.
        EXPECT_EQ(isShipAttacking(m.a, m.b, m.options), c.second) << &c - cases;
    }
}

TEST_F(SimRules, WhoFightsAPlanet)
{
    // The planet belongs to player 12, as the settings show. Its code NUK reaches a ship without
    // fuel, ATT does not. Players 3, 4 and 10 are left alone even under NUK, but player 3 loses
    // this without beams and player 10 by naming 12 as the enemy.
    const std::pair<std::function<void(Meeting&)>, bool> cases[] = {
        {[](Meeting&) {}, true},
        {[](Meeting& m) { m.planet.setFriendlyCode("ATT"); }, false},
        {[](Meeting& m) { m.setCodes("ATT"), m.a.setAggressiveness(agg_Passive); }, true},
        {[](Meeting& m) { m.options.alliance_settings.set(12, 5, true); }, false},
        {[](Meeting& m) { m.a.setOwner(3); }, false},
        {[](Meeting& m) { m.a.setOwner(3), m.a.setNumBeams(0); }, true},
        {[](Meeting& m) { m.a.setOwner(4); }, false},
        {[](Meeting& m) { m.a.setOwner(10); }, false},
        {[](Meeting& m) { m.a.setOwner(10), m.a.setAggressiveness(12); }, true},
        {[](Meeting& m) { m.a.setFlags(sim_PlanetImmunity | sim_PlanetImmunitySet); }, false},
        {[](Meeting& m) { m.a.setFlags(sim_Cloaked), m.a.setAggressiveness(agg_Kill); }, false},
        {[](Meeting& m) { m.setCodes("mkt"), m.a.setAggressiveness(agg_Kill); }, false},
        {[](Meeting& m) { m.setCodes("???"), m.options.enemy_settings.set(5, 12, true); }, false},
    };
    for (const auto& c : cases) {
        Meeting m;
        // These defaults come before the change, so a case can override them.
        m.planet.setFriendlyCode("NUK");
        m.a.setAggressiveness(agg_NoFuel);
        c.first(m);
        EXPECT_EQ(isFightPossible(m.a, m.planet, m.options), c.second) << &c - cases;
        // The answer must not depend on which unit is named first.
        EXPECT_EQ(isFightPossible(m.planet, m.a, m.options), c.second) << &c - cases;
    }
}

TEST_F(SimRules, BattleOrder)
{
    // The numbers are the ship's order under Host, then those of ship and planet under Dravn. A
    // numeric code is the order itself, but 000 counts as 0 only under Dravn and gives 1000 under
    // Host. Other codes lead to values from 1000 on, apart from the planet's NUK, which goes first
    // with 0.
    const std::pair<std::function<void(Meeting&)>, Numbers> cases[] = {
        {[](Meeting& m) { m.setCodes("042"); }, {42, 42, 42}},
        {[](Meeting& m) { m.setCodes("000"); }, {1000, 0, 0}},
        {[](Meeting& m) { m.setCodes("NUK"); }, {1000, 1000, 0}},
        {[](Meeting& m) { m.a.setAggressiveness(agg_NoFuel); }, {1015, 1000, 1001}},
        {[](Meeting& m) { m.a.setHullType(hull_Barge), m.planet.setDefense(0); }, {1000, 1002, 1003}},
    };
    for (const auto& [change, orders] : cases) {
        Meeting m;
        change(m);
        EXPECT_EQ((Numbers{getBattleOrderHost(m.a), getBattleOrderDravn(m.a), getBattleOrderDravn(m.planet)}), orders);
    }

    // All three units have order 100, so the tie-break decides: the planet comes after the first
    // ship and before the second.
    Meeting m;
    m.setCodes("100");
    EXPECT_TRUE(compareBattleOrderDravn(m.a, m.planet));
    EXPECT_TRUE(compareBattleOrderDravn(m.planet, m.b));
}

TEST_F(SimClassicRun, ExtremeShipsStayWithinTheRecord)
{
    GSimShip wreck = makeSimShip(1, 3, hull_Bastion);
    // Damage above 100 must bring the weapons down to zero and not to negative counts.
    wreck.setDamage(150);
    VcrRecord record = setUpShip(wreck, makeSimOptions(sm_Dravn4));
    EXPECT_EQ((Numbers{record.object[0].beam_count, record.launchers[0], record.torpedoes[0]}), (Numbers{0, 0, 0}));

    // The damage of 150 remains, hence no shield. The bonus would lift the mass of 32000 beyond
    // 32767, the most that 16 signed bits hold, so it stops there. A hull number outside the list
    // is stored as 0 with picture 200.
    wreck.setOwner(1);
    wreck.setHullType(999);
    wreck.setMass(32000);
    GSimOptions options = makeSimOptions(sm_Host);
    options.engine_shield_bonus = 1000;
    record = setUpShip(wreck, options);
    EXPECT_EQ((Numbers{record.shield[0], record.mass[0], record.object[0].hull, record.object[0].picture}),
              (Numbers{0, 32767, 0, 200}));
}

TEST_F(SimClassicRun, StoredTorpedoesCountOnlyWithAStarbase)
{
    game.loadWithConfig("PlanetsHaveTubes = Yes");
    GSimPlanet& planet = addSimPlanet(state, 3, 100);
    const auto countTorpedoes = [&] {
        VcrRecord record;
        buildPlanetSide(record, planet, sm_Dravn4);
        return record.torpedoes[1];
    };
    // Without a base the 40 stored torpedoes are ignored and only the planet's own 15 count.
    // Setting a beam tech creates the base, which makes it 55.
    planet.setNumBaseTorpedoes(7, 40);
    EXPECT_EQ(countTorpedoes(), 5 * 3);
    planet.setBaseBeamTech(1);
    EXPECT_EQ(countTorpedoes(), 5 * 3 + 40);
    // The sum would now be far above 255, where the count in the record ends.
    planet.setNumBaseTorpedoes(10, 32767);
    EXPECT_EQ(countTorpedoes(), 255);
}

TEST_F(SimClassicRun, ADravnPlanetKeepsADefenseOfAtLeastZero)
{
    GSimPlanet& planet = addSimPlanet(state, 3, 2, 5);
    VcrRecord before;
    // 25 fighters before and none after is a loss greater than planet and base can cover; both
    // figures stop at 0.
    before.fighters[1] = 25;
    applyPlanetSide(VcrRecord(), planet, before, makeSimOptions(sm_Dravn4));
    EXPECT_EQ((Numbers{planet.getDefense(), planet.getBaseFighters()}), (Numbers{0, 0}));

    planet.setDefense(100);
    // Damage of 120 exceeds the defense of 100. The defense ends at 0 and the base is lost.
    planet.setDamage(120);
    applyDravnPlanetDamage(planet);
    EXPECT_EQ(planet.getDefense(), 0);
    EXPECT_FALSE(planet.hasBase());
}

TEST_F(SimClassicRun, WeightsAndRadixStopGrowingAt31Bits)
{
    GSimRunInfo info;
    info.init(110);
    // The first call takes the 59 % branch and the others the 41 % branch. Four calls bring the
    // total to 100^4; a fifth factor of 100 would not fit into 31 bits, so the total stays and the
    // weight is divided by 100 instead, which preserves the ratio.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(info.getWeightedChoice(59, 100), i == 0);
    }
    EXPECT_EQ(info.total_weight, 100'000'000);
    EXPECT_EQ(info.this_weight, 59 * 41 * 41 * 41 * 41 / 100);

    // Doubling 40 times would need more than 31 bits; the radix has to stick at the maximum and
    // not wrap.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(info.getSeriesChoice(2), 0);
    }
    EXPECT_EQ(info.series_radix, INT32_MAX);
}

TEST_F(SimClassicRun, ASeriesIsRepeatableAndItsWeightsAddUp)
{
    addSimShip(state, 1, 3, hull_LancerHeavy);
    addSimShip(state, 2, 6, hull_Roost);
    const std::string before = packSimulation(state);
    GSimOptions options = makeSimOptions(sm_Host);
    options.seed_control = true;
    options.random_left_right = true;

    // 110 seeds, two sides, and a two-way weighted choice. The two weights of that choice add up
    // to 100, so 440 runs have a sum of 110 × 2 × 100 = 22000.
    constexpr int SERIES = 110 * 2 * 2;
    GSimResult first;
    GSimResult second;
    addSimRuns(first, state, options, SERIES);
    // Moves the generator on, so equal results prove that the series does not depend on its state.
    random_generator.next();
    addSimRuns(second, state, options, SERIES);

    EXPECT_EQ(first.units, second.units);
    EXPECT_EQ(first.units[0].fights, SERIES);
    EXPECT_EQ(first.sum_weights, 110 * 2 * 100);
    ASSERT_EQ(first.classes.size(), second.classes.size());
    int64_t sum = 0;
    for (size_t i = 0; i < first.classes.size(); ++i) {
        EXPECT_EQ(first.classes[i].weight, second.classes[i].weight);
        sum += first.classes[i].weight;
    }
    EXPECT_EQ(sum, first.sum_weights);
    // The runs must leave the caller's setup as it was.
    EXPECT_EQ(packSimulation(state), before);
}

TEST_F(SimClassicRun, CodesAreRolledAnewOnlyOnRequest)
{
    addSimShip(state, 1, 3, hull_Skiff).setFlags(sim_Random);
    GSimOptions options;
    // The first run keeps the placeholder code, because the flag on the ship alone is not enough;
    // the option has to ask for a roll as well.
    simulate(state, options);
    EXPECT_EQ(state.getShip(0).getFriendlyCode(), "???");
    options.randomize_fcodes_every_time = true;
    simulate(state, options);
    EXPECT_TRUE(isNumericFriendlyCode(state.getShip(0).getFriendlyCode()));
}

TEST_F(SimResult, RunsWithTheSameSurvivorsFormAClass)
{
    add(3, 0, 40);
    add(6, 6, 10);
    // Both classes have weight 1 here, and the older one stays in front.
    EXPECT_EQ(result.classes[0].counts.at(3), 1);
    const GSimRunInfo latest = add(6, 6, 70);
    add(3, 0, 20);
    // A run of weight 0 forms a class and counts as a run, but adds nothing to the sums.
    add(0, 0, 100, 0);

    EXPECT_EQ(getWeights(), (Numbers{2, 2, 0}));
    EXPECT_EQ(result.classes[0].counts.at(6), 2);
    // The sample is the latest run of the class, not its first.
    EXPECT_EQ(result.classes[0].sample, latest.battles);
    EXPECT_EQ((Numbers{result.num_runs, result.sum_weights, result.planet_index}), (Numbers{5, 4, -1}));
    EXPECT_EQ((Numbers{result.units[0].survived, result.units[0].captured}), (Numbers{2, 2}));
    // Minimum and maximum include the run of weight 0, hence 100; the total is 40 + 10 + 70 + 20 =
    // 140.
    EXPECT_EQ(result.units[0].damage, (GSimUnitValue{10, 100, 140}));
}

TEST_F(SimResult, WeightsMeetOnTheLargerScale)
{
    const ConsoleCapture capture;
    add(3, 0, 40);
    // This total of 100 raises the scale, so the earlier weight of 1 becomes 100. The next run
    // arrives on the old scale and is raised too, which gives its class 59 + 100 = 159.
    add(0, 6, 10, 59, 100);
    EXPECT_EQ(add(0, 6, 20).this_weight, 100);
    EXPECT_EQ(capture.getLines(lvl_Warning),
              (ConsoleCapture::Lines{"Simulator: changing weight from 1 to 100",
                                     "Simulator: incoming fight weight 1, expecting 100"}));
    EXPECT_EQ(getWeights(), (Numbers{159, 100}));
    EXPECT_EQ(result.sum_weights, 259);
    // Each damage is multiplied by its weight: 40 × 100, 10 × 59 and 20 × 100.
    EXPECT_EQ(result.units[0].damage.total, 4000 + 590 + 2000);
}

TEST_F(SimResult, LargeWeightsDoNotOverflow)
{
    constexpr int SCALE = 100'000'000;
    for (int i = 0; i < 30; ++i) {
        add(3, 0, 99, SCALE, SCALE);
    }
    // The scale grows tenfold, so the 30 earlier runs count 300 × SCALE and this one 10 × SCALE.
    // The sum of 31,000,000,000 needs 64 bits.
    add(3, 0, 99, 10 * SCALE, 10 * SCALE);
    EXPECT_EQ(result.sum_weights, int64_t{310} * SCALE);
    EXPECT_EQ(result.units[0].damage.total, 99 * result.sum_weights);
}

TEST_F(SimResult, EachKindOfUnitHasItsOwnFigures)
{
    addSimPlanet(state, 3, 100, 5);
    GSimState after(state);
    // The first run has no fights and no losses, so it contributes only crew and starting fighters
    // to the totals.
    after.resetStatistics();
    GSimRunInfo info;
    result.addResult(state, after, info);

    // Both ships get the same figures, but only those that suit their weapons may count: the first
    // fires torpedoes, the second has fighters. Two fights within a run count as one run with
    // fighting.
    for (GSimShip& ship : after.getShips()) {
        ship.setAmmo(ship.getAmmo() - 8);
        ship.stat_torpedo_hits = 5;
        ship.stat_min_fighters = 90;
        ship.stat_fights = 2;
    }
    after.getPlanet().setDefense(60);
    after.getPlanet().setBaseFighters(17);
    after.getPlanet().stat_min_fighters = 12;
    info.init(1);
    result.addResult(state, after, info);

    const auto getTotals = [](const GSimUnitResult& unit) {
        return Numbers{unit.fights,     unit.torpedoes_fired.total, unit.fighters_lost.total,
                       unit.crew.total, unit.torpedo_hits.total,    unit.min_fighters.total};
    };
    ASSERT_EQ(result.planet_index, 2);
    EXPECT_EQ(getTotals(result.units[0]), (Numbers{1, 8, 0, 1400, 5, 0}));
    EXPECT_EQ(getTotals(result.units[1]), (Numbers{1, 0, 8, 1200, 0, 150 + 90}));
    // For a planet the crew figure is the defense lost, 100 - 60 = 40, whereas ships report the
    // crew on board.
    EXPECT_EQ(getTotals(result.units[2]), (Numbers{0, 0, 3, 40, 0, 30 + 12}));
    EXPECT_EQ(result.classes[0].counts.at(3), 2);

    // Old and new state must hold the same units, since results are matched by position; a planet
    // in just one of them is an internal error.
    after.removePlanet();
    EXPECT_INTERNAL_ERROR(result.addResult(state, after, info), "old_state.hasPlanet() == new_state.hasPlanet()");
}

TEST_F(SimClassicRun, WeaponsWithoutATypeAndAnUnknownEngineDoNotStopARun)
{
    // Type 0 means no weapon and no valid engine. Each mode has to finish the run and leave the
    // passive opponent undamaged and with its owner.
    for (int mode = 0; mode < NUM_SIM_MODES; ++mode) {
        GSimState setup;
        GSimShip& unarmed = addSimShip(setup, 1, 3, hull_Lancer);
        unarmed.setBeamType(0);
        unarmed.setTorpedoType(0);
        unarmed.setEngineType(0);
        addSimShip(setup, 2, 6, hull_Lancer).setAggressiveness(agg_Passive);
        simulate(setup, makeSimOptions(static_cast<GSimMode>(mode)));
        EXPECT_EQ(setup.getShip(1).getDamage(), 0) << mode;
        EXPECT_EQ(setup.getShip(1).getOwner(), 6) << mode;
    }
}
