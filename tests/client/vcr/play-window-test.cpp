/*
 * Plays battles of a demo recording in a playback window and checks time, texts, panels and speed
 * as keys, ticks and idle events drive it. A test sets the speed preference and then gives watch()
 * a script, which runs while the window is shown. The time and the result are static in VcrPlayer,
 * while the fixture's pointer names the player of the current watch(). The seek tests capture
 * moments of straight play and hold them against what a jump to the same time shows.
 */
#include "client/vcr/play-window.h"

#include "client/vcr/battle-check.h"
#include "client/vcr/weapon-sprites.h"
#include "game/preferences.h"
#include "game/vcr/result.h"
#include "support/gfx/canvases.h"
#include "support/screens/demo-game.h"
#include "ui/keys.h"

#include <algorithm>
#include <map>

namespace {

/// Below the arena and above the buttons, which show the focus that the last key has moved.
constexpr GfxRect CONTROL_AREA(0, 240, 640, 200);

/// What a moment of the playback looks like: the player's state, every text, and the panels below the arena.
struct Moment {
    std::string state;
    std::string texts;
    std::vector<uint32_t> panels;
};

// Goes row by row, so the colour at (x, y) has the index (y - area.y) * area.w + (x - area.x).
// expectSameMoment() turns an index back into a point by this order.
std::vector<uint32_t> readColors(const GfxSurface& surface, const GfxRect& area)
{
    std::vector<uint32_t> colors;
    for (int y = area.y; y < area.getBottom(); ++y) {
        for (int x = area.x; x < area.getRight(); ++x) {
            colors.push_back(readRgb(surface, x, y));
        }
    }
    return colors;
}

class PlayWindowTest : public DemoGameTest {
protected:
    // At speed 0 the playback runs from idle events, so settle() can bring a battle to its end. A
    // test that counts ticks sets another speed before it calls watch().
    PlayWindowTest() { getUserPreferences().vcr_speed.setValue(0); }

    // Loaded anew for each test, as the fixture is, so results that computeOutcome() writes into
    // the entries do not reach the next test.
    Ptr<GClassicVcrDatabase> db = loadDemoRecording();

    /// Plays the battle with a window of its own, paused until the script goes on.
    void watch(int battle, const std::function<void(WVcrPlayWindow&)>& script)
    {
        // Declared before the window that is built on it, so the window is destroyed first.
        const Ptr<VcrPlayer> player = createQuietPlayer(*db);
        // A failure here returns from watch() alone: the script does not run, but the calling test
        // goes on after the call.
        ASSERT_EQ(findPlayProblem(*player, *db, db->getBattle(battle)), nullptr);
        WVcrPlayWindow window(*player, db->getBattle(battle));
        // A plain pointer that owns nothing. It serves capture(), which therefore belongs inside a
        // script, while the local Ptr still holds the player.
        this->player = player.ptr();
        showWindow(window, [&] { script(window); });
    }

    Moment capture() { return {describeBattleState(*player), readScreen(), readColors(getScreen(), CONTROL_AREA)}; }

    void expectSameMoment(const Moment& expected, const char* what)
    {
        const Moment now = capture();
        EXPECT_EQ(now.state, expected.state) << what;
        EXPECT_EQ(now.texts, expected.texts) << what;
        // This form of mismatch takes no end for the second range, so the expected colours must be
        // at least as many. Both come from capture(), which reads 640 * 200 = 128000 of them.
        const auto differs = std::mismatch(now.panels.begin(), now.panels.end(), expected.panels.begin());
        if (differs.first != now.panels.end()) {
            // Index 1290, for example, is 1290 % 640 = 10 across and 1290 / 640 = 2 rows down,
            // reported as (10, 242) on the screen.
            const auto index = differs.first - now.panels.begin();
            ADD_FAILURE() << what << ": the panels differ first at (" << index % CONTROL_AREA.w << ", "
                          << CONTROL_AREA.y + index / CONTROL_AREA.w << ")";
        }
    }

    /// The outcome that a player gives without any screen.
    int computeOutcome(int battle)
    {
        // A reference into the database: computeResult() leaves the outcome in the entry itself,
        // where it is read back.
        GClassicVcrEntry& entry = db->getBattle(battle);
        computeResult(*db, entry);
        return entry.result;
    }

    VcrPlayer* player = nullptr;
};

TEST_F(PlayWindowTest, PlaysEveryBattleToTheEngineOutcome)
{
    for (int battle = 0; battle < db->getNumBattles(); ++battle) {
        const int expected = computeOutcome(battle);
        // Unknown must not pass as an outcome, or a battle that was never computed could agree
        // with a playback that never ended.
        ASSERT_GT(expected, vcrres_Unknown);
        watch(battle, [&](WVcrPlayWindow& window) {
            settle();
            EXPECT_TRUE(window.getVisualizer().isOver()) << battle;
            EXPECT_FALSE(window.getVisualizer().isPlaying()) << battle;
            EXPECT_EQ(VcrPlayer::getResult(), expected) << battle;
            EXPECT_TRUE(shows(toStdString(getBattleResultText(expected, db->getBattle(battle).before)))) << battle;
            // The count lives outside the window, so a sprite left over from one battle would
            // still be counted in the next.
            EXPECT_EQ(active_fx_sprites, 0);
        });
    }
}

TEST_F(PlayWindowTest, EverySeekShowsWhatStraightPlayShows)
{
    // Nothing moves before the script starts, and steps go one cycle at a time.
    getUserPreferences().vcr_speed.setValue(20);
    const int battle = findBattleWithFighters(*db);
    const simple_string outcome = getBattleResultText(computeOutcome(battle), db->getBattle(battle).before);
    watch(battle, [&](WVcrPlayWindow&) {
        // This key switches between pause and play. The pause comes before the speed is set to 0,
        // since at 0 idle events would move the time on before the start is captured.
        press(key_Right);
        getUserPreferences().vcr_speed.setValue(0);
        const Moment start = capture();
        press(km_Shift | key_Right);
        const Moment one = capture();
        // With the single step before it, this makes 1 + 19 = 20 cycles, the length of one Ctrl
        // jump, which is compared with it below.
        press(km_Shift | key_Right, 19);
        const Moment twenty = capture();

        // From 20 back to 1, so the moment after the first step must come back exactly; one more
        // step then leads to the start.
        press(km_Shift | key_Left, 19);
        expectSameMoment(one, "one tick back, 19 times");
        press(km_Shift | key_Left);
        expectSameMoment(start, "one tick back");
        press(km_Shift | key_Right);
        expectSameMoment(one, "one tick forward");
        press(km_Alt | key_Left);
        press(km_Ctrl | key_Right);
        expectSameMoment(twenty, "20 forward");

        press(key_Right); // play to the end
        settle();
        const Moment end = capture();
        // Going back from a finished battle must also take back the result and its text, which the
        // next checks look for.
        press(km_Alt | key_Left);
        expectSameMoment(start, "to the start");
        EXPECT_EQ(VcrPlayer::getResult(), vcrres_Unknown);
        EXPECT_FALSE(shows(toStdString(outcome)));
        press(km_Alt | key_Right);
        settle();
        expectSameMoment(end, "to the end");
        EXPECT_TRUE(shows(toStdString(outcome)));
    });
}

TEST_F(PlayWindowTest, SeeksBackFromLateInABattle)
{
    // Slow enough that the pause comes early; the speed then drops to 0 so that the run to the end
    // needs idle events alone.
    getUserPreferences().vcr_speed.setValue(20);
    watch(findBattleWithFighters(*db), [&](WVcrPlayWindow&) {
        press(key_Right);
        getUserPreferences().vcr_speed.setValue(0);
        press(km_Alt | key_Right);
        settle();
        const int end = VcrPlayer::getTime();
        // Leaves room for the seeks below, the farthest of which goes back to end - 63, and puts
        // end / 2 + 7 before end - 1, where the straight play stops.
        ASSERT_GT(end, 100);

        // Straight play, one cycle at a time from the start.
        press(km_Alt | key_Left);
        std::map<int, Moment> straight;
        // The first three are where jumps of 20 from end - 1 land; the last is reached from the
        // start by jumps and single steps together.
        const int wanted[] = {end - 1, end - 21, end - 41, end / 2 + 7};
        // Single steps pass through each of the wanted times, so all four are captured. The loop
        // leaves the time at end - 1, from which the jumps start.
        while (VcrPlayer::getTime() < end - 1) {
            press(km_Shift | key_Right);
            for (int time : wanted) {
                if (VcrPlayer::getTime() == time) {
                    straight[time] = capture();
                }
            }
        }
        press(km_Ctrl | key_Left);
        expectSameMoment(straight[end - 21], "20 back from the end");
        press(km_Ctrl | key_Left);
        expectSameMoment(straight[end - 41], "40 back from the end");
        press(km_Ctrl | key_Right);
        press(km_Ctrl | key_Right);
        expectSameMoment(straight[end - 1], "forward again");
        // The sum of what follows: end - 1, one back is end - 2, three jumps of 20 give end - 62,
        // and one more step gives end - 63.
        press(km_Shift | key_Left);
        for (int i = 0; i < 3; ++i) {
            press(km_Ctrl | key_Left);
        }
        press(km_Shift | key_Left);
        EXPECT_EQ(VcrPlayer::getTime(), end - 63);
        press(km_Alt | key_Left);
        // With an end of 300 the target is 157: 7 jumps make 140, and 17 single steps make up the
        // rest.
        press(km_Ctrl | key_Right, (end / 2 + 7) / 20);
        press(km_Shift | key_Right, (end / 2 + 7) % 20);
        expectSameMoment(straight[end / 2 + 7], "the middle");
    });
}

TEST_F(PlayWindowTest, PausedScreenEqualsItsFullRedraw)
{
    getUserPreferences().vcr_speed.setValue(1);
    for (int battle : {findBattleWithFighters(*db), findPlanetBattle(*db), 0}) {
        watch(battle, [&](WVcrPlayWindow&) {
            // From beyond 60, the jump of 20 back below still lands well inside the battle, at 41
            // or later.
            tickUntil([] { return VcrPlayer::getTime() > 60; });
            press(key_Right);
            EXPECT_TRUE(isUpToDate()) << battle;
            press(km_Ctrl | key_Left);
            EXPECT_TRUE(isUpToDate()) << battle;
            press(km_Shift | key_Right, 3);
            EXPECT_TRUE(isUpToDate()) << battle;
        });
    }
}

TEST_F(PlayWindowTest, SpeedSetsTheTicksBetweenCycles)
{
    getUserPreferences().vcr_speed.setValue(2);
    watch(0, [&](WVcrPlayWindow&) {
        EXPECT_FALSE(isPolling());
        // Waits for a cycle to have just passed, so that the two ticks that follow are one whole
        // interval at speed 2.
        tickUntil([] { return VcrPlayer::getTime() == 1; });
        tick(2);
        EXPECT_EQ(VcrPlayer::getTime(), 2);
        // A faster playback is a smaller number: from 2, three presses stop at 0, where the window
        // polls instead of waiting for ticks.
        press('+', 3);
        EXPECT_EQ(getUserPreferences().vcr_speed(), 0);
        EXPECT_TRUE(isPolling());
        press(key_Right);
        EXPECT_FALSE(isPolling());
        // From 0, 25 presses stop at 20, the upper bound.
        press('-', 25);
        EXPECT_EQ(getUserPreferences().vcr_speed(), 20);
    });
}

TEST_F(PlayWindowTest, HelpPausesThePlaybackOnlyWhileItIsShown)
{
    getUserPreferences().vcr_speed.setValue(1);
    watch(0, [&](WVcrPlayWindow& window) {
        VcrSpriteVisualizer& visualizer = window.getVisualizer();
        press('h');
        EXPECT_EQ(getTitle(), "Help");
        EXPECT_FALSE(visualizer.isPlaying());
        press(key_Escape);
        EXPECT_TRUE(visualizer.isPlaying());

        // Now paused by the user before the help opens: closing it must restore the earlier state,
        // not simply start the playback.
        press(key_Right);
        press(key_F1);
        EXPECT_EQ(getTitle(), "Help");
        press(key_Escape);
        EXPECT_FALSE(visualizer.isPlaying());
    });
}

TEST_F(PlayWindowTest, OutOfRangeSpeedIsClamped)
{
    getUserPreferences().vcr_speed.setValue(-7);
    watch(0, [&](WVcrPlayWindow&) {
        // Played as 0: from idle events.
        EXPECT_TRUE(isPolling());
        idle(3);
        EXPECT_GT(VcrPlayer::getTime(), 0);
        press(key_Right);
    });
}

} // namespace
