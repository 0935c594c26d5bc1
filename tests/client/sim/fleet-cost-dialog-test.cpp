/*
 * Opens the fleet cost comparison on set-ups made by the tests, and reads totals, unit lists and
 * the selected owner from the screen. compare() shows the window, runs a script in it and closes
 * it; changeOptions() makes a trip through the options dialog within such a script. Confirmed
 * options land in the shared fleet_cost_options, which outlives the window. The fixture therefore
 * resets it before and after a test, and a test that tries several sets of options resets it in
 * between.
 */
#include "client/sim/fleet-cost-dialog.h"

#include "game/sim/fleet-cost.h"
#include "game/sim/state.h"
#include "game/teams.h"
#include "support/screens/screen-test.h"
#include "support/sim/setups.h"

namespace {

// What playWindow() gives when the comparison is left with Escape.
constexpr int CLOSED = 1;

class FleetCostDialogTest : public ScreenTest {
protected:
    FleetCostDialogTest()
    {
        game.loadWithConfig(PRICED_FLEET_CONFIG);
        fleet_cost_options = FleetCostOptions();
    }
    ~FleetCostDialogTest() override { fleet_cost_options = FleetCostOptions(); }

    /// Shows the comparison for the script, which leaves it open.
    void compare(const GSimState& setup, const std::function<void()>& script)
    {
        WFleetCostDialog dialog(setup);
        // A script has to end with the comparison on top. Only one Escape follows, and a dialog
        // left open would take it.
        EXPECT_EQ(playWindow(dialog,
                             [&] {
                                 script();
                                 EXPECT_TRUE(isUpToDate());
                                 press(key_Escape);
                             }),
                  CLOSED);
    }

    /// Changes the options with these keys, and confirms or cancels.
    void changeOptions(const std::string& keys, int last_key = key_Enter)
    {
        // The two texts tell which window has the keys, so a dialog that fails to open or close is
        // noticed here and not as a wrong total later.
        press('o');
        EXPECT_TRUE(shows("Include tech levels"));
        for (const char key : keys) {
            press(key);
        }
        press(last_key);
        EXPECT_TRUE(shows("O - Options"));
    }

    // The name of the selected owner or team stands next to the button that steps back.
    std::string readSelection() { return readRightOf("<"); }
};

// The costs of makePricedFleet() are worked out in tests/game/sim/fleet-cost-test.cpp. In the money column supplies
// count as money.
TEST_F(FleetCostDialogTest, TotalsWhatTheOptionsInclude)
{
    // The keys count from the default options. f steps through three settings: one press raises
    // the money from 3092 to 5942, two give 2942, and three are back at 3092. b leaves out the
    // starbase, which costs 1972 437 207 327, so 3092 630 295 452 becomes 1120 193 88 125.
    const struct {
        const char* keys;
        const char* total;
    } cases[] = {
        {"", "Total: 3092 630 295 452"},  {"f", "Total: 5942 630 295 452"}, {"ff", "Total: 2942 540 295 392"},
        {"l", "Total: 3992 630 295 452"}, {"e", "Total: 3452 642 319 488"}, {"t", "Total: 3030 613 278 435"},
        {"p", "Total: 2542 630 295 452"}, {"b", "Total: 1120 193 88 125"},  {"fff", "Total: 3092 630 295 452"},
    };
    const GSimState fleet = makePricedFleet();
    for (const auto& c : cases) {
        compare(fleet, [&] {
            changeOptions(c.keys);
            EXPECT_TRUE(shows(c.total)) << c.keys << ": " << readScreen();
            EXPECT_EQ(readSelection(), "Race 2");
        });
        // Without this the next row would start from the options that this one has confirmed.
        fleet_cost_options = FleetCostOptions();
    }
}

TEST_F(FleetCostDialogTest, ListsEveryUnitOfThePlayer)
{
    const GSimState fleet = makePricedFleet();
    compare(fleet, [&] {
        EXPECT_TRUE(shows("1 \u00D7 1: Ship 1"));
        EXPECT_TRUE(shows("1 \u00D7 2: Ship 2"));
        // The planet costs money only. Its 550 is what the p option takes off the total: 3092 -
        // 550 = 2542.
        EXPECT_TRUE(shows("1 \u00D7 Planet 550 \u2012 \u2012 \u2012"));
        EXPECT_TRUE(shows("1 \u00D7 Starbase 1972 437 207 327"));
        EXPECT_FALSE(shows("Ship 3"));
        snapshot("fleet-cost");

        // Without its starbase, the planet of the player has no cost of its own either.
        changeOptions("pb");
        EXPECT_FALSE(shows("Planet"));
        EXPECT_FALSE(shows("Starbase"));

        press(key_Tab);
        EXPECT_EQ(readSelection(), "Race 3");
        EXPECT_TRUE(shows("Ship 3"));
        EXPECT_FALSE(shows("Ship 1"));
    });
}

TEST_F(FleetCostDialogTest, StepsRoundTheOwners)
{
    GSimState setup;
    // Owner 7 comes first and has two ships, so the order of the ships differs from that of the
    // owners. The window must start on 3, the lowest owner, and stop only once at 7.
    addSimShip(setup, 1, 7, hull_Skiff);
    addSimShip(setup, 2, 3, hull_Skiff);
    addSimShip(setup, 3, 7, hull_Skiff);
    compare(setup, [&] {
        EXPECT_EQ(readSelection(), "Race 3");
        // Each row goes on from the selection of the row before. With two owners a step past
        // either end wraps to the other one.
        const struct {
            int key;
            const char* selection;
        } steps[] = {
            {key_Tab, "Race 7"},  {key_Tab, "Race 3"},  {km_Shift | key_Tab, "Race 7"},
            {key_Left, "Race 3"}, {key_Left, "Race 7"}, {key_Right, "Race 3"},
        };
        for (const auto& step : steps) {
            press(step.key);
            EXPECT_EQ(readSelection(), step.selection) << step.key;
        }
        click(">");
        EXPECT_EQ(readSelection(), "Race 7");
        click("<");
        EXPECT_EQ(readSelection(), "Race 3");

        // The program's quit key does not close the window.
        press(key_Quit);
        EXPECT_EQ(getTitle(), "Fleet Cost Comparison");
    });

    GSimState single;
    addSimShip(single, 1, 5, hull_Skiff);
    // With one owner a step wraps to the same owner.
    compare(single, [&] {
        press(key_Tab);
        EXPECT_EQ(readSelection(), "Race 5");
    });
}

TEST_F(FleetCostDialogTest, ShowsATeamTogether)
{
    GSimState setup;
    addSimShip(setup, 1, 3, hull_Skiff);
    addSimShip(setup, 2, 7, hull_Picket);
    addSimShip(setup, 3, 4, hull_Skiff);
    // Player 7 joins team 3, so ships 1 and 2 count together under the name of that team. Player 4
    // stays in team 4, which has no name and shows its number.
    setPlayerTeam(7, 3);
    setTeamName(3, "Allies");
    compare(setup, [&] {
        changeOptions("y");
        EXPECT_EQ(readSelection(), "Allies");
        EXPECT_TRUE(shows("Ship 1"));
        EXPECT_TRUE(shows("Ship 2"));
        EXPECT_FALSE(shows("Ship 3"));

        press(key_Tab);
        EXPECT_EQ(readSelection(), "Team 4");
        EXPECT_FALSE(shows("Ship 1"));

        // Back by player, the selection goes on from the team's player.
        changeOptions("y");
        EXPECT_EQ(readSelection(), "Race 4");
    });
}

TEST_F(FleetCostDialogTest, CancelKeepsTheOptions)
{
    const GSimState fleet = makePricedFleet();
    compare(fleet, [&] {
        // Capitals work too, because the root offers them again in small letters.
        changeOptions("fTelBpy", key_Escape);
        // The dialog was left with Escape, so none of the seven keys may have reached the shared
        // options.
        EXPECT_EQ(fleet_cost_options, FleetCostOptions());
        EXPECT_TRUE(shows("Total: 3092 630 295 452"));

        press('o');
        click("B");
        click("OK");
        EXPECT_FALSE(fleet_cost_options.include_starbase);
        EXPECT_TRUE(shows("Total: 1120 193 88 125"));
    });
}

} // namespace

TEST_F(FleetCostDialogTest, ShowsAFullSetUp)
{
    // Ships 4 to 25 all go to player 2, which makes the list longer than the window. The starbase
    // is then out of view until End scrolls down to it.
    GSimState setup = makePricedFleet();
    for (int id = 4; id <= 25; ++id) {
        addSimShip(setup, id, 2, id % 2 == 0 ? hull_GreatAviary : hull_Colossus);
    }
    compare(setup, [&] {
        EXPECT_FALSE(shows("Starbase"));
        snapshot("fleet-cost-full");
        press(key_End);
        EXPECT_TRUE(shows("Starbase"));
        snapshot("fleet-cost-full-end");
        press('o');
        snapshot("fleet-cost-options");
        press(key_Escape);
    });
}
