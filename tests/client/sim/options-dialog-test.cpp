/*
 * Runs the simulator options dialog with keys and clicks, and checks both the text it shows and
 * the options it leaves behind. The dialog works on the fixture's options: Enter keeps the changes
 * and Escape drops them. The tests read that member after useDialog() has returned.
 */
#include "client/sim/options-dialog.h"
#include "game/sim/options.h"
#include "support/screens/screen-test.h"

#include <functional>

namespace {

class SimOptionsDialogTest : public ScreenTest {
protected:
    /// Runs the dialog on `options`.
    void useDialog(const std::function<void()>& script)
    {
        play([&] { editSimOptions(options); }, script);
    }

    GSimOptions options;
};

TEST_F(SimOptionsDialogTest, Keys)
{
    // The keys count from default options, value is what then stands beside label, and check looks
    // at the options after Enter. Some keys step through a list and wrap: ll reaches balancing
    // mode 2, and lll is back at 0.
    const struct {
        const char* keys;
        const char* label;
        const char* value;
        std::function<bool(const GSimOptions&)> check;
    } cases[] = {
        {"c", "Fed Crew Bonus:", "No", [](auto& o) { return !o.fed_crew_bonus; }},
        {"r", "Random Left/Right:", "Yes", [](auto& o) { return o.random_left_right; }},
        {"ll", "Left/Right Balance:", "Master at Arms", [](auto& o) { return o.balancing_mode == 2; }},
        {"lll", "Left/Right Balance:", "none", [](auto& o) { return o.balancing_mode == 0; }},
        {"p", "VCR Algorithm:", "VUSK", [](auto& o) { return o.mode == sm_Vusk; }},
        {"pppppp", "VCR Algorithm:", "Dravn 4", [](auto& o) { return o.mode == sm_Dravn4; }},
        {"a", "Honor alliances/teams:", "No", [](auto& o) { return !o.honor_alliances; }},
        {"b", "Battles per simulation:", "one", [](auto& o) { return o.only_one_battle && !o.seed_control; }},
        // Seed control needs one battle, and goes with it.
        {"s", "Seed control:", "Yes", [](auto& o) { return o.seed_control && o.only_one_battle; }},
        {"sb", "Seed control:", "No", [](auto& o) { return !o.seed_control && !o.only_one_battle; }},
        {"f", "Randomize FCodes:", "every time", [](auto& o) { return o.randomize_fcodes_every_time; }},
        {"E", "Engine-Shield Bonus:", "30%", [](auto& o) { return o.engine_shield_bonus == 30; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        options = GSimOptions();
        useDialog([&] {
            EXPECT_EQ(getTitle(), "Simulator Options");
            type(c.keys);
            // E opens a number window over the dialog. The first Enter closes only that window, so
            // the new value can be read in the dialog before the second Enter.
            if (c.keys[0] == 'E') {
                EXPECT_EQ(getTitle(), "Engine-Shield Bonus");
                type("30");
                press(key_Enter);
            }
            EXPECT_EQ(readRightOf(c.label), c.value);
            press(key_Enter);
        });
        EXPECT_TRUE(c.check(options));
    }
}

TEST_F(SimOptionsDialogTest, CancelKeepsTheOptions)
{
    useDialog([&] {
        // The order of b and s matters. b asks for one battle and s then adds seed control, so
        // both are on when Escape comes. With s first, b would switch both off again, and seed
        // control would be at its default anyway.
        type("crlpabsf");
        click("L");
        press(key_Escape);
    });
    const GSimOptions defaults;
    EXPECT_EQ(options.mode, defaults.mode);
    EXPECT_EQ(options.fed_crew_bonus, defaults.fed_crew_bonus);
    EXPECT_EQ(options.balancing_mode, defaults.balancing_mode);
    EXPECT_EQ(options.seed_control, defaults.seed_control);
    EXPECT_EQ(options.randomize_fcodes_every_time, defaults.randomize_fcodes_every_time);
}

TEST_F(SimOptionsDialogTest, BonusIsAtMost500)
{
    // No bonus shows as a word and not as 0%.
    options.engine_shield_bonus = 0;
    useDialog([&] {
        EXPECT_EQ(readRightOf("Engine-Shield Bonus:"), "none");
        click("E");
        // Alt-Right takes the number from 0 to its upper limit in one step.
        press(km_Alt | key_Right);
        press(key_Enter);
        EXPECT_EQ(readRightOf("Engine-Shield Bonus:"), "500%");
        press(key_Enter);
    });
    EXPECT_EQ(options.engine_shield_bonus, 500);
}

} // namespace
