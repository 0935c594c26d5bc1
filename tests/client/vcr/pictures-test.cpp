/*
 * Takes pictures of classic battles in mid-fight and of the selector with its dialogs, once for
 * each colour depth, and checks that the screen is up to date along the way. The battles are
 * looked up in the demo recording by their kind, then watchBattles plays each to a busy moment.
 */
#include "client/dialogs/combat-info.h"
#include "client/dialogs/combat-overview.h"
#include "client/vcr/battle-check.h"
#include "client/vcr/play-window.h"
#include "client/vcr/selector-buttons.h"
#include "client/vcr/selector-window.h"
#include "client/vcr/weapon-sprites.h"
#include "game/preferences.h"
#include "support/screens/demo-game.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace {

// Every screen of the classic playback at both depths, in the middle of things. With VANTREL_SNAPSHOTS set, they are
// saved to be looked at.
class ClassicPicturesTest : public DemoGameTest, public testing::WithParamInterface<int> {
protected:
    struct Battle {
        const char* what;
        int battle;
        int time;
    };

    // The depth in the name, as in "selector-32" and "selector-8", keeps the two runs apart.
    std::string name(const std::string& what) const { return what + "-" + std::to_string(GetParam()); }
    void watchBattles(GClassicVcrDatabase& db, std::initializer_list<Battle> battles);
};

/// The first battle in which both sides have torpedo launchers.
int findTorpedoBattle(GClassicVcrDatabase& database)
{
    for (int i = 0; i < database.getNumBattles(); ++i) {
        const VcrRecord& record = database.getBattle(i).before;
        if (record.launchers[0] > 0 && record.launchers[1] > 0 && !record.isPlanetBattle()) {
            return i;
        }
    }
    // watchBattles stops on this value before it is used as an index.
    return -1;
}

void ClassicPicturesTest::watchBattles(GClassicVcrDatabase& db, std::initializer_list<Battle> battles)
{
    getUserPreferences().vcr_speed.setValue(1);
    for (const Battle& b : battles) {
        ASSERT_GE(b.battle, 0) << b.what;
        // Each battle gets a player of its own, which must outlive the window that refers to it.
        const Ptr<VcrPlayer> player = createQuietPlayer(db);
        ASSERT_EQ(findPlayProblem(*player, db, db.getBattle(b.battle)), nullptr);
        WVcrPlayWindow window(*player, db.getBattle(b.battle));
        showWindow(window, [&] {
            // The time is a lower bound: the picture waits further until an effect is on screen,
            // then five ticks more.
            tickUntil([&] { return VcrPlayer::getTime() >= b.time; });
            tickUntil([] { return active_fx_sprites > 0; });
            tick(5);
            snapshot(name(b.what));
            press(key_Right);
            EXPECT_TRUE(isUpToDate()) << b.what;
        });
    }
}

TEST_P(ClassicPicturesTest, BattlesInMidFight)
{
    openScreen(640, 480, GetParam());
    const Ptr<GClassicVcrDatabase> demo = loadDemoRecording();
    watchBattles(*demo, {{"torpedo-fight", findTorpedoBattle(*demo), 100},
                         {"carrier-fight", findBattleWithFighters(*demo), 60},
                         {"planet-fight", findPlanetBattle(*demo), 80}});
}

TEST_P(ClassicPicturesTest, SelectorAndDialogs)
{
    openScreen(640, 480, GetParam());
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording("vcr8.dat");
    WVcrSelector page(*db);
    WVcrSelectorWindow window(page);
    window.setLayout(vbox_layout_5);
    window.add(page);
    ObjectHolder holder;
    addSelectorButtons(UIBuilder(window, holder).addRow());
    playWindow(window, [&] {
        settle();
        snapshot(name("selector"));
        EXPECT_TRUE(isUpToDate());
        // Opens the combat info, which must be closed before Tab brings up the overview.
        press('r');
        snapshot(name("combat-info"));
        EXPECT_TRUE(isUpToDate());
        press(key_Escape);
        press(key_Tab);
        snapshot(name("combat-overview"));
        // The scores open from the overview, so two Escapes lead back to the selector, and the
        // quit key ends it.
        press('s');
        snapshot(name("combat-scores"));
        EXPECT_TRUE(isUpToDate());
        press(key_Escape);
        press(key_Escape);
        press(key_Quit);
    });
}

INSTANTIATE_TEST_SUITE_P(Depths, ClassicPicturesTest, testing::Values(32, 8));

} // namespace
