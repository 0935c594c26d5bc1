/*
 * Runs doPlayFile() under scripted key presses and checks both the windows that it shows and its
 * result: true to go on with another file, false to end the program. The fixture loads one
 * recorded game and hands over the file name through an option parser that all calls in a test
 * share. Tests that need the ships of the demo files load the demo game over it first.
 */
#include "client/play-file.h"

#include "client/command-line.h"
#include "game/game-hooks.h"
#include "game/preferences.h"
#include "game/sim/options.h"
#include "game/sim/state.h"
#include "io/exceptions.h"
#include "support/base/open-files.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/screens/screen-test.h"

#include <filesystem>

namespace {

class PlayFileTest : public ScreenTest {
protected:
    PlayFileTest() { game.loadTestData(RECORDED_GAME); }

    // Puts the name where doPlayFile() looks for it, in the first parameter, and gives back its
    // result. Other settings in the parser, such as battle_number, stay as the test left them.
    bool playFile(const simple_string& name, bool picked, const std::function<void()>& script)
    {
        parser.params[0] = name;
        return play([&] { return doPlayFile(parser, picked); }, script);
    }

    /// Expects a box with that text over the backdrop, and closes it.
    void expectBox(const std::string& text)
    {
        EXPECT_EQ(getTitle(), "VCR Player");
        EXPECT_TRUE(shows(text)) << readScreen();
        EXPECT_TRUE(shows("F4 - Simulator")) << text;
        press(key_Enter);
    }

    static constexpr const char* RECORDED_GAME = "classic/host-default";
    const simple_string recording = internalNameOf(testDataPath(RECORDED_GAME)) + "\\vcr1.dat";
    const TempDir files{"files", TempPlace::short_name};
    VantrelOptionParser parser;
};

} // namespace

TEST_F(PlayFileTest, TheSelectorEndsWithFileOrExit)
{
    EXPECT_TRUE(playFile(recording, false, [&] {
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        EXPECT_TRUE(shows("Battle #1 of"));
        snapshot("selector-over-backdrop");
        press('f');
    }));
    EXPECT_FALSE(playFile(recording, false, [&] { press(key_Escape); }));
    EXPECT_FALSE(playFile(recording, false, [&] { press(key_Quit); }));
    // Neither way of leaving may keep a window on the root, or the next player would start on top
    // of it.
    EXPECT_EQ(ui_root->getFirstChild(), nullptr);
}

TEST_F(PlayFileTest, TheBackdropStaysUsableBesideTheSelector)
{
    playFile(recording, false, [&] {
        press(km_Alt + 'c');
        EXPECT_EQ(getTitle(), "Console Messages");
        EXPECT_TRUE(shows("Loaded "));
        // Each Escape closes just the top window, so the selector's title must come back; the last
        // one, with the selector itself on top, ends the player.
        press(key_Escape);
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        press(key_F4);
        EXPECT_EQ(getTitle(), "Battle Simulator");
        press(key_Escape);
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        press(key_Escape);
    });
}

TEST_F(PlayFileTest, ABattleBeyondTheLastIsReported)
{
    parser.battle_number = 999;
    EXPECT_FALSE(playFile(recording, false, [&] {
        EXPECT_TRUE(shows("There are only "));
        press(key_Enter);
        EXPECT_TRUE(shows("Battle #1 of"));
        press(key_Escape);
    }));
}

TEST_F(PlayFileTest, FilesThatAreNoRecordingsAreReported)
{
    // Lengths are given because a plain literal would end at its first zero byte. A recording
    // starts with a little-endian count of battles: 05 00 promises five that do not follow, which
    // is a broken file, while 00 00 is a whole file with nothing in it and gets its own message.
    const struct {
        std::string content;
        const char* message;
    } cases[] = {
        {"", "Unable to load file `"},
        {std::string("\x05\x00", 2), "Unable to load file `"},
        {std::string("\x00\x00", 2), "does not contain any battles."},
        {"ZVs", "Unable to load file `"},
        // A set-up of an unknown version is a set-up all the same.
        {std::string("ZVbsim9\x1A\x00\x00", 10), "Unable to load file `"},
        {std::string("VUSKVCR\x1A\x01\x00", 10) + std::string(40, '\0'), "Unable to load file `"},
    };
    for (const auto& c : cases) {
        files.write("file.dat", c.content);
        // Bad content gives a box and a true result even with picked false, unlike the failures to
        // open or read that are tested below.
        EXPECT_TRUE(playFile(files.internalName("file.dat"), false, [&] { expectBox(c.message); })) << c.message;
    }
}

TEST_F(PlayFileTest, AFileThatCannotBeOpenedIsFatalOnlyFromTheCommandLine)
{
    const simple_string missing = files.internalName("missing.dat");
    EXPECT_TRUE(playFile(missing, true, [&] { expectBox("missing.dat"); }));
    parser.params[0] = missing;
    EXPECT_THROW(doPlayFile(parser, false), FileOpenException);
}

TEST_F(PlayFileTest, AFileThatCannotBeReadIsOneThatCannotBeOpened)
{
    // A failing disk: reading this link gives EIO at once.
    std::filesystem::create_symlink("/proc/self/mem", files.hostName("vcr3.dat"));
    // Opening the link succeeds and the first read fails, so this takes another path than a
    // missing file, and the exception expected below has another type.
    const simple_string unreadable = files.internalName("vcr3.dat");
    EXPECT_TRUE(playFile(unreadable, true, [&] { expectBox("Input/output error"); }));
    parser.params[0] = unreadable;
    EXPECT_THROW(doPlayFile(parser, false), FileIOException);
}

TEST_F(PlayFileTest, AFleetRecordingHasItsOwnSelector)
{
    const simple_string demo = internalNameOf(shippedPath("demo"));
    loadGame(demo, internalNameOf(shippedPath("specs")), game.tables);
    EXPECT_TRUE(playFile(demo + "\\vusk9.dat", false, [&] {
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        EXPECT_TRUE(shows("F - File"));
        snapshot("fleet-selector-over-backdrop");
        press('f');
    }));
    EXPECT_FALSE(playFile(demo + "\\vusk9.dat", false, [&] { press(key_Escape); }));
}

TEST_F(PlayFileTest, ARecordingOfAnUnknownDravnIsReported)
{
    // Old versions of Dravn end their recordings with a record that says which one they are.
    std::string bytes = readHostFile(testDataPath("classic/dravn2-varied/vcr1.dat"));
    // The casts keep bytes from 0x80 up from being sign-extended where char is signed. Bytes 2C 01
    // give 44 + 256 = 300.
    const size_t count = static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
    // Start of the last record, counted from behind the two bytes of the count. With 3 records in
    // 302 bytes it is 2 + 300 / 3 * 2 = 202.
    const size_t trailer = 2 + (bytes.size() - 2) / count * (count - 1);
    // Makes sure that the offset hits the version, which is 2 in this recording, before it is
    // changed; a byte patched elsewhere would test something else.
    ASSERT_EQ(bytes[trailer + 4], 2);
    bytes[trailer + 4] = 7;
    files.write("vcr1.dat", bytes);
    EXPECT_TRUE(playFile(files.internalName("vcr1.dat"), false, [&] { expectBox("Invalid VCR type"); }));
}

TEST_F(PlayFileTest, ASetUpRunsTheSimulatorAndEndsTheProgram)
{
    const simple_string demo = internalNameOf(shippedPath("demo"));
    const simple_string setup = demo + "\\siege.zvb";
    // Loaded with another game's ships, it may not give the results that it was made for.
    EXPECT_FALSE(playFile(setup, false, [&] {
        EXPECT_TRUE(shows("different ship list"));
        press(key_Enter);
        EXPECT_EQ(getTitle(), "Battle Simulator");
        press(key_Escape);
    }));

    // Now the ships match, and the same file opens the simulator without the box.
    loadGame(demo, internalNameOf(shippedPath("specs")), game.tables);
    EXPECT_FALSE(playFile(setup, false, [&] {
        EXPECT_EQ(getTitle(), "Battle Simulator");
        press(key_Escape);
    }));
}

TEST_F(PlayFileTest, TheSimulatorRunsWithTheFileClosed)
{
    // The user may save over the file there. On a network share a file that is replaced while still open is moved
    // aside, and lost if the save fails.
    const simple_string demo = internalNameOf(shippedPath("demo"));
    loadGame(demo, internalNameOf(shippedPath("specs")), game.tables);
    const struct {
        const char* file;
        bool is_setup;
    } cases[] = {{"siege.zvb", true}, {"vusk9.dat", false}, {"vcr1.dat", false}};
    for (const auto& c : cases) {
        files.write(c.file, readHostFile(shippedPath("demo/") + c.file));
        playFile(files.internalName(c.file), false, [&] {
            // A set-up opens the simulator directly, while a recording opens its selector, where
            // F4 leads on to the simulator. The second Escape below closes that selector.
            if (!c.is_setup) {
                press(key_F4);
            }
            EXPECT_EQ(getTitle(), "Battle Simulator") << c.file;
            EXPECT_FALSE(isOpenInThisProcess(files.hostName(c.file))) << c.file;
            press(key_Escape);
            if (!c.is_setup) {
                press(key_Escape);
            }
        });
    }
}

TEST_F(PlayFileTest, TheSimulatorLeavesTheOutcomesAsOnAFreshStart)
{
    constexpr int NUM_BATTLES = 4;
    std::vector<std::string> fresh;
    playFile(recording, false, [&] {
        fresh = readBattlePages(NUM_BATTLES);
        press(key_Escape);
    });
    // If these pages were alike, the comparison at the end could not tell one battle from another.
    ASSERT_NE(fresh[0], fresh[1]);

    // The simulator opens while the first outcome is still being computed, and fights with another rule set.
    getUserPreferences().sim_default_mode.setValue(sm_Dravn4);
    std::vector<std::string> after;
    playFile(recording, false, [&] {
        ASSERT_EQ(readScreen().find(" won ("), std::string::npos) << "The outcome should still be open";
        press(key_F4);
        ASSERT_EQ(getTitle(), "Battle Simulator");
        for (int ship = 0; ship < 2; ++ship) {
            press(key_Insert);
            press(key_Escape);
        }
        press('o');
        press('2');
        press(key_Enter);
        press(key_Enter);
        EXPECT_TRUE(shows("1 simulation"));
        press(key_Space);
        EXPECT_TRUE(shows("2 simulations"));
        press(key_Escape);
        // Shows that the simulator did run under the other rules; without that, equal outcomes
        // would prove nothing.
        EXPECT_EQ(sim_options.mode, sm_Dravn4);
        press(key_Escape);
        EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        after = readBattlePages(NUM_BATTLES);
        press(key_Escape);
    });
    EXPECT_EQ(after, fresh);

    // The set-up, the options and the preference outlive the player, so they go back to their
    // defaults, or later tests in this process could find two ships and the other rule set.
    sim_setup = GSimState();
    sim_options = GSimOptions();
    getUserPreferences().sim_default_mode.setValue(sm_Host);
}
