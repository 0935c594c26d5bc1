/*
 * Checks the choice among recorded battles: the selector's index and change signal, the details
 * box, and the way from the window to playback and back. Two tests use a pair of battles built by
 * hand, the third the demo recording. Both helpers replace the shared database, so one of them has
 * to run before a selector is made on it.
 */
#include "vusk/view/selector.h"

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
#include "vusk/view/selector-window.h"

namespace {

class FleetSelectorTest : public ScreenTest {
protected:
    void loadDemo()
    {
        loadGame(internalNameOf(shippedPath("demo")), internalNameOf(shippedPath("specs")), game.tables);
        database = new GVuskVcrDatabase(*game_directory->openFile("vusk9.dat", om_Read));
    }

    /// One battle of a ship of player 1 against a planet of player 2 that player 2 takes back, and another.
    void buildBattles()
    {
        database = new GVuskVcrDatabase;
        for (int n = 0; n < 2; ++n) {
            VuskBattle battle;
            addVuskFleet(battle, -10000, {withBeams(makeVuskShip(1), 2, 5)});
            VuskShipRecord planet = makeVuskPlanet(2);
            // The planet's own player is named as its captor, which the details box reports as
            // captured back.
            planet.ending_status = 2;
            addVuskFleet(battle, 10000, {planet});
            declareWar(battle);
            // The battle is local to the loop, so the database has to hold a copy.
            database->addBattle(battle);
        }
    }

    Ptr<GVuskVcrDatabase> database;
};

TEST_F(FleetSelectorTest, IndexIsClampedAndChangesAreSignalled)
{
    buildBattles();
    VuskVcrSelector selector(*database);
    int changes = 0;
    selector.sig_change.add([&] { ++changes; });
    // With two battles the index stays within 0 and 1. The signal is for real changes: 2 and 99
    // both end at 1, where the selector already is, and the count stays at 1.
    const struct {
        int wanted, current, changes;
    } cases[] = {{-1, 0, 0}, {1, 1, 1}, {2, 1, 1}, {99, 1, 1}, {0, 0, 2}, {-5, 0, 2}};
    for (const auto& c : cases) {
        selector.setCurrent(c.wanted);
        EXPECT_EQ(selector.getCurrent(), c.current) << c.wanted;
        EXPECT_EQ(changes, c.changes) << c.wanted;
    }
    // Already at the first battle, so there is no signal.
    selector.previous();
    EXPECT_EQ(changes, 2);
}

TEST_F(FleetSelectorTest, DetailsOfAPlanetThatIsCapturedBack)
{
    buildBattles();
    VuskVcrSelector selector(*database);
    play([&] { selector.showDetails(); },
         [&] {
             EXPECT_EQ(getTitle(), "Combat Details");
             EXPECT_TRUE(shows("Fleet 0 ("));
             EXPECT_TRUE(shows("Crew: 100"));
             // Down moves on to the planet, for which no crew is shown.
             press(key_Down);
             EXPECT_FALSE(shows("Crew:"));
             EXPECT_TRUE(shows("planet"));
             EXPECT_TRUE(shows("Unit got captured back."));
             press(key_Space);
         });
}

TEST_F(FleetSelectorTest, WindowOnTheDemo)
{
    loadDemo();
    for (const GfxPoint size : {GfxPoint(640, 480), GfxPoint(1024, 768)}) {
        openScreen(size.x, size.y, 32);
        const int result = play([&] { return runVuskSelector(*database); },
                                [&] {
                                    EXPECT_TRUE(shows("Battle 1 of 2: 5 ships in 2 groups"));
                                    EXPECT_TRUE(shows("ship 415: Scrapyard Special"));
                                    press(key_Down);
                                    EXPECT_TRUE(shows("Battle 2 of 2"));
                                    snapshot(strFormat("fleet-selector-%dx%d", size.x, size.y).c_str());
                                    // The windows nest: l opens the details and Esc closes them,
                                    // Enter opens the playback and Esc closes it, and the last Esc
                                    // ends the selector with cm_Cancel.
                                    press('l');
                                    EXPECT_EQ(getTitle(), "Combat Details");
                                    snapshot(strFormat("fleet-details-%dx%d", size.x, size.y).c_str());
                                    press(key_Escape);
                                    press(key_Enter);
                                    EXPECT_TRUE(shows("0:00 (0%)"));
                                    press(key_Escape);
                                    press(key_Escape);
                                });
        EXPECT_EQ(result, cm_Cancel);
    }
}

} // namespace
