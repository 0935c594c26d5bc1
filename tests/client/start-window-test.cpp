/*
 * Plays scripted key presses and clicks against the window where the user picks a game folder and
 * then a player's recording, using real folders under a temporary root. A test fills the tree,
 * sets parser.params to say where to start, and passes its script to runChooser, which runs
 * doChooser and hands back its result. The scripts read the live window through getWindow, so
 * those checks must stand inside the script; the changed params, the preferences and the captured
 * console text are checked after it. Later tests break files and folders at chosen moments to pin
 * down which failures end the start, which appear in a box and which only reach the console.
 */
#include "client/start-window.h"

#include "arch/win32/environment.h"
#include "client/command-line.h"
#include "game/directories.h"
#include "game/preferences.h"
#include "game/sim/options.h"
#include "io/path-name.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/temp-dir.h"
#include "support/host-faults.h"
#include "support/screens/screen-test.h"
#include "ui/event.h"
#include "util/struct-layout.h"
#include "vusk/record.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr size_t FLEET_HEADER_SIZE = PACKED_SIZE<VuskFileHeader>;
// Offset of the battle count's low byte; a read fault is also aimed here further down.
constexpr size_t BATTLE_COUNT_OFFSET = 14;

/// The first bytes of a fleet-combat recording with that many battles.
std::vector<uint8_t> makeFleetHeader(int16_t battles)
{
    // The signature comes first and resize fills the rest with zeros. The count is stored low byte
    // first: 3 gives 03 00 at offsets 14 and 15, and -2 gives FE FF, which reads back as a
    // negative count.
    std::vector<uint8_t> bytes = {'V', 'U', 'S', 'K', 'V', 'C', 'R', 0x1A};
    bytes.resize(FLEET_HEADER_SIZE, 0);
    bytes[BATTLE_COUNT_OFFSET] = static_cast<uint8_t>(battles);
    bytes[BATTLE_COUNT_OFFSET + 1] = static_cast<uint8_t>(battles >> 8);
    return bytes;
}

// A classic recording cut down to its battle count, the first two bytes of the file, low byte
// first: 5 gives 05 00.
std::vector<uint8_t> makeClassicCount(int16_t battles)
{
    return {static_cast<uint8_t>(battles), static_cast<uint8_t>(battles >> 8)};
}

// params[1] holds the folder to start in and, after a choice, the recording's folder; params[0]
// holds the recording's file. Starting in root, one Down highlights "empty" and two highlight
// "game", so another folder placed directly under root can upset the key counts in the scripts.
class StartWindowTest : public ScreenTest {
protected:
    StartWindowTest()
    {
        root.write("game/VCR7.DAT", makeClassicCount(5));
        root.makeFolder("empty");
        parser.params[1] = root.internalName();
    }

    // Returns true when a recording was chosen, false when the window was left with Escape or the
    // quit key. With select_in_parent the window lists the parent of params[1] and highlights that
    // folder; without it, params[1] itself is listed.
    bool runChooser(bool select_in_parent, const std::function<void()>& script)
    {
        return play([&] { return doChooser(parser, select_in_parent); }, script);
    }

    /// Whether the screen shows the text, spaces left out: a box may wrap a long path at any letter, which puts a
    /// space into the screen's text.
    bool boxShows(const std::string& text)
    {
        std::string screen = readScreen();
        // Only the screen loses its spaces, so callers must pass the text without them, as in
        // "Nosuchfileordirectory".
        std::erase(screen, ' ');
        return screen.find(text) != std::string::npos;
    }

    // Needs the chooser to be the first child of ui_root, since the cast to a reference throws
    // std::bad_cast for any other widget. Scripts that meet a message box close it before calling
    // this.
    WVcrGameChooserWindow& getWindow() { return dynamic_cast<WVcrGameChooserWindow&>(*ui_root->getFirstChild()); }

    const TempDir root{"root", TempPlace::short_name};
    VantrelOptionParser parser;
};

} // namespace

TEST_F(StartWindowTest, PicksThePlayerWithARecording)
{
    const bool chosen = runChooser(false, [&] {
        EXPECT_TRUE(shows("Game directory:"));
        EXPECT_FALSE(findText("fight"));
        press(key_Down, 2);
        EXPECT_EQ(readRightOf("Race 7"), "5 fights");
        // Rows count from zero and races from one: row 6 is race 7, and row 5 is race 6, which has
        // no recording.
        EXPECT_TRUE(getWindow().getPlayerChooser().isAccessible(6));
        EXPECT_FALSE(getWindow().getPlayerChooser().isAccessible(5));
        snapshot("start-window");
        // The first Enter only moves the focus to the players; the second picks the highlighted
        // one and ends the window.
        press(key_Enter);
        EXPECT_TRUE(getWindow().getPlayerChooser().hasState(st_Focused));
        press(key_Enter);
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(parser.params[1], root.internalName("game"));
    // The fixture wrote VCR7.DAT, yet the path comes back with the file name in lower case.
    EXPECT_EQ(parser.params[0], makePathName(root.internalName("game"), "vcr7.dat"));
}

// A fleet recording is used only if its signature matches and its count is above zero; otherwise
// the classic name is reported, even when that file is missing. Player 3 has both and gets 2
// fights from vusk3.dat, while player 10 has a fleet count of -2 and falls back to the 1 fight in
// vcr10.dat.
TEST_F(StartWindowTest, PrefersAFleetRecordingWithBattles)
{
    using Bytes = std::vector<uint8_t>;
    // Another program's file of the same size, one byte off the signature.
    Bytes foreign = makeFleetHeader(3);
    foreign[sizeof(VuskFileHeader::signature) - 1] ^= 1;
    const struct {
        int player;
        // An unset value means the file is not written at all. Player 6's classic file does exist,
        // but its single byte is too short for a count.
        std::optional<Bytes> fleet, classic;
        simple_string info, file;
    } cases[] = {
        {3, makeFleetHeader(2), makeClassicCount(5), "2 fights", "vusk3.dat"},
        {4, makeFleetHeader(0), makeClassicCount(1), "1 fight", "vcr4.dat"},
        {5, {}, makeClassicCount(0), "0 fights", "vcr5.dat"},
        {6, {}, Bytes{1}, "", "vcr6.dat"},
        {8, foreign, makeClassicCount(4), "4 fights", "vcr8.dat"},
        {9, foreign, {}, "", "vcr9.dat"},
        {10, makeFleetHeader(-2), makeClassicCount(1), "1 fight", "vcr10.dat"},
        {11, {}, makeClassicCount(3), "3 fights", "vcr11.dat"},
    };
    for (const auto& c : cases) {
        if (c.fleet) {
            root.write("game/vusk" + std::to_string(c.player) + ".dat", *c.fleet);
        }
        if (c.classic) {
            root.write("game/vcr" + std::to_string(c.player) + ".dat", *c.classic);
        }
    }
    // Must be long enough to load, because a race.nm of a few bytes makes the game fail to load.
    root.write("game/race.nm", std::string(682, 'x'));
    runChooser(false, [&] {
        press(key_Down, 2);
        const WVcrGameChooser& players = getWindow().getPlayerChooser();
        for (const auto& c : cases) {
            EXPECT_EQ(players.getInfo(c.player), c.info) << "player " << c.player;
            EXPECT_EQ(players.getFileName(c.player), c.file) << "player " << c.player;
            // A row is open exactly when it has an info text: player 5 with "0 fights" can be
            // entered, player 6 with an empty text cannot.
            EXPECT_EQ(players.isAccessible(c.player - 1), !c.info.empty()) << "player " << c.player;
        }
        // The directory's own race names.
        EXPECT_FALSE(findText("Race 3"));
        press(key_Escape);
    });
}

TEST_F(StartWindowTest, WithoutRecordingsThePlayersAreDisabled)
{
    runChooser(false, [&] {
        press(key_Down);
        WVcrGameChooserWindow& window = getWindow();
        // The selected directory is the highlighted entry, whereas getDirectory() is the folder
        // whose contents are listed.
        EXPECT_EQ(window.getDirectoryChooser().getSelectedDirectory()->getTitle(), "empty");
        EXPECT_TRUE(window.getPlayerChooser().hasState(st_Disabled));
        press(key_Tab);
        EXPECT_TRUE(window.getDirectoryChooser().hasState(st_Focused));
        // Right and Enter then go into the directory.
        press(key_Right);
        EXPECT_EQ(window.getDirectoryChooser().getDirectory()->getTitle(), "empty");
        press(key_Left);
        EXPECT_EQ(window.getDirectoryChooser().getDirectory()->getTitle(), "root");
        // Left keeps the highlight on the folder it came out of, so Enter leads back into it. With
        // the players disabled, Enter enters the folder instead of passing the focus on.
        press(key_Enter);
        EXPECT_EQ(window.getDirectoryChooser().getDirectory()->getTitle(), "empty");
        press(key_Escape);
    });
}

TEST_F(StartWindowTest, TheExtraLineEntersTheDirectory)
{
    runChooser(false, [&] {
        press(key_Down, 2);
        press(key_Tab);
        press(key_End);
        // This line chooses no recording; it makes the highlighted folder the listed one.
        click("View VCRs");
        EXPECT_EQ(getWindow().getDirectoryChooser().getDirectory()->getTitle(), "game");
        press(key_Escape);
    });
}

// params[0] decides the row: vcr7.dat belongs to player 7, hence row 6, and the focus starts on
// the players rather than on the folders.
TEST_F(StartWindowTest, ComingBackFromARecordingSelectsItsPlayer)
{
    parser.params[1] = root.internalName("game");
    parser.params[0] = makePathName(parser.params[1], "vcr7.dat");
    runChooser(true, [&] {
        WVcrGameChooserWindow& window = getWindow();
        EXPECT_EQ(window.getDirectoryChooser().getDirectory()->getTitle(), "root");
        EXPECT_EQ(window.getDirectoryChooser().getSelectedDirectory()->getTitle(), "game");
        EXPECT_EQ(window.getPlayerChooser().getCurrent(), 6);
        EXPECT_TRUE(window.getPlayerChooser().hasState(st_Focused));
        press(key_Escape);
    });
}

TEST_F(StartWindowTest, TheCrumbTrailListsItsDirectory)
{
    runChooser(false, [&] {
        click("[Places]");
        // The list of places is no directory, so getDirectory() is null here and must be tested
        // before use.
        EXPECT_FALSE(getWindow().getDirectoryChooser().getDirectory());
        EXPECT_TRUE(shows("/"));
        press(key_Escape);
    });
}

// The window swallows the key to close itself, so it has to post it again for whoever called
// doChooser to see it. The test takes it back out of the queue.
TEST_F(StartWindowTest, TheQuitKeyEndsItAndIsPostedAgain)
{
    const bool chosen = runChooser(false, [&] { press(key_Quit); });
    EXPECT_FALSE(chosen);
    UIEvent event;
    getEvent(event, true);
    EXPECT_TRUE(event.isKey(key_Quit));
}

TEST_F(StartWindowTest, TheSimulatorKeepsTheSettingsMadeBeforeIt)
{
    getUserPreferences().vcr_instant_result.setValue(0);
    getUserPreferences().sim_default_mode.setValue(sm_Vusk);
    runChooser(false, [&] {
        press(key_Down, 2);
        press(key_F4);
        EXPECT_EQ(getTitle(), "Battle Simulator");
        // The recording's folder has no host configuration, so the mode stays.
        EXPECT_EQ(sim_options.mode, sm_Vusk);
        // The first Escape leaves the simulator, the second the chooser.
        press(key_Escape);
        EXPECT_TRUE(shows("Game directory:"));
        press(key_Escape);
    });
    EXPECT_EQ(getUserPreferences().vcr_instant_result(), 0);
    EXPECT_EQ(getUserPreferences().sim_default_mode(), sm_Vusk);
}

// Runs each fault with each way of opening the game, four rounds in all. The damage is done only
// after the folder is highlighted, so that the window has already shown it as good and the failure
// comes from loading the game.
TEST_F(StartWindowTest, AGameThatDoesNotLoadIsReportedOverTheWindow)
{
    namespace fs = std::filesystem;
    const std::string game = root.hostName("game");
    const struct {
        const char* fault;
        std::function<void()> spoil; ///< Once the game is highlighted.
        std::function<void()> mend;
        const char* shown;
    } faults[] = {
        {"short race names", [&] { root.write("game/race.nm", "short"); }, [&] { root.remove("game/race.nm"); },
         "/game/race.nm:Fileistooshort"},
        // Its disk went while the window showed it.
        {"folder that leads nowhere",
         [&] {
             // The link points into the moved folder, which has no "game" of its own. The name
             // thus still exists but leads nowhere.
             fs::rename(game, root.hostName("unmounted"));
             fs::create_symlink(root.hostName("unmounted/game"), game);
         },
         [&] {
             // This removes the link, not its target. It has to go first, as a folder cannot be
             // renamed onto a link.
             fs::remove(game);
             fs::rename(root.hostName("unmounted"), game);
         },
         "/game:Nosuchfileordirectory"},
    };
    const struct {
        const char* way;
        std::vector<int> keys;
    } ways[] = {{"simulator", {key_F4}}, {"recording", {key_Enter, key_Enter}}};
    for (const auto& f : faults) {
        for (const auto& w : ways) {
            // The script runs apart from this scope, which a trace would not reach.
            const std::string trace = std::string(f.fault) + ", " + w.way;
            // Choosing a recording has made its folder the one to start in.
            parser.params[1] = root.internalName();
            // Made anew in each round, so the check at the end sees only this round's messages.
            const ConsoleCapture console;
            const bool chosen = runChooser(false, [&] {
                press(key_Down, 2);
                ASSERT_TRUE(shows("Game directory:")) << trace;
                f.spoil();
                for (const int key : w.keys) {
                    press(key);
                }
                EXPECT_TRUE(boxShows(f.shown)) << trace << ": " << readScreen();
                EXPECT_TRUE(shows("Game directory:")) << trace;
                // Closes the box, so that getWindow() finds the chooser again.
                press(key_Enter);
                EXPECT_EQ(getWindow().getDirectoryChooser().getSelectedDirectory()->getTitle(), "game") << trace;
                // The game is forgotten: the window stands on the specification folder again.
                EXPECT_EQ(game_directory->getDirectoryName(), getSpecificationDirectory()) << trace;
                press(key_Escape);
            });
            // Restores the folder for the next round, which starts from a sound game.
            f.mend();
            EXPECT_FALSE(chosen) << trace;
            EXPECT_FALSE(console.contains("taken as empty")) << trace << "\n" << console.getText();
        }
    }
}

// The presence of dconfig.src is enough, as it holds just an empty line. A stored mode that is
// already a Dravn one is kept; sm_Vusk and sm_Host are replaced by sm_Dravn4.
TEST_F(StartWindowTest, ADravnGameRunsTheSimulatorInADravnMode)
{
    const struct {
        GSimMode stored;
        GSimMode used;
    } cases[] = {{sm_Vusk, sm_Dravn4}, {sm_Host, sm_Dravn4}, {sm_Dravn2, sm_Dravn2}, {sm_Dravn3, sm_Dravn3}};
    root.write("game/dconfig.src", "\n");
    for (const auto& c : cases) {
        getUserPreferences().sim_default_mode.setValue(c.stored);
        runChooser(false, [&] {
            press(key_Down, 2);
            press(key_F4);
            EXPECT_EQ(sim_options.mode, c.used) << c.stored;
            press(key_Escape);
            press(key_Escape);
        });
    }
}

TEST_F(StartWindowTest, ARecordingThatCannotBeReadIsNamedAndTheWindowStays)
{
    // A failing disk: reading this link gives EIO at once.
    std::filesystem::create_symlink("/proc/self/mem", root.hostName("game/vcr3.dat"));
    std::filesystem::create_symlink("/proc/self/mem", root.hostName("game/vusk4.dat"));
    root.write("game/vcr4.dat", makeClassicCount(2));
    // One that cannot be opened is named just the same.
    root.makeFolder("game/vcr5.dat");
    ConsoleCapture capture;
    const bool chosen = runChooser(false, [&] {
        press(key_Down, 2);
        ASSERT_TRUE(shows("Game directory:"));
        const WVcrGameChooser& players = getWindow().getPlayerChooser();
        EXPECT_FALSE(players.isAccessible(2));
        EXPECT_EQ(players.getInfo(3), "");
        // A fleet recording that cannot be read leaves the classic one.
        EXPECT_EQ(players.getInfo(4), "2 fights");
        EXPECT_EQ(readRightOf("Race 7"), "5 fights");
        press(key_Enter);
        press(key_Enter);
    });
    EXPECT_TRUE(chosen);
    // Player 3 cannot be entered, so the first open row is player 4, ahead of player 7, and its
    // classic file is taken because vusk4.dat failed.
    EXPECT_EQ(parser.params[0], makePathName(root.internalName("game"), "vcr4.dat"));
    for (const char* name : {"game/vcr3.dat", "game/vusk4.dat"}) {
        EXPECT_TRUE(capture.contains(root.hostName(name) + ": Input/output error")) << name << capture.getText();
    }
    EXPECT_TRUE(capture.contains(root.hostName("game/vcr5.dat") + ": Not a regular file")) << capture.getText();
}

// Both files are padded to 100 bytes, so byte 99 exists but lies beyond the count and the header.
// A fault at byte 1 of vcr3.dat hits the count and leaves no info; a fault in the header of
// vusk5.dat gives way to the 1 fight of vcr5.dat.
TEST_F(StartWindowTest, AFightCountThatCannotBeReadCountsAsNone)
{
    std::vector<uint8_t> classic = makeClassicCount(4);
    classic.resize(100, 0);
    std::vector<uint8_t> fleet = makeFleetHeader(3);
    fleet.resize(100, 0);
    root.write("game/vcr3.dat", classic);
    root.write("game/vusk5.dat", fleet);
    root.write("game/vcr5.dat", makeClassicCount(1));
    // A read that reaches the bad byte fails; the count needs only the first bytes of the file.
    const struct {
        const char* file;
        size_t fail_at;
        int player;
        const char* info;
    } cases[] = {
        {"vcr3.dat", 0, 3, ""},
        {"vcr3.dat", 1, 3, ""},
        {"vcr3.dat", 99, 3, "4 fights"},
        {"vusk5.dat", 0, 5, "1 fight"},
        {"vusk5.dat", BATTLE_COUNT_OFFSET, 5, "1 fight"},
        {"vusk5.dat", FLEET_HEADER_SIZE - 1, 5, "1 fight"},
        {"vusk5.dat", 99, 5, "3 fights"},
    };
    for (const auto& c : cases) {
        const Ptr<FailingDirectory> folder = new FailingDirectory(root.directory("game"), c.file, c.fail_at);
        WVcrGameChooser players(1);
        ConsoleCapture capture;
        // Reads the counts, so the capture has to exist before it. The file is opened once, even
        // when reading it fails.
        players.setDirectory(folder);
        const std::string where = std::string(c.file) + " at " + std::to_string(c.fail_at);
        EXPECT_EQ(folder->getOpenCount(), 1) << where;
        EXPECT_EQ(players.getInfo(c.player), c.info) << where;
        EXPECT_EQ(players.getInfo(7), "5 fights") << where;
        // One limit serves both kinds of file, because the classic cases use only bytes 0, 1 and
        // 99.
        const bool fails = c.fail_at < FLEET_HEADER_SIZE;
        EXPECT_EQ(capture.contains(root.hostName("game/") + c.file + ": Input/output error"), fails)
            << where << capture.getText();
    }
}

TEST_F(StartWindowTest, AFolderToStartInThatCannotBeListedEndsTheStart)
{
    root.write("file.dat", "x");
    const auto start = [&](const std::string& folder) {
        parser.params[1] = root.internalName(folder);
        return fileProblemOf([&] {
            runChooser(false, [&] {
                // A failed start may leave nothing to close, so the key is pressed only if
                // something is running.
                if (isRunning()) {
                    press(key_Escape);
                }
            });
        });
    };
    EXPECT_EQ(start("missing"), root.hostName("missing") + ": No such file or directory");
    EXPECT_EQ(start("file.dat"), root.hostName("file.dat") + ": Not a directory");

    // A listing that fails once, for a moment: the one of the folder ends the start, the others are passed over.
    const std::vector<std::string> answers = answerWhileEachListingFails([&] { return start("game"); });
    EXPECT_EQ(std::count(answers.begin(), answers.end(), root.hostName("game") + ": Input/output error"), 1)
        << testing::PrintToString(answers);
    // Together with the check above this accounts for every answer: of four, one names the folder
    // and three report no error.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "nothing thrown"), answers.size() - 1)
        << testing::PrintToString(answers);
}

TEST_F(StartWindowTest, AFolderThatCannotBeListedOnceTheSessionHasBegunIsShownInABox)
{
    namespace fs = std::filesystem;
    root.makeFolder("outer/inner/deep");

    // Back from a recording whose folder and its parent have gone: the places are listed.
    parser.params[1] = root.internalName("gone/game");
    parser.params[0] = makePathName(parser.params[1], "vcr7.dat");
    EXPECT_FALSE(runChooser(true, [&] {
        EXPECT_TRUE(boxShows("/gone/game:Nosuchfileordirectory")) << readScreen();
        EXPECT_TRUE(shows("Game directory:"));
        snapshot("start-window-folder-gone");
        press(key_Enter);
        EXPECT_FALSE(getWindow().getDirectoryChooser().getDirectory());
        EXPECT_FALSE(boxShows("Nosuchfile"));
        press(key_Escape);
    }));

    // The parent went while its folder was listed: Left to it, or a click on its crumb.
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {{"Left", [&] { press(key_Left); }}, {"crumb", [&] { click("outer"); }}};
    for (const auto& w : ways) {
        parser.params[1] = root.internalName("outer/inner");
        // The first part left a recording here; this round starts with none.
        parser.params[0] = "";
        EXPECT_FALSE(runChooser(false, [&] {
            ASSERT_TRUE(shows("deep")) << w.way;
            // Moving the parent takes the listed folder along, so the path on show is gone as
            // well.
            fs::rename(root.hostName("outer"), root.hostName("moved"));
            w.act();
            EXPECT_TRUE(boxShows("/outer:Nosuchfileordirectory")) << w.way << ": " << readScreen();
            press(key_Enter);
            const WDirectoryChooser& chooser = getWindow().getDirectoryChooser();
            const UIDirectoryCrumbTrail& crumbs = getWindow().getCrumbTrail();
            // The chooser stays on the folder it had, although that path does not exist at this
            // moment.
            EXPECT_EQ(chooser.getDirectory()->getDirectoryName(), root.internalName("outer/inner")) << w.way;
            EXPECT_TRUE(shows("deep")) << w.way;
            EXPECT_TRUE(chooser.hasState(st_Focused)) << w.way;
            // The current crumb is the last one again, so the trail agrees with the list: of four
            // crumbs, it is number 3 counting from zero.
            EXPECT_EQ(crumbs.getCurrent() + 1, crumbs.getNumItems()) << w.way;
            // Puts the tree back for the next way.
            fs::rename(root.hostName("moved"), root.hostName("outer"));
            press(key_Escape);
        })) << w.way;
    }
}
