/*
 * Drives the page that lists a recording's battles: it computes outcomes in idle time, opens the
 * playback, the information and the overview, and must come back from each in good order. browse()
 * shows the page in a window and runs a test's script on it. The outcomes end up in the entries of
 * the database, so tests read them there and compare them with the page's text. Scripts leave with
 * key_Quit, which browse() expects to arrive as cm_Cancel.
 */
#include "client/vcr/selector.h"

#include "client/vcr/battle-check.h"
#include "client/vcr/selector-buttons.h"
#include "client/vcr/selector-window.h"
#include "client/vcr/weapon-sprites.h"
#include "game/preferences.h"
#include "game/race-names.h"
#include "support/screens/demo-game.h"
#include "support/vcr/battles.h"
#include "ui/keys.h"
#include "ui/layout.h"

#include <string_view>

namespace {

/// The outcome as the page says it, without the final full stop, before which the scores go.
std::string describeOutcome(const GClassicVcrEntry& entry)
{
    std::string text = toStdString(getBattleResultText(entry.result, entry.before));
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

/// The page in its window, with the button that the program's screens give it.
class SelectorTest : public DemoGameTest {
protected:
    void browse(GClassicVcrDatabase& db, const std::function<void(WVcrSelector&)>& script)
    {
        // The window is given the page by reference and is declared after it, so it is destroyed
        // before the page.
        WVcrSelector page(db);
        WVcrSelectorWindow window(page);
        window.setLayout(vbox_layout_5);
        window.add(page);
        ObjectHolder holder;
        addSelectorButtons(UIBuilder(window, holder).addRow());
        const int result = playWindow(window, [&] { script(page); });
        EXPECT_EQ(result, cm_Cancel);
    }
};

TEST_F(SelectorTest, ComputesTheResultUnaided)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording("vcr8.dat");
    browse(*db, [&](WVcrSelector& page) {
        EXPECT_TRUE(shows("Battle #1 of"));
        settle();
        // A reference, so it shows what the page writes into the entry later on, too.
        const GClassicVcrEntry& first = db->getBattle(0);
        ASSERT_GT(first.result, 0);
        EXPECT_TRUE(shows(describeOutcome(first)));

        // The second battle has no result yet, so the page says that it is computing until
        // settle() has let the idle events finish the work.
        press(key_Down);
        EXPECT_EQ(page.getCurrent(), 1);
        EXPECT_TRUE(shows("unknown. Wait while computing"));
        settle();
        EXPECT_GT(db->getBattle(1).result, 0);

        // It is known at once when it comes back.
        press(key_Up);
        // The entry kept its result, so there is nothing left to compute and no need for idle
        // events.
        EXPECT_FALSE(isPolling());
        EXPECT_TRUE(shows(describeOutcome(first)));
        // Already at the first battle: the key must neither wrap around nor leave the list.
        press(key_Up);
        EXPECT_EQ(page.getCurrent(), 0);
        press(key_Quit);
    });
}

TEST_F(SelectorTest, WithoutInstantResultsTheOutcomeIsComputedButNotShown)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    getUserPreferences().vcr_instant_result.setValue(0);
    browse(*db, [&](WVcrSelector&) {
        settle();
        // Turning instant results off affects what is shown, not the work: the entry still gets
        // its result, and the page does not speak of waiting either.
        EXPECT_GT(db->getBattle(0).result, 0);
        EXPECT_FALSE(shows(describeOutcome(db->getBattle(0))));
        EXPECT_FALSE(shows("unknown. Wait while computing"));
        press(key_Quit);
    });
}

TEST_F(SelectorTest, LeavingDuringABeamAndPlayingAgainGivesNoWarning)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    // A battle of beams alone, so that the shot in flight is one.
    int battle = 0;
    // Adds launchers and bays of both sides and goes on until the sum is 0: a battle with 2
    // launchers on one side and nothing else gives 2 and is passed over. It relies on the
    // recording holding a battle without either.
    while (db->getBattle(battle).before.launchers[0] + db->getBattle(battle).before.launchers[1]
               + db->getBattle(battle).before.object[0].bays + db->getBattle(battle).before.object[1].bays
           != 0) {
        ++battle;
    }
    // The playback moves by ticks, so tickUntil() can stop while a beam is still on the screen.
    getUserPreferences().vcr_speed.setValue(1);
    browse(*db, [&](WVcrSelector& page) {
        page.setCurrent(battle);
        press(key_Enter);
        // The playback window has no title, which tells it from the page and from a message box.
        ASSERT_EQ(getTitle(), "");
        tickUntil([] { return active_fx_sprites > 0; });
        // Leaves with the beam in flight. Its sprite must go with the window, or the count would
        // still be above 0 when the next playback starts, and the warning would appear.
        press(key_Escape);
        EXPECT_EQ(active_fx_sprites, 0);
        press(key_Enter);
        EXPECT_FALSE(shows("active FX sprites"));
        // The time is static and outlives the first window, so the second playback has to set it
        // back.
        EXPECT_EQ(VcrPlayer::getTime(), 0);
        tick(5);
        EXPECT_GT(VcrPlayer::getTime(), 0);
        press(key_Escape);
        // Back on the page, it computes the outcome again from the start.
        settle();
        EXPECT_GT(db->getBattle(battle).result, 0);
        press(key_Quit);
    });
}

TEST_F(SelectorTest, OutcomesComputedMeanwhileAreThoseOfTheirBattles)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    browse(*db, [&](WVcrSelector&) {
        // The overview computes every battle while the page is half way through the second.
        press(key_Down);
        // A few idle events start the computation of the second battle without finishing it, so
        // that the overview's own computations come in between.
        idle(3);
        press(key_Tab);
        EXPECT_EQ(getTitle(), "Combat Overview");
        press(key_Escape);
        // The page takes up its work again here. What it had half done must not end up in another
        // battle's entry, nor be mixed with what the overview computed.
        settle();
        press(key_Up);
        settle();
        press(key_Quit);
    });
    // A second copy of the recording, since the entries of the first already hold results. Here
    // the battles are computed one after the other with no page involved, which gives the values
    // to expect.
    const Ptr<GClassicVcrDatabase> fresh = loadDemoRecording();
    for (int i = 0; i < db->getNumBattles(); ++i) {
        computeResult(*fresh, fresh->getBattle(i));
        const GClassicVcrEntry& seen = db->getBattle(i);
        const GClassicVcrEntry& expected = fresh->getBattle(i);
        EXPECT_EQ(seen.result, expected.result) << i;
        for (int side = 0; side < NUM_VCR_SIDES; ++side) {
            EXPECT_EQ(seen.after.object[side].damage, expected.after.object[side].damage) << i;
            EXPECT_EQ(seen.after.object[side].crew, expected.after.object[side].crew) << i;
            EXPECT_EQ(seen.after.shield[side], expected.after.shield[side]) << i;
        }
    }
}

/// Records that a file can hold, with numbers that no ship list has.
Ptr<GClassicVcrDatabase> makeOddRecording()
{
    Ptr<GClassicVcrDatabase> db = new GClassicVcrDatabase(vcrtype_Host);
    VcrRecord duel = makeDuel();
    // The two odd values of a record sit on different sides, so both sides' displays meet one:
    // owner and beam type in the first record, hull and torpedo type in the second.
    duel.object[0].owner = 200;
    duel.object[1].beam_type = 11;
    db->addBattle(duel);
    duel = makeDuel();
    duel.object[0].hull = 255;
    duel.object[1].torpedo_type = 13;
    db->addBattle(duel);
    return db;
}

TEST_F(SelectorTest, OddRecordsSurviveEveryCommand)
{
    const Ptr<GClassicVcrDatabase> db = makeOddRecording();
    browse(*db, [&](WVcrSelector& page) {
        settle();
        for (int battle = 0; battle < 2; ++battle) {
            page.setCurrent(battle);
            settle();
            EXPECT_TRUE(shows("unknown")) << battle;
            for (const unsigned char key : std::string_view("lr")) {
                press(key);
                EXPECT_EQ(getTitle(), "Combat Information");
                press(km_Shift | key_Insert);
                press(key_Insert);
                // Insert may put a message over the dialog or not, depending on the record. Enter
                // is pressed only for a message, so that Tab and Escape reach the dialog in both
                // cases.
                if (getTitle() != "Combat Information") {
                    press(key_Enter); // a message
                }
                press(key_Tab);
                press(key_Escape);
            }
            press(key_Tab);
            EXPECT_EQ(getTitle(), "Combat Overview");
            press(key_Escape);
            press(key_Enter);
            // A record may be refused with an error or be played; either way the page must be on
            // top again at the end of the round.
            if (getTitle() == "Error") {
                press(key_Enter);
            } else {
                settle();
                press(key_Escape);
            }
            EXPECT_EQ(getTitle(), "Visual Combat Recorder");
        }
        press(key_Quit);
    });
}

TEST_F(SelectorTest, OwnerOutOfRangeIsShownAsTheLastSlot)
{
    const Ptr<GClassicVcrDatabase> db = makeOddRecording();
    browse(*db, [&](WVcrSelector&) {
        // The page opens on the first record, whose left side has owner 200.
        EXPECT_TRUE(shows(toStdString(race_names.getAdjectiveName(NUM_OWNERS))));
        press(key_Quit);
    });
}

} // namespace
