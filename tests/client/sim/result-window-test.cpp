/*
 * Drives the result window of the battle simulator through single runs, series, open-ended
 * repetition, the details page and the replay of samples. showResults() makes the first run, lets
 * a script work in the open window and closes it if the script has not; the scripts compare the
 * counts in getResult() with the text on the screen. The SimulateTest cases go through the whole
 * simulator or call simulate() directly. All of them take their units and options from sim_setup
 * and sim_options, which a test has to change before the window is made.
 */
#include "client/sim/result-window.h"

#include "game/sim/options.h"
#include "game/sim/state.h"
#include "support/screens/sim-screen-test.h"
#include "support/vcr/recordings.h"
#include "ui/window.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int KEY_LEFT_SHIFT = 304; ///< SDL's code, which has no name of ours.

class SimResultWindowTest : public SimScreenTest {
protected:
    SimResultWindowTest()
    {
        // Two owners are needed for a battle. If both ships belonged to one player, runFirst()
        // would fail and there would be no results to show.
        addSimShip(sim_setup, 1, 1, hull_Lancer);
        addSimShip(sim_setup, 2, 2, hull_Lancer);
        sim_options = makeSimOptions(sm_Dravn4);
    }

    /// Runs the set-up once and shows the results for the script, which leaves the window open.
    int showResults(const std::function<void(WSimResultWindow&)>& script)
    {
        WSimResultWindow window(sim_setup, sim_options);
        // The first run is made before the window opens, so every script starts with one
        // simulation already counted.
        EXPECT_TRUE(window.runFirst());
        const int result = playWindow(window, [&] {
            EXPECT_EQ(getTitle(), "Simulation Results");
            script(window);
            // A script may have closed the window itself, as with the e key on the details page.
            // Then no window is left to take the Escape.
            if (isRunning()) {
                EXPECT_EQ(getTitle(), "Simulation Results");
                EXPECT_TRUE(isUpToDate());
                press(key_Escape);
            }
        });
        // Kept in the fixture because the window is gone once this method returns.
        unit = window.getCurrentUnit();
        return result;
    }

    /// Lets a series or a repetition run to its end.
    void runSeries(const std::function<void()>& start)
    {
        // The waiting text has to be looked for before settle(), since it proves that the series
        // has started and is still running.
        start();
        EXPECT_TRUE(shows("Wait..."));
        settle();
    }

    void openDetails()
    {
        press(key_Right);
        // Makes sure that the page has changed, so that later keys go to the list of units and not
        // to the list of outcomes.
        EXPECT_TRUE(shows("Fought:"));
    }

    int unit = -1; ///< What the window called the current unit when it ended.
};

TEST_F(SimResultWindowTest, RunsOnceAgainAndInSeries)
{
    EXPECT_EQ(showResults([&](WSimResultWindow& window) {
                  EXPECT_TRUE(shows("1 simulation"));
                  snapshot("sim-results");
                  press(key_Space);
                  EXPECT_EQ(window.getResult().num_runs, 2);
                  EXPECT_TRUE(shows("2 simulations"));

                  // A series does not add a fixed number of runs but goes on to the next multiple
                  // of its length: from 2 to 110, and then from 110 to 220.
                  runSeries([&] { press('s'); });
                  EXPECT_EQ(window.getResult().num_runs, 110);
                  EXPECT_TRUE(shows("110 simulations"));
                  runSeries([&] { click("S - Series"); });
                  EXPECT_EQ(window.getResult().num_runs, 220);

                  // The shares add up to all runs.
                  int64_t weights = 0;
                  for (const GSimClassResult& outcome : window.getResult().classes) {
                      weights += outcome.weight;
                  }
                  // The options here give every run the same weight of 1, so the sum of the
                  // weights is the number of runs.
                  EXPECT_EQ(weights, 220);

                  openDetails();
                  EXPECT_TRUE(shows("220 simulations"));
                  EXPECT_TRUE(shows("Fought: 220 (100.0%)"));
                  snapshot("sim-results-details");
              }),
              cm_Cancel);
}

TEST_F(SimResultWindowTest, CountsRunsNotWeightsUnderSeedControl)
{
    // A chance of extra mass doubles the series, and weighs its runs differently.
    const struct {
        GSimBalancingMode balancing;
        int series;
        bool shows_runs; ///< An outcome shows its number of runs only while every run weighs the same.
    } cases[] = {{bm_None, 220, true}, {bm_360kt, 440, false}};
    for (const auto& c : cases) {
        sim_options.only_one_battle = true;
        sim_options.seed_control = true;
        sim_options.balancing_mode = c.balancing;
        showResults([&](WSimResultWindow& window) {
            runSeries([&] { press('s'); });
            EXPECT_EQ(window.getResult().num_runs, c.series);
            // An outcome with its number of runs reads like 110 (100.0%), so the closing
            // characters tell whether such a number is on the page.
            const std::string totals = readScreen();
            EXPECT_EQ(totals.find("%)") != std::string::npos, c.shows_runs) << totals;
            openDetails();
            // The details page counts fights, not weights, so it gives the full length of the
            // series in both rows.
            EXPECT_TRUE(shows("Fought: " + std::to_string(c.series) + " (100.0%)")) << readScreen();
        });
    }
}

TEST_F(SimResultWindowTest, RepeatsUntilAPlainKey)
{
    showResults([&](WSimResultWindow& window) {
        press('r');
        // Polling goes on as long as the repetition does, so it serves below as the sign that a
        // key has or has not stopped it.
        EXPECT_TRUE(isPolling());
        idle(5);
        // Neither a modifier, nor a key with one, nor the wheel or the quit key stops it; nor do they reach a window.
        for (const int key : {KEY_LEFT_SHIFT, km_Ctrl | 'x', km_Alt | key_Escape, int{key_WheelUp}, int{key_Quit}}) {
            press(key);
            EXPECT_TRUE(isPolling()) << key;
        }
        // The first run and five idle rounds of one run each would make 6. A higher count shows
        // that the repetition went on while the ignored keys came in.
        const int runs = window.getResult().num_runs;
        EXPECT_GT(runs, 6);

        // Any plain key stops it, and is used up.
        press(key_Escape);
        EXPECT_FALSE(isPolling());
        EXPECT_EQ(getTitle(), "Simulation Results");
        // The text must have caught up with the last run, although the repetition was cut off at
        // an arbitrary point.
        EXPECT_TRUE(shows(std::to_string(window.getResult().num_runs) + " simulations"));

        // Escape is no special case: a letter, a function key, an arrow and Space stop the
        // repetition too. Each key gets a repetition of its own.
        for (const int key : {int{'x'}, int{key_F1}, int{key_Down}, int{key_Space}}) {
            press('r');
            press(key);
            EXPECT_FALSE(isPolling()) << key;
        }

        // The window does not answer the quit key either.
        press(key_Quit);
        EXPECT_EQ(getTitle(), "Simulation Results");
    });
}

TEST_F(SimResultWindowTest, WatchesTheSampleOfAnOutcome)
{
    showResults([&](WSimResultWindow&) {
        // The replay opens over the results, and both Escape and its exit button lead back to
        // them, so the same outcome can be watched twice.
        press(key_Enter);
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        snapshot("sim-sample");
        press(key_Escape);
        click("ENTER - Watch sample");
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        click("ESC - Exit");

        // Not on the other page, and 'e' not on this one.
        press('e');
        openDetails();
        // The check for this key is in showResults(): a replay opened here would fail its test of
        // the title after the script.
        press(key_Enter);
    });
}

TEST_F(SimResultWindowTest, AnOutcomeWithoutBattlesHasNothingToWatch)
{
    // In about one run of ten the codes match, and nobody fights.
    for (int id : {1, 2}) {
        // getShip() counts from 0 while the ids start at 1. Both codes begin with ab and end in a
        // random character, so they are equal whenever the two draws agree.
        GSimShip& ship = sim_setup.getShip(id - 1);
        ship.setFriendlyCode("ab#");
        ship.setRandomFromFriendlyCode();
    }
    sim_options.randomize_fcodes_every_time = true;
    // A fixed seed gives the same sequence of rand() each time, so the outcomes of the series do
    // not change from one test run to the next.
    srand(1);
    showResults([&](WSimResultWindow& window) {
        runSeries([&] { press('s'); });
        const std::vector<GSimClassResult>& outcomes = window.getResult().classes;
        const auto peaceful = std::ranges::find_if(
            outcomes, [](const GSimClassResult& outcome) { return outcome.sample->getNumBattles() == 0; });
        // The outcome without battles must exist, and must not be the first. Its distance from the
        // front is the number of Downs that reach it, and the first outcome serves below as the
        // one that can be watched.
        ASSERT_NE(peaceful, outcomes.end());
        ASSERT_NE(peaceful, outcomes.begin());
        press(key_Down, static_cast<int>(peaceful - outcomes.begin()));
        press(key_Enter);
        EXPECT_EQ(getTitle(), "Simulation Results");
        press(key_Home);
        press(key_Enter);
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        press(key_Escape);
    });
}

TEST_F(SimResultWindowTest, GivesTheUnitToEdit)
{
    addSimPlanet(sim_setup, 2, 50);
    // Units count from 0 with the ships before the planet: 0 and 1 are the ships and 2 is the
    // planet. Five Downs go past the end of the list and must stop at 2.
    const struct {
        int downs;
        int unit;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(showResults([&](WSimResultWindow&) {
                      openDetails();
                      press(key_Down, c.downs);
                      press('e');
                  }),
                  cm_OK);
        EXPECT_EQ(unit, c.unit) << c.downs;
    }
    EXPECT_EQ(showResults([&](WSimResultWindow&) {
                  click("Details");
                  click("E - Edit this ship");
              }),
              cm_OK);
}

TEST_F(SimResultWindowTest, ShowsWhatEachKindOfUnitHasLeft)
{
    // Drops the fixture's ships. The new units stand in the order in which Down reaches them: a
    // ship with torpedoes, a carrier, a ship with neither, and a planet with a starbase.
    sim_setup = GSimState();
    addSimShip(sim_setup, 1, 1, hull_Lancer);
    addSimShip(sim_setup, 2, 2, hull_Roost);
    GSimShip& plain = addSimShip(sim_setup, 3, 2, hull_Barge);
    plain.setAggressiveness(agg_Passive);
    addSimPlanet(sim_setup, 2, 50, 3);

    // Checks the rows both ways, because a row left over from the unit before would go unnoticed
    // if only the expected ones were looked for.
    const auto expectRows = [&](std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
        for (const char* label : shown) {
            EXPECT_TRUE(shows(label)) << label;
        }
        for (const char* label : hidden) {
            EXPECT_FALSE(shows(label)) << label;
        }
    };
    showResults([&](WSimResultWindow&) {
        openDetails();
        expectRows({"Damage:", "Shields:", "Crew Left:", "Torps Launched:", "Torps Left:", "Torps Hit:"},
                   {"Fighters Lost:", "Defense Lost:"});
        press(key_Down);
        expectRows({"Crew Left:", "Fighters Lost:", "Fighters Left:", "Min Ftr aboard:"}, {"Torps Left:"});
        snapshot("sim-results-carrier");
        press(key_Down);
        expectRows({"Damage:", "Shields:", "Crew Left:"}, {"Fighters Lost:", "Torps Left:"});
        press(key_Down);
        expectRows({"Damage:", "Shields:", "Defense Lost:", "SB Ftrs Lost:", "Min Ftrs:"}, {"Crew Left:"});
    });
}

TEST_F(SimResultWindowTest, SaysSoWhenNobodyFights)
{
    // This is the second ship, which now has the same owner as the first. Nobody is left to fight,
    // so the first run is refused and not counted.
    sim_setup.getShip(1).setOwner(1);
    WSimResultWindow window(sim_setup, sim_options);
    EXPECT_FALSE(window.runFirst());
    EXPECT_EQ(window.getResult().num_runs, 0);
}

} // namespace

using SimulateTest = SimScreenTest;

TEST_F(SimulateTest, FromAnEmptySetUpToTheUnitToEdit)
{
    useSimulator([&] {
        press(key_Insert);
        press(key_Escape);
        press(key_Insert);
        press(key_Escape);
        press('o');
        // The two ships need different owners, or Enter would have no battle to simulate.
        answer("Set Owner", "2");
        // The rest of the script needs both ships, so a wrong number ends it here.
        ASSERT_EQ(sim_setup.getNumShips(), 2);

        press(key_Enter);
        EXPECT_TRUE(shows("1 simulation"));
        press(key_Space);
        EXPECT_TRUE(shows("2 simulations"));
        press('s');
        settle();
        EXPECT_TRUE(shows("110 simulations"));

        press(key_Enter);
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        press(key_Escape);

        // Right opens the details page, Down goes to the second ship, and e returns to the
        // simulator with that ship selected.
        press(key_Right);
        press(key_Down);
        press('e');
        EXPECT_EQ(getTitle(), "Battle Simulator");

        // The second ship is the current one, so it goes.
        press(key_Delete);
        ASSERT_EQ(sim_setup.getNumShips(), 1);
        EXPECT_EQ(sim_setup.getShip(0).getId(), 1);
    });
}

TEST_F(SimulateTest, PlaysAFleetSample)
{
    addSimShip(sim_setup, 1, 1, hull_Lancer);
    addSimShip(sim_setup, 2, 2, hull_Lancer);
    // In this mode the sample is one battle of whole fleets. It opens in a player with a clock,
    // which stands at 0:00 at the start.
    sim_options = makeSimOptions(sm_Vusk);
    useSimulator([&] {
        press(key_Enter);
        EXPECT_TRUE(shows("1 simulation"));
        press(key_Enter);
        EXPECT_TRUE(shows("0:00"));
        EXPECT_TRUE(shows("1 Racial 2 unit"));
        snapshot("sim-fleet-sample");
        press(key_Escape);
        EXPECT_EQ(getTitle(), "Simulation Results");
        press(key_Escape);
    });
}

TEST_F(SimResultWindowTest, ShowsAFullSetUp)
{
    // Every player with a share of 25 ships, of every kind, and a planet with a starbase.
    constexpr int HULLS[] = {hull_Lancer, hull_Aviary, hull_Bastion, hull_Skiff, hull_GreatAviary};
    sim_setup = GSimState();
    for (int id = 1; id <= 25; ++id) {
        // Deals out owners and hulls in turn. The owner of ship 1 is 1, and ship NUM_OWNERS + 1
        // starts again at 1; ship 5 wraps to HULLS[0], a Lancer.
        addSimShip(sim_setup, id, (id - 1) % NUM_OWNERS + 1, HULLS[id % std::size(HULLS)]);
    }
    addSimPlanet(sim_setup, 5, 120, 8);
    showResults([&](WSimResultWindow& window) {
        runSeries([&] { press('s'); });
        EXPECT_EQ(window.getResult().num_runs, 110);
        // Each player has a column, in which a long name is cut; the share fits before them.
        EXPECT_TRUE(shows("110 (100.0%) - - - - - - - - - - - 1"));
        EXPECT_TRUE(shows("Alien"));
        snapshot("sim-results-full");
        openDetails();
        // The planet comes after all 25 ships, so End goes straight to it.
        press(key_End);
        EXPECT_TRUE(shows("Defense Lost:"));
        snapshot("sim-results-full-planet");
    });
}

TEST_F(SimulateTest, LeavesTheClassicSelectorAsOnAFreshStart)
{
    constexpr int NUM_BATTLES = 8;
    // The entries keep the outcomes that the page has found, so each showing gets a fresh copy.
    const Ptr<GClassicVcrDatabase> recording = RECORDED_GAMES[9].load(game);
    const Ptr<GClassicVcrDatabase> copy = RECORDED_GAMES[9].load(game);
    addSimShip(sim_setup, 1, 1, 1);
    addSimShip(sim_setup, 2, 2, 1);
    sim_options = makeSimOptions(sm_Dravn4);

    std::vector<std::string> fresh;
    // The first showing has no simulation in between, and gives the pages that the second one has
    // to match.
    play([&] { showSampleBattles(*recording); },
         [&] {
             fresh = readBattlePages(NUM_BATTLES);
             press(key_Escape);
         });

    // The simulator opens over the page while it computes, and runs a classic mode with the same engine.
    std::vector<std::string> after_simulation;
    play([&] { showSampleBattles(*copy); },
         [&] {
             idle(2);
             // Two idle rounds let the page start on its outcome but not finish it. If it already
             // looked like the finished page, the simulations below would come too late to disturb
             // the computation.
             ASSERT_NE(readScreen(), fresh[0]) << "The outcome should still be open";
             // Covers the page as the real simulator would. It is a local object, so it has to
             // leave the root before the script goes out of its scope.
             UIWindow simulator("Battle Simulator");
             simulator.setExtent(GfxRect(0, 0, 200, 100));
             ui_root->addWindow(simulator);
             for (int run = 0; run < 3; ++run) {
                 // simulate() gets a copy, so that each run starts with the units of sim_setup and
                 // not with what the run before left of them.
                 GSimState after(sim_setup);
                 // A run without a battle would not use the engine, and the comparison at the end
                 // would then prove nothing.
                 EXPECT_NE(simulate(after, sim_options, run).battles->getNumBattles(), 0);
             }
             ui_root->removeWindow(simulator);
             after_simulation = readBattlePages(NUM_BATTLES);
             press(key_Escape);
         });
    // Settings that a simulation left behind in the engine would show up here as different
    // outcomes on the pages.
    EXPECT_EQ(after_simulation, fresh);
}
