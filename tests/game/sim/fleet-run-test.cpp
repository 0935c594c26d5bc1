/*
 * Follows a set-up through a fleet battle and back. One group of tests checks the records that
 * ships and planets take into battle and how units are grouped into fleets and rated as targets.
 * Another puts units into a battle by hand, sets their final status and applies the result to the
 * ship or planet. The rest run whole simulations and look at the state left behind. The fixture
 * holds the loaded game, the state, the options and an empty battle that these steps share.
 */
#include "game/sim/fleet-run.h"

#include "game/sim/fleet-setup.h"
#include "game/sim/fleet-units.h"
#include "support/game/scoped-game.h"
#include "support/sim/setups.h"
#include "util/random.h"
#include "vusk/config.h"
#include "vusk/database.h"
#include "vusk/visualizer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Numbers = std::vector<int>;

class SimFleetRun : public testing::Test {
protected:
    SimFleetRun()
    {
        game.loadWithConfig("");
        // A fixed seed makes the random draws repeat from one test run to the next.
        random_generator = RandomNumberGenerator(1);
    }

    /// Adds the unit to `battle` as it would enter one, for the test to decide what becomes of it.
    VuskShip& enter(const FleetWorkItem& item)
    {
        // The fleet has to exist before its ship is added. Each call opens a new fleet, so units
        // entered this way never share one.
        battle.addFleet(item.record.player);
        const int index = battle.addShip(item.record);
        battle.ships[index]->init(index);
        return *battle.ships[index];
    }

    /// The ratings with which the fleet of that ship wants the units, by their ids.
    std::map<int, int> getRatings(int id) const
    {
        // The fleet record only marks a slice of the battle's common attack list, by first index
        // and length. An entry names its target by position in the battle's ships, which is turned
        // into the unit's id here. The result of the search is used unchecked, so the id must
        // belong to a ship in the battle.
        const VuskFleetRecord& fleet = battle.findShip(id, false)->fleet->data;
        std::map<int, int> ratings;
        for (int i = 0; i < fleet.num_attacks; ++i) {
            const VuskAttackRecord entry = battle.getAttackListEntry(fleet.first_attack + i);
            ratings[battle.ships[entry.ship]->data.id] = entry.rating;
        }
        return ratings;
    }

    // Declared first, so the game is set up before the other members are built and outlives them.
    ScopedGame game{vusk_config_hooks};
    GSimState state;
    GSimOptions options = makeSimOptions(sm_Vusk);
    VuskBattle battle;
};

// The expected lists follow this order: mass, beams, beam type, launchers, torpedo type,
// torpedoes, bays, fighters.
Numbers getEquipment(const VuskShipRecord& r)
{
    return {r.mass,         r.num_beams,     r.beam_type, r.num_launchers,
            r.torpedo_type, r.num_torpedoes, r.num_bays,  r.num_fighters};
}

} // namespace

TEST_F(SimFleetRun, ShipsGetTheBonusesOfTheConfiguration)
{
    game.loadWithConfig("AllowEngineShieldBonus = Yes\nEngineShieldBonusRate = 10,0\n"
                        "EModEngineShieldBonusRate = 5,15\nEModExtraFighterBays = 1,2");
    GSimShip ship = makeSimShip(1, 1, hull_Aviary);
    ship.setExperienceLevel(2);
    EXPECT_EQ(getEquipment(buildFleetShipItem(ship).record), (Numbers{400 + 67 + 50, 5, 10, 0, 0, 0, 11, 150}));
    // The bonus bays come on top of the ship's own, and with 49 of its own the record ends at 50.
    ship.setNumBays(49);
    EXPECT_EQ(buildFleetShipItem(ship).record.num_bays, 50);

    ship = makeSimShip(1, 3, hull_Lancer);
    EXPECT_EQ(getEquipment(buildFleetShipItem(ship).record), (Numbers{110, 4, 10, 2, 10, 80, 0, 0}));
    // The code empties the torpedo store in the record, 80 becoming 0, but leaves the launchers. A
    // hull number outside the ship list is recorded as hull 0, and the mass then is the one set on
    // the ship.
    ship.setFriendlyCode("NTP");
    ship.setHullType(999);
    ship.setMass(77);
    EXPECT_EQ(getEquipment(buildFleetShipItem(ship).record), (Numbers{77, 4, 10, 2, 10, 0, 0, 0}));
    EXPECT_EQ(buildFleetShipItem(ship).record.hull, 0);
}

TEST_F(SimFleetRun, APlanetIsArmedByItsDefense)
{
    // Mass is 100 plus the defense, plus 100 more in the rows with a base: 100 + 50 + 100 = 250 in
    // the third. The two extra bays need some defense, as the first row has none. Defense 61 gives
    // 8 bays and 8 fighters, with the extra bays 10; a base adds 5 bays and its 20 fighters. The
    // last row shows alternative combat going past the 10 beams at which the row before it stops.
    const struct {
        const char* config;
        int defense, base_tech;
        Numbers equipment;
    } cases[] = {
        {"", 0, 0, {100, 0, 0, 0, 0, 0, 0, 0}},
        {"", 61, 0, {161, 4, 6, 0, 6, 0, 10, 8}},
        {"PlanetsHaveTubes = Yes", 50, 8, {250, 7, 8, 6, 8, 18 + 5, 14, 27}},
        {"", 1000, 1, {1200, 10, 10, 0, 10, 4, 39, 52}},
        {"AllowAlternativeCombat = Yes", 1000, 0, {1100, 18, 10, 0, 10, 0, 34, 32}},
    };
    for (const auto& c : cases) {
        game.loadWithConfig(std::string("EModExtraFighterBays = 2\n") + c.config);
        GSimPlanet& planet = addSimPlanet(state, 3, c.defense, c.base_tech);
        planet.setExperienceLevel(1);
        planet.setNumBaseTorpedoes(4, 10);
        planet.setDamage(50);
        const VuskShipRecord record = buildFleetPlanetItem(planet).record;
        EXPECT_EQ(getEquipment(record), c.equipment) << &c - cases;
        // The planet enters with no damage and full shields, although its damage was set to 50.
        EXPECT_EQ((Numbers{record.flags, record.damage, record.shield}), (Numbers{vsf_Planet, 0, 100}));
    }
}

TEST_F(SimFleetRun, FleetsFormByPlayerOrderAndSize)
{
    vusk_config.MaximumFleetSize = 3;
    int id = 0;
    for (const char* code : {"150", "050", "???", "???", "???", "???", "950"}) {
        ++id;
        addSimShip(state, id, 3, id == 3 ? hull_Barge : hull_Lancer).setFriendlyCode(code);
    }
    // The planet shares id 2 with a ship, so planets are listed below with a negative id.
    addSimPlanet(state, 3, 10).setId(2);
    state.getPlanet().setFriendlyCode("050");
    addSimShip(state, 9, 6, hull_Lancer);

    std::set<int> first_players;
    for (int attempt = 0; attempt < 10; ++attempt) {
        VuskBattle formed;
        setUpFleetBattle(formed, state, options);
        std::vector<Numbers> fleets;
        for (const auto& fleet : formed.fleets) {
            if (fleet->data.player == 3) {
                Numbers& ids = fleets.emplace_back();
                for (const auto& unit : formed.getShips(*fleet)) {
                    ids.push_back(unit->data.isPlanet() ? -unit->data.id : unit->data.id);
                }
            }
        }
        // The planet and the ships with codes 050 and 150 stand alone, in ascending order of code.
        // Ship 7 with code 950 goes ahead of the ships without a number and shares a fleet with
        // them; the limit of three units closes that fleet after ship 4, which leaves 5 and 6 for
        // the next.
        EXPECT_EQ(fleets, (std::vector<Numbers>{{-2}, {2}, {1}, {7, 3, 4}, {5, 6}}));
        first_players.insert(formed.fleets[0]->data.player);
    }
    // Either player's fleets may come first, and ten attempts must show both orders.
    EXPECT_EQ(first_players.size(), 2U);
}

TEST_F(SimFleetRun, TargetsAreRatedByWhoWantsThem)
{
    vusk_config.RatingRandomBonus = 1;
    vusk_config.RatingPEBonus = 300;
    addSimShip(state, 1, 3, hull_Lancer).setAggressiveness(5);
    addSimShip(state, 2, 3, hull_Barge).setAggressiveness(7);
    addSimShip(state, 3, 5, hull_Lancer).setAggressiveness(3);
    addSimShip(state, 4, 5, hull_Lancer).setAggressiveness(agg_Passive);
    addSimShip(state, 5, 6, hull_Barge).setAggressiveness(3);
    addSimShip(state, 6, 7, hull_Skiff).setAggressiveness(agg_Passive);
    addSimShip(state, 7, 7, hull_Barge).setFlags(sim_Deactivated);
    // Seven ships were added, but the deactivated one stays out of the battle.
    EXPECT_EQ(setUpFleetBattle(battle, state, options).size(), 6U);

    using Ratings = std::map<int, int>;
    // The ships of player 3 aim at players 5 and 7, so units 3, 4 and 6 carry the bonus of 300.
    // Unit 5 belongs to player 6, whom they do not aim at, and is listed without it because it
    // aims at them.
    EXPECT_EQ(getRatings(1), (Ratings{{3, 320}, {4, 300}, {5, 20}, {6, 300}}));
    // Player 6 has a quarrel with player 3 alone, so units 3, 4 and 6 do not appear at all.
    EXPECT_EQ(getRatings(5), (Ratings{{1, 320}, {2, 0}}));
    EXPECT_EQ(getRatings(6), (Ratings{{1, 0}, {2, 1}}));
}

TEST_F(SimFleetRun, WithoutEnemiesThereIsNoBattle)
{
    const auto expectPeace = [&] {
        // The run gets a copy, so that comparing the packed forms shows any change to the state.
        GSimState after(state);
        EXPECT_EQ(simulate(after, options).battles->getNumBattles(), 0);
        EXPECT_EQ(packSimulation(after), packSimulation(state));
    };
    expectPeace();
    addSimShip(state, 1, 3, hull_Lancer);
    addSimShip(state, 2, 3, hull_Lancer);
    expectPeace();
    addSimShip(state, 3, 6, hull_Lancer).setFlags(sim_Deactivated);
    expectPeace();
}

TEST_F(SimFleetRun, EachShipGetsItsOwnResult)
{
    // All four ships have id 1 and three have the same owner, so results can only reach the right
    // ship by its place in the state, not by id. The first one takes no part, which would shift
    // the others if results were simply dealt out in order.
    addSimShip(state, 1, 3, hull_Skiff).setFlags(sim_Cloaked | sim_Deactivated);
    addSimShip(state, 1, 3, hull_Colossus);
    addSimShip(state, 1, 3, hull_Roost).setFriendlyCode("NTP");
    // With so large a crew the ship cannot be taken over as an empty hull, so its loss shows as
    // owner 0.
    addSimShip(state, 1, 6, hull_Skiff).setCrew(10000);

    int signals = 0;
    BattleProgressSignal progress;
    progress.add([&] { ++signals; });
    GSimRunInfo info;
    runSimulation(state, options, info, progress);

    Numbers owners;
    Numbers fights;
    for (const GSimShip& ship : state.getShips()) {
        owners.push_back(ship.getOwner());
        fights.push_back(ship.stat_fights);
    }
    EXPECT_EQ(owners, (Numbers{3, 3, 3, 0}));
    EXPECT_EQ(fights, (Numbers{0, 1, 1, 1}));
    EXPECT_LT(state.getShip(1).getAmmo(), 400);
    EXPECT_GT(state.getShip(1).stat_torpedo_hits, 0);
    EXPECT_EQ(state.getShip(2).getAmmo(), 60);
    EXPECT_EQ(signals, 1);

    // The cast throws if the run kept another kind of database. Playing the kept battle must end
    // at the time it already holds, and with the same outcome as in the state.
    VuskBattle& sample = dynamic_cast<GVuskVcrDatabase&>(*info.battles).getBattle(0).battle;
    const int time = sample.time;
    playUnwatched(sample);
    EXPECT_EQ(sample.time, time);
    for (const auto& unit : sample.ships) {
        EXPECT_EQ(unit->data.ending_status, unit->data.player == 6 ? ves_Destroyed : ves_Survived);
    }
}

TEST_F(SimFleetRun, ALostShipIsCapturedOnlyWithoutCrewAndInOnePiece)
{
    // Crew and damage count as rounded: 0.4 is nobody and 99.4 is 99, so the first ship is
    // captured, while damage 99.5 makes 100 and crew 0.5 makes 1, and either prevents it. Damage
    // of 120 still allows a capture when both sides play race 2, but not when only one does.
    const struct {
        int owner, winner;
        double crew, damage;
        int new_owner;
    } cases[] = {
        {3, 6, 0.4, 99.4, 6}, {3, 6, 0, 99.5, 0}, {3, 6, 0.5, 99.4, 0},
        {2, 7, 0, 120, 7},    {2, 6, 0, 120, 0},  {6, 2, 0, 120, 0},
    };
    // The entries go by player number, so player 7 plays race 2 like player 2.
    game.loadWithConfig("PlayerRace = 1,2,3,4,5,6,2");
    for (const auto& c : cases) {
        GSimShip ship = makeSimShip(1, c.owner, hull_Lancer);
        GSimShip winner = makeSimShip(2, c.winner, hull_Lancer);
        VuskShip& unit = enter(buildFleetShipItem(ship));
        unit.status.alive = false;
        unit.status.crew = c.crew;
        unit.status.damage = c.damage;
        // Nobody has hit the unit yet, so there is no captor and even an empty ship counts as
        // destroyed.
        EXPECT_EQ(findEndingStatus(battle, unit), ves_Destroyed);

        unit.status.last_hit_by = &enter(buildFleetShipItem(winner));
        unit.data.ending_status = findEndingStatus(battle, unit);
        applyFleetShipResult(unit, ship);
        EXPECT_EQ(ship.getOwner(), c.new_owner) << &c - cases;
        EXPECT_EQ(ship.getCrew() == 10, c.new_owner != 0);
        EXPECT_EQ(ship.getAggressiveness(), agg_Passive);
    }
}

TEST_F(SimFleetRun, AStarbasePaysForTheBattle)
{
    game.loadWithConfig("PlanetsHaveTubes = Yes");
    GSimPlanet& planet = addSimPlanet(state, 3, 50, 8);
    planet.setBaseTorpedoTech(5);
    planet.setNumBaseTorpedoes(1, 10);
    planet.setNumBaseTorpedoes(10, 10);
    VuskShip& unit = enter(buildFleetPlanetItem(planet));
    // Damage of 34.6 is stored as 35, which pulls beam tech 8 down to 6 but leaves torpedo tech 5
    // alone. The six lost fighters come out of the base's 20.
    unit.status.damage = 34.6;
    unit.status.ftrs_in -= 6;
    unit.status.torps -= 3;
    applyFleetPlanetResult(unit, planet);

    // Three torpedoes of type 5 cost 30: one of type 10, and five of type 1.
    EXPECT_EQ((Numbers{planet.getOwner(), planet.getDamage(), planet.getBaseBeamTech(), planet.getBaseTorpedoTech(),
                       planet.getBaseFighters(), planet.getNumBaseTorpedoes(1), planet.getNumBaseTorpedoes(10)}),
              (Numbers{3, 35, 6, 5, 14, 5, 9}));
}

TEST_F(SimFleetRun, ABeatenPlanetChangesHands)
{
    addSimShip(state, 1, 6, hull_GreatAviary);
    // The reference points into the state, so after the run it shows the planet's new owner and
    // the lost base.
    const GSimPlanet& planet = addSimPlanet(state, 3, 10, 1);
    simulate(state, options);
    EXPECT_EQ((Numbers{planet.getOwner(), planet.getDefense(), planet.getBaseBeamTech(), planet.stat_fights}),
              (Numbers{6, 0, 0, 1}));
    EXPECT_EQ(planet.getFriendlyCode(), "???");
}

TEST_F(SimFleetRun, ABattleInWhichNothingHitsEnds)
{
    // No beam can hit, so neither ship can win, and the run has to stop by itself for this test to
    // return. Both must come out alive with untouched shields.
    game.loadWithConfig("BeamHitOdds = 0");
    addSimShip(state, 1, 3, hull_Skiff);
    addSimShip(state, 2, 6, hull_Skiff);
    GSimResult result;
    addSimRuns(result, state, options, 1);
    for (const GSimUnitResult& unit : result.units) {
        EXPECT_EQ((Numbers{unit.fights, unit.survived, unit.shield.min}), (Numbers{1, 1, 100}));
    }
}
