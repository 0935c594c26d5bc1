/*
 * Drives the playback window with keys, mouse and ticks, and compares its battle with one played
 * straight through. watch opens the window on one battle of the demo recording, runs a script
 * against its VuskPlayWidget, and closes it with Esc. playStraight works out the expected state on
 * a separate copy, so the watched battle is not disturbed. The global vusk_view_mode picks the
 * view and has to be set before the window opens.
 */
#include "vusk/view/play-screen.h"

#include "game/directories.h"
#include "game/game-hooks.h"
#include "io/file.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/screens/screen-test.h"
#include "support/vusk/battles.h"
#include "tolvek/format.h"
#include "ui/keys.h"
#include "vusk/database.h"
#include "vusk/view/flat-visualizer.h"
#include "vusk/view/iso-visualizer.h"
#include "vusk/view/play-widget.h"

#include <climits>

namespace {

constexpr int SKIRMISH = 0; ///< Its fleet of player 11 has a custom ship, whose hull no ship list knows.

/// The demo game's fleet-combat recording, on the program's screens.
class FleetPlaybackTest : public ScreenTest {
protected:
    FleetPlaybackTest()
    {
        loadGame(internalNameOf(shippedPath("demo")), internalNameOf(shippedPath("specs")), game.tables);
        database = new GVuskVcrDatabase(*game_directory->openFile("vusk9.dat", om_Read));
        // 1 is the isometric view, 0 the flat one. The value is global and some tests change it,
        // so it is set anew here.
        vusk_view_mode = 1;
    }

    /// Plays the battle on the screen; the script ends with Esc.
    void watch(int battle, const std::function<void(VuskPlayWidget&)>& script)
    {
        GVuskVcrEntry& entry = database->getBattle(battle);
        // The first function runs the window and the second the script; without the Esc at its end
        // playVuskBattle would not return.
        play([&] { playVuskBattle(entry); },
             [&] {
                 script(findPlayWidget());
                 press(key_Escape);
             });
        // The entry outlives the window, so its battle must not keep a pointer to the window's
        // visualizer.
        EXPECT_EQ(entry.battle.getVisualizer(), nullptr);
    }

    static VuskPlayWidget& findPlayWidget()
    {
        VuskPlayWidget* found = nullptr;
        // A std::function rather than a plain lambda, since the search calls itself by name for
        // the children.
        const std::function<void(UIBaseWidget&)> search = [&](UIBaseWidget& widget) {
            if (auto* play = dynamic_cast<VuskPlayWidget*>(&widget)) {
                found = play;
            }
            for (UIBaseWidget* child = widget.getFirstChild(); child; child = child->getNext()) {
                search(*child);
            }
        };
        search(*ui_root);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    /// The state of the battle after `time` ticks of playing straight through, or at its end.
    std::string playStraight(int battle, int time) const
    {
        VuskBattle copy(database->getBattle(battle).battle);
        VuskNullVisualizer visualizer(copy);
        copy.init();
        // The time is tested first, so a time of 0 plays nothing. A true result from playCycle
        // ends the loop with the battle, which makes INT_MAX mean the end.
        while (copy.time < time && !copy.playCycle()) {
        }
        return dumpBattle(copy);
    }

    Ptr<GVuskVcrDatabase> database;
};

TEST_F(FleetPlaybackTest, OpensPausedAndPlaysOnRight)
{
    watch(SKIRMISH, [&](VuskPlayWidget& view) {
        EXPECT_TRUE(shows("0:00 (0%)"));
        tick(10);
        EXPECT_EQ(view.getBattle().time, 0);
        EXPECT_FALSE(view.isPlaying());

        press(key_Right);
        tick(30);
        EXPECT_TRUE(view.isPlaying());
        EXPECT_GT(view.getBattle().time, 5);
        // The same key pauses, and ten more ticks must leave the time alone.
        press(key_Right);
        const int paused_at = view.getBattle().time;
        tick(10);
        EXPECT_EQ(view.getBattle().time, paused_at);
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(FleetPlaybackTest, SeeksShowWhatStraightPlayShows)
{
    // A step starts where the one before ended: f and b move by 1, Ctrl with an arrow by 20, and
    // Alt with Left goes to the start. So 0 becomes 1, 21, 41, then 40 and 20. Tab leaves the time
    // as it is.
    const struct {
        int key;
        int time; ///< Where the battle stands afterwards.
    } steps[] = {
        {'f', 1},
        {km_Ctrl | key_Right, 21},
        {km_Ctrl | key_Right, 41},
        {'b', 40},
        {km_Ctrl | key_Left, 20},
        {'f', 21},
        {key_Tab, 21},
        {km_Ctrl | key_Right, 41},
        {'b', 40},
        {km_Alt | key_Left, 0},
        {key_Tab, 0},
    };
    watch(SKIRMISH, [&](VuskPlayWidget& view) {
        // Played and paused, so that the saved states lie ahead of and behind the seeks.
        press(key_Right);
        tickUntil([&] { return view.getBattle().time >= 60; });
        press(key_Right);
        press(km_Alt | key_Left);
        for (const auto& step : steps) {
            press(step.key);
            // Fatal, because a wrong time here would spoil the steps that follow.
            ASSERT_EQ(view.getBattle().time, step.time) << step.key;
            EXPECT_EQ(dumpBattle(view.getBattle()), playStraight(SKIRMISH, step.time)) << step.key;
            EXPECT_FALSE(view.isPlaying());
        }
    });
}

TEST_F(FleetPlaybackTest, EndAgreesWithTheRecord)
{
    for (int battle = 0; battle < database->getNumBattles(); ++battle) {
        watch(battle, [&](VuskPlayWidget& view) {
            press(km_Alt | key_Right);
            const VuskBattle& result = view.getBattle();
            EXPECT_TRUE(result.is_terminated);
            // The expected length comes from the recording, not from this playback.
            EXPECT_EQ(result.time, database->getBattle(battle).header.time);
            EXPECT_TRUE(shows("(100%)"));
            for (const auto& ship : result.ships) {
                // A unit that loses its crew is captured.
                EXPECT_EQ(!ship->status.alive, ship->data.ending_status != ves_Survived) << ship->data.id;
            }
            // Jumping to the end must give the same state as playing there.
            EXPECT_EQ(dumpBattle(result), playStraight(battle, INT_MAX));
        });
    }
}

TEST_F(FleetPlaybackTest, PlaysToTheEndInBothViews)
{
    for (const int mode : {0, 1}) {
        vusk_view_mode = mode;
        watch(SKIRMISH, [&](VuskPlayWidget& view) {
            press(key_Right);
            // Playback stops by itself, and not before the last beams have faded.
            tickUntil([&] { return !view.isPlaying(); });
            EXPECT_TRUE(view.getVisualizer().isFinished());
            EXPECT_EQ(view.getVisualizer().getNumBeams(), 0);
            EXPECT_EQ(dumpBattle(view.getBattle()), playStraight(SKIRMISH, INT_MAX));
            EXPECT_TRUE(isUpToDate());
        });
    }
}

TEST_F(FleetPlaybackTest, ZoomStaysInRange)
{
    vusk_view_mode = 0;
    watch(SKIRMISH, [&](VuskPlayWidget& view) {
        press(km_Ctrl | key_Right);
        // Throws unless the flat view is open, which is why the mode is set to 0 ahead of watch.
        auto& flat = dynamic_cast<VuskFlatVisualizer&>(view.getVisualizer());
        // More presses than the range needs: plus lowers the scale, which must stop at MIN_SCALE.
        press('+', 200);
        EXPECT_EQ(flat.getScale(), VuskFlatVisualizer::MIN_SCALE);
        press(km_Shift | key_Left, 5);
        press('-', 200);
        EXPECT_EQ(flat.getScale(), VuskFlatVisualizer::MAX_SCALE);
        // Still 20 from the Ctrl seek: neither the zoom keys nor Shift with Left move the battle
        // in time.
        EXPECT_EQ(view.getBattle().time, 20);
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(FleetPlaybackTest, QuitKeyClosesAndIsPostedAgain)
{
    GVuskVcrEntry& entry = database->getBattle(SKIRMISH);
    bool posted = false;
    // watch will not do here, since the event has to be read after the window has closed. The key
    // ends the window and must then be found in the queue again, so that whoever opened the window
    // can act on it too.
    play(
        [&] {
            playVuskBattle(entry);
            UIEvent event;
            getEvent(event, true);
            posted = event.isKey(key_Quit);
        },
        [&] { press(key_Quit); });
    EXPECT_TRUE(posted);
    EXPECT_EQ(entry.battle.getVisualizer(), nullptr);
}

TEST_F(FleetPlaybackTest, ShipListAndInformationBoxes)
{
    watch(SKIRMISH, [&](VuskPlayWidget& view) {
        press('1');
        EXPECT_EQ(view.getShipDisplay(0), nullptr); // The cursor is on a fleet.

        // Opens the fleet, so that Down reaches its first unit; 1 then puts that unit into the
        // left box. With one box filled there is no distance to show.
        press(key_Space);
        EXPECT_TRUE(shows("Loose Bolt (#410)"));
        press(key_Down);
        press('1');
        ASSERT_NE(view.getShipDisplay(0), nullptr);
        EXPECT_TRUE(shows("#410, a"));
        EXPECT_FALSE(shows("Distance:"));

        // Activating a unit marks it and shows it in the free box; its fleet opens in the list.
        view.onShipActivated(4);
        ASSERT_NE(view.getShipDisplay(1), nullptr);
        EXPECT_EQ(view.getShipDisplay(1)->getShip(), 4);
        EXPECT_TRUE(view.getVisualizer().hasShipBox(4));
        EXPECT_TRUE(shows("Feeler (#206)"));
        EXPECT_TRUE(shows("Distance:"));

        // With both boxes taken, another unit is only marked. '2' shows the list's unit on the right.
        view.onShipActivated(1);
        EXPECT_TRUE(view.getVisualizer().hasShipBox(1));
        EXPECT_EQ(view.getShipDisplay(1)->getShip(), 4);
        press('2');
        EXPECT_EQ(view.getShipDisplay(1)->getShip(), 1);
        EXPECT_TRUE(shows("Distance:      0 m")); // Paused, with both units in one fleet.
        EXPECT_TRUE(shows("a Pellam starship"));  // The custom ship's hull is in no ship list.

        // Tab keeps the unit in the right box, but unit 4 is in neither box by now and loses its
        // mark.
        press(key_Tab);
        EXPECT_EQ(view.getShipDisplay(1)->getShip(), 1);
        EXPECT_FALSE(view.getVisualizer().hasShipBox(4));
        EXPECT_TRUE(isUpToDate());
    });
}

TEST_F(FleetPlaybackTest, ClickingAUnitSinglesItOut)
{
    for (const int mode : {0, 1}) {
        vusk_view_mode = mode;
        watch(SKIRMISH, [&](VuskPlayWidget& view) {
            VuskFancyVisualizer& visualizer = view.getVisualizer();
            const VuskFleetRecord& fleet = view.getBattle().fleets[1]->data;
            // A fleet's units have consecutive indexes: with first unit 5 and 3 units the last
            // would be 7.
            const int last = fleet.first_ship + fleet.num_ships - 1;
            const GfxPoint target = visualizer.getShipSprite(last)->getExtent().getCenter();
            const int chosen = visualizer.hitTest(target.x, target.y);
            // The flat view gives the fleet's first unit.
            EXPECT_EQ(chosen, mode == 0 ? fleet.first_ship : last);

            // Held and moved, the button counts once.
            mouseDown(target);
            moveMouse(target + GfxPoint(1, 0));
            mouseUp(target + GfxPoint(1, 0));
            EXPECT_TRUE(visualizer.hasShipBox(chosen));
            ASSERT_NE(view.getShipDisplay(1), nullptr) << "A unit on the right goes to the right box.";
            EXPECT_EQ(view.getShipDisplay(1)->getShip(), chosen);

            // Clicking it again hides the box, and empty space does nothing.
            click(target);
            EXPECT_FALSE(visualizer.hasShipBox(chosen));
            click(view.getExtent().getPosition() + GfxPoint(3, 3));
            // The information box stays although the mark is gone.
            EXPECT_NE(view.getShipDisplay(1), nullptr);
        });
    }
}

/// Pictures of both views in mid-battle, at two sizes.
TEST_F(FleetPlaybackTest, Pictures)
{
    for (const GfxPoint size : {GfxPoint(640, 480), GfxPoint(1024, 768)}) {
        openScreen(size.x, size.y, 32);
        for (const int mode : {1, 0}) {
            vusk_view_mode = mode;
            watch(1, [&](VuskPlayWidget& view) {
                press(key_Space);
                press(key_Down);
                press('1');
                view.onShipActivated(7);
                press(key_Right);
                // Waits for a moment with beams on the screen; the Esc from watch then closes the
                // window in the middle of play.
                tickUntil([&] { return view.getVisualizer().getNumBeams() > 0 && view.getBattle().time > 60; });
                snapshot(strFormat("fleet-%s-%dx%d", mode == 0 ? "flat" : "iso", size.x, size.y).c_str());
            });
        }
    }
}

} // namespace
