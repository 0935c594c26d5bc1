/*
 * Checks how recorded battles become a diagram and a score table, and which battle the dialog
 * gives back. Databases are built by hand from a sample duel where exact units matter, or loaded
 * from demo recordings. Dialog tests pass two functions to play(): one opens the window and yields
 * its result, the other sends input and reads the screen meanwhile, and has to close any window
 * before it ends. Battle indexes count from 0, and -1 stands for no choice.
 */
#include "client/dialogs/combat-overview.h"

#include "client/dialogs/combat-diagram.h"
#include "client/dialogs/combat-scores.h"
#include "client/vcr/battle-check.h"
#include "client/widgets/race-list.h"
#include "game/race-names.h"
#include "gfx/palette.h"
#include "support/gfx/canvases.h"
#include "support/screens/demo-game.h"
#include "support/vcr/battles.h"
#include "ui/keys.h"

namespace {

// Searches depth first, the widget itself before its children, and stops at the first match. The
// result is null if the tree holds no widget of that type.
template <class Widget>
Widget* findWidget(UIBaseWidget& widget)
{
    auto* found = dynamic_cast<Widget*>(&widget);
    for (UIBaseWidget* child = widget.getFirstChild(); child && !found; child = child->getNext()) {
        found = findWidget<Widget>(*child);
    }
    return found;
}

/// A battle between two ships, or between a ship and a planet of that id.
VcrRecord makeBattle(int left_id, int right_id, bool planet = false)
{
    VcrRecord record = makeDuel();
    record.object[0].id = static_cast<int16_t>(left_id);
    record.object[1].id = static_cast<int16_t>(right_id);
    record.battle_type = planet ? 1 : 0;
    return record;
}

class CombatOverviewTest : public DemoGameTest {
protected:
    // Looks the widget up anew at each call and dereferences it unchecked, so it can be called
    // only while the overview is open.
    static WCombatDiagramWidget& getDiagram() { return *findWidget<WCombatDiagramWidget>(*ui_root); }
};

TEST_F(CombatOverviewTest, UnitsThatMetShareAGroup)
{
    GClassicVcrDatabase db(vcrtype_Host);
    db.addBattle(makeBattle(1, 2)); // A-B
    db.addBattle(makeBattle(3, 4)); // C-D
    db.addBattle(makeBattle(2, 3)); // B-C joins both
    db.addBattle(makeBattle(1, 9)); // A fights again
    db.addBattle(makeBattle(5, 9, true));
    int raised = 0;
    Signal0 progress;
    progress.add([&] { ++raised; });
    CombatUnitNodes units;
    collectCombatUnits(units, db, progress);

    EXPECT_EQ(raised, 5);
    // Each battle appends its new units, the right one first. A-B opens group 1 and C-D group 2;
    // B-C then merges them into group 1, and number 2 is not used again, so the last battle gets
    // group 3. `battle` is the first one a unit fought in: ship 3 keeps 1 although it also fights
    // in 2. Ship 9 and planet 9 are different units.
    const struct {
        bool is_planet;
        int id, group, order, battle;
    } expected[] = {
        {false, 2, 1, 1, 0}, {false, 1, 1, 2, 0}, {false, 4, 1, 3, 1}, {false, 3, 1, 4, 1},
        {false, 9, 1, 5, 3}, {true, 9, 3, 6, 4},  {false, 5, 3, 7, 4},
    };
    ASSERT_EQ(units.size(), std::size(expected));
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i].is_planet, expected[i].is_planet) << i;
        EXPECT_EQ(units[i].id, expected[i].id) << i;
        EXPECT_EQ(units[i].group, expected[i].group) << i;
        EXPECT_EQ(units[i].order, expected[i].order) << i;
        EXPECT_EQ(units[i].battle, expected[i].battle) << i;
    }
    // The outcomes are known now.
    for (int i = 0; i < db.getNumBattles(); ++i) {
        EXPECT_NE(db.getBattle(i).result, vcrres_Unknown) << i;
    }
    // Ship 5 is in the list but planet 5 is not; a unit not found gives the size of the list, here
    // 7.
    EXPECT_EQ(getUnitIndex(units, true, 5), 7);
}

TEST_F(CombatOverviewTest, OneBattleShowsNothing)
{
    GClassicVcrDatabase db(vcrtype_Host);
    db.addBattle(makeDuel());
    // The script is empty: the call has to return by itself, without a window that waits for
    // input.
    EXPECT_EQ(play([&] { return showCombatOverview(db); }, [] {}), -1);
}

TEST_F(CombatOverviewTest, ClickChoosesTheBattle)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    const int chosen = play([&] { return showCombatOverview(*db); },
                            [&] {
                                EXPECT_EQ(getTitle(), "Combat Overview");
                                snapshot("combat-overview-32");
                                const GfxRect box = getDiagram().getBattleRect(2);
                                moveMouse(box.getCenter());
                                EXPECT_EQ(getDiagram().getCurrentBattle(), 2);
                                EXPECT_TRUE(isUpToDate());
                                tick(100);
                                // The text counts battles from 1, so index 2 is shown as 3.
                                EXPECT_TRUE(shows("Battle 3:"));
                                click(box.getCenter());
                            });
    EXPECT_EQ(chosen, 2);
}

TEST_F(CombatOverviewTest, ClickBesideTheBattlesAndKeysChooseNothing)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    const auto leave = [&](const std::function<void()>& action) {
        return play([&] { return showCombatOverview(*db); }, action);
    };
    EXPECT_EQ(leave([&] { click(getDiagram().getExtent().getPosition() + GfxPoint(2, 2)); }), -1);
    EXPECT_EQ(leave([&] { press(key_Escape); }), -1);
    EXPECT_EQ(leave([&] { press(' '); }), -1);
    EXPECT_EQ(leave([&] { press(key_Enter); }), -1);
}

TEST_F(CombatOverviewTest, CaptorsColorContinuesAfterACapture)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording("vcr8.dat");
    play([&] { return showCombatOverview(*db); },
         [&] {
             WCombatDiagramWidget& diagram = getDiagram();
             // The loops run to the end, so the last capture in the recording is used; -1 remains
             // if there is none.
             int captured = -1;
             int prize = 0;
             for (int i = 0; i < db->getNumBattles(); ++i) {
                 for (int side = 0; side < NUM_VCR_SIDES; ++side) {
                     if (db->getBattle(i).result == getCapturedFlag(side)) {
                         captured = i;
                         prize = side;
                     }
                 }
             }
             ASSERT_GE(captured, 0);
             const VcrRecord& record = db->getBattle(captured).before;
             // Rows follow the list of units, so the ship's id is first turned into its index
             // there.
             const int row =
                 diagram.getRowY(getUnitIndex(diagram.getUnits(), record.isPlanet(prize), record.object[prize].id));
             const int end_x = diagram.getExtent().getRight() - 2;
             // The record holds the state before the fight, where the prize still has its old
             // owner. The captor is thus the owner of the other side.
             const GfxRgb captor = standard_palette[player_colors[record.object[getOtherSide(prize)].owner]];
             // The color is packed as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000.
             EXPECT_EQ(readRgb(getScreen(), end_x, row), uint32_t(captor.r << 16 | captor.g << 8 | captor.b));

             press('t');
             EXPECT_TRUE(diagram.getTeamColors());
             EXPECT_TRUE(isUpToDate());
             snapshot("combat-overview-teams-32");
             press(key_Escape);
         });
}

TEST_F(CombatOverviewTest, ScoresOpenFromTheOverview)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    play([&] { return showCombatOverview(*db); },
         [&] {
             press('s');
             EXPECT_EQ(getTitle(), "Combat Score Overview");
             EXPECT_TRUE(shows("Build Points"));
             EXPECT_TRUE(shows(toStdString(race_names.getLongName(1))));
             snapshot("combat-scores-32");
             press(' ');
             EXPECT_EQ(getTitle(), "Combat Overview");
             press(key_Escape);
         });
}

TEST_F(CombatOverviewTest, ScoresAddUpKnownBattlesOnly)
{
    const Ptr<GClassicVcrDatabase> db = loadDemoRecording();
    // No battle has a computed outcome yet, so nothing can be scored.
    EXPECT_FALSE(collectCombatScores(*db).hasColumns());
    // It would want input if it showed a window.
    play([&] { showCombatScores(*db); }, [] {});

    for (int i = 0; i < db->getNumBattles(); ++i) {
        computeResult(*db, db->getBattle(i));
    }
    const CombatScores scores = collectCombatScores(*db);
    EXPECT_TRUE(scores.hasColumns());
    VcrScore sum;
    for (int i = 0; i < db->getNumBattles(); ++i) {
        for (int side = 0; side < NUM_VCR_SIDES; ++side) {
            if (db->getBattle(i).before.object[side].owner == 1) {
                db->getBattle(i).addScore(sum, side);
            }
        }
    }
    // The division comes after the sum. Two battles of 1500 give 3000 / 1000 = 3, while dividing
    // each first would give 1 + 1 = 2.
    EXPECT_EQ(scores.get(1).bp_max, sum.bp_max / 1000);
    EXPECT_EQ(scores.get(1).tons_sunk, sum.tons_sunk);
    EXPECT_TRUE(scores.players.contains(1));
    EXPECT_FALSE(scores.players.contains(3));
}

TEST_F(CombatOverviewTest, OwnersOutsideThePlayersEarnNoRow)
{
    GClassicVcrDatabase db(vcrtype_Host);
    VcrRecord record = makeDuel();
    record.object[0].owner = 12;
    record.object[1].owner = 200;
    db.addBattle(record);
    computeResult(db, db.getBattle(0));
    // Without a known outcome the scores would be empty anyway, and the checks below would prove
    // nothing about the owners.
    ASSERT_GT(db.getBattle(0).result, 0);
    const CombatScores scores = collectCombatScores(db);
    EXPECT_TRUE(scores.players.empty());
    EXPECT_FALSE(scores.hasColumns());
}

} // namespace
