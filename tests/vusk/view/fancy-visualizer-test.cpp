/*
 * Checks the two battle views on a melee: seeking with saved states, the pace of the frames and
 * the boxes around units. A view drives the battle it is built on, so the tests read the time and
 * the units from the battle after calls to the view. They call reset(true) on a new view before
 * using it.
 */
#include "vusk/view/fancy-visualizer.h"

#include "gfx/screen.h"
#include "support/screens/screen-test.h"
#include "support/vusk/battles.h"
#include "vusk/view/flat-visualizer.h"
#include "vusk/view/iso-visualizer.h"

namespace {

constexpr GfxRect AREA(0, 0, 500, 400);

class FleetVisualizerTest : public ScreenTest {
protected:
    FleetVisualizerTest() { setUpMelee(battle, 100); }

    VuskBattle battle;
};

TEST_F(FleetVisualizerTest, SavedStatesThinOutAsTheBattleGrowsLonger)
{
    VuskFlatVisualizer view(battle, AREA);
    view.reset(true);
    view.setTime(999);
    ASSERT_EQ(battle.time, 999) << "The battle must last longer.";
    EXPECT_EQ(view.getStatusInterval(), 20);
    view.setTime(1000);
    EXPECT_EQ(view.getStatusInterval(), 40);

    // Back and forth across the thinned states lands where straight play does.
    VuskBattle copy(battle);
    // With states 40 ticks apart, 39, 40 and 41 fall just before, on and just after one, and 999
    // has to be played on from 960.
    for (const int time : {1000, 39, 40, 41, 999, 0, 1001}) {
        view.setTime(time);
        copy.detachVisualizer();
        VuskNullVisualizer straight(copy);
        copy.init();
        playTicks(copy, time);
        EXPECT_EQ(dumpBattle(battle), dumpBattle(copy)) << time;
    }
}

TEST_F(FleetVisualizerTest, FramesWaitForBeamsToFade)
{
    VuskIsoVisualizer view(battle, AREA);
    view.reset(true);
    // -1 means that no wait is on. A cycle that leaves beams sets it to 0, four frames count it up
    // to 4, and the fifth must play the next cycle.
    int frames_after_beams = -1;
    int cycles_with_beams = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const int before = battle.time;
        view.tick(*screen_canvas);
        const bool cycled = battle.time != before;
        if (frames_after_beams >= 0) {
            // Four frames without a cycle, then the next.
            EXPECT_EQ(cycled, frames_after_beams == 4 || battle.is_terminated) << frame;
        }
        if (cycled) {
            frames_after_beams = view.getNumBeams() > 0 ? 0 : -1;
            cycles_with_beams += view.getNumBeams() > 0 ? 1 : 0;
        } else if (frames_after_beams >= 0) {
            ++frames_after_beams;
        }
        ASSERT_LE(view.getNumBeams() == 0 ? 0 : frames_after_beams, 4) << frame;
    }
    // Guards against a run in which hardly any beams were fired and the checks above tested
    // nothing.
    EXPECT_GT(cycles_with_beams, 10);
}

TEST_F(FleetVisualizerTest, LostUnitsLoseTheirBoxes)
{
    VuskFlatVisualizer view(battle, AREA);
    view.reset(true);
    for (size_t ship = 0; ship < battle.ships.size(); ++ship) {
        view.setShipBox(static_cast<int>(ship), true);
    }
    view.setTime(400);
    view.getSprites().tick();
    for (size_t ship = 0; ship < battle.ships.size(); ++ship) {
        EXPECT_EQ(view.hasShipBox(static_cast<int>(ship)), battle.ships[ship]->status.alive) << ship;
        if (!battle.ships[ship]->status.alive) {
            // A box asked for after the loss must be refused as well.
            view.setShipBox(static_cast<int>(ship), true);
            EXPECT_FALSE(view.hasShipBox(static_cast<int>(ship)));
        }
    }
}

} // namespace
