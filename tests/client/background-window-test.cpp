/*
 * Shows the start window's backdrop as a modal window and operates it by key presses, checking
 * where its buttons stand and what its dialogs change. showBackdrop() runs the modal loop together
 * with a script and ends the loop when the script is done. Preferences, console and sound settings
 * are shared by the process, so each test sets those it depends on before the backdrop appears.
 */
#include "client/background-window.h"

#include "client/sound-preferences.h"
#include "game/preferences.h"
#include "sound/device.h"
#include "support/screens/screen-test.h"
#include "util/console.h"

namespace {

class Backdrop : public WVcrBackgroundWindow {
public:
    // Only counts the calls, so a test can see that the key arrived without entering the
    // simulator.
    void onSimulator() override { ++simulator_runs; }

    int simulator_runs = 0;
};

class BackgroundWindowTest : public ScreenTest {
protected:
    /// Shows a backdrop as the start window does, for as long as the script lasts.
    void showBackdrop(const std::function<void()>& script)
    {
        backdrop.setExtent(ui_root->getExtent());
        play([&] { ui_root->runModal(backdrop); },
             [&] {
                 script();
                 backdrop.stop(0);
                 press(key_Escape);
             });
    }

    Backdrop backdrop;
};

} // namespace

TEST_F(BackgroundWindowTest, ButtonsStandInTheTopRightCorner)
{
    showBackdrop([&] {
        // value() throws if the text is not on the screen, so a missing button fails here and not
        // in a comparison of positions.
        const GfxRect f2 = findText("F2 - Sound Config").value().area;
        const GfxRect f3 = findText("F3 - General Config").value().area;
        EXPECT_LT(f2.y, f3.y);
        EXPECT_GT(f2.x, 400);
        EXPECT_GT(f3.x + f3.w, 630);
        press(key_F4);
        EXPECT_EQ(backdrop.simulator_runs, 1);
        snapshot("backdrop");
    });
}

TEST_F(BackgroundWindowTest, GeneralConfigurationChangesOnlyOnOk)
{
    ConfigIntOption& instant = getUserPreferences().vcr_instant_result;
    // Neither 0 nor 1, so the test notices if Escape writes back the dialog's on/off state in
    // place of the original number.
    instant.setValue(7);
    showBackdrop([&] {
        press(key_F3);
        EXPECT_EQ(getTitle(), "General Configuration");
        snapshot("general-configuration");
        // Any nonzero value is on: the first press turns it off.
        press('i');
        press(key_Escape);
        EXPECT_EQ(instant(), 7);

        // The dialog must start from the preference again. Had it kept the cancelled change, this
        // press would turn the option on and not off.
        press(key_F3);
        press('i');
        press(key_Enter);
        EXPECT_EQ(instant(), 0);
    });
}

TEST_F(BackgroundWindowTest, ConsoleMessagesFillMostOfTheScreen)
{
    console.clear();
    for (const char* line : {"one", "two", "three"}) {
        console.addMessage(lvl_Info, line);
    }
    showBackdrop([&] {
        press(km_Alt + 'c');
        EXPECT_EQ(getTitle(), "Console Messages");
        EXPECT_TRUE(shows("three"));
        // The root's first child is the window on top: the console dialog now, and the backdrop
        // again once Space has closed it.
        EXPECT_GE(ui_root->getFirstChild()->getExtent().w, 576);
        snapshot("console-messages");
        press(key_Space);
        EXPECT_EQ(ui_root->getFirstChild(), &backdrop);
    });
}

TEST_F(BackgroundWindowTest, SoundSettingsGoToThePreferences)
{
    UserPreferences& preferences = getUserPreferences();
    preferences.sound_enabled.setValue(0);
    preferences.sound_frequency.setValue(11025);
    // Any nonzero value means reversed. The settings see it as true, and confirming the dialog
    // later stores it as 1.
    preferences.sound_reverse.setValue(5);
    applySoundPreferences();
    EXPECT_FALSE(getSoundSettings().enabled);
    EXPECT_EQ(getSoundSettings().frequency, 11025);
    EXPECT_TRUE(getSoundSettings().reverse);
    // Applying preferences with sound switched off must not open the device.
    EXPECT_FALSE(isSoundOpen());

    showBackdrop([&] {
        press(key_F2);
        EXPECT_EQ(getTitle(), "Sound Setup");
        snapshot("sound-setup");
        press(key_Enter);
    });
    EXPECT_EQ(preferences.sound_reverse(), 1);
    EXPECT_EQ(preferences.sound_frequency(), 11025);
    shutDownSound();
}
