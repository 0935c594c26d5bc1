/*
 * Checks the vertical placing of fighters and the frame counts and sharing of the explosion and
 * shield animations.
 */
#include "client/vcr/explosion.h"
#include "client/vcr/fighter-sprite.h"
#include "support/ui/ui-test.h"

namespace {

using VcrEffectsTest = UITest;

// Odd tracks go up from 110 and even ones down, 10 per pair; each group of 19 starts over 2 lower.
// Track 17 gives 110 - 90 = 20, and track 38 opens the third group at 114.
TEST(VcrFighterTracks, AlternateAroundTheMiddleAndShiftByGroups)
{
    const struct {
        int track, y;
    } cases[] = {{0, 110}, {1, 100}, {2, 120}, {17, 20}, {18, 200}, {19, 112}, {38, 114}};
    for (const auto& c : cases) {
        EXPECT_EQ(fighterTrackY(c.track), c.y) << c.track;
    }
}

TEST_F(VcrEffectsTest, AnimationsHaveTheirFramesAndAreMadeOnce)
{
    const struct {
        int count, step, frames;
    } cases[] = {{48, 1, 74}, {8, 2, 37}, {5, 4, 18}, {0, 2, 37}};
    // The step divides 74 frames, rounding down: step 4 gives 18.
    for (const auto& c : cases) {
        const Ptr<GfxAnimation> animation = getExplosionAnimation(c.count, c.step);
        ASSERT_TRUE(animation.ptr());
        EXPECT_EQ(animation->getNumFrames(), c.frames) << c.count << "/" << c.step;
        EXPECT_EQ(animation->getSize(), GfxPoint(80, 80));
        EXPECT_EQ(animation->getFrame(c.frames - 1).next, -1);
        EXPECT_EQ(getExplosionAnimation(c.count, c.step).ptr(), animation.ptr());
    }
}

TEST_F(VcrEffectsTest, EachShieldDirectionHasItsOwnFlash)
{
    // Direction 0 must not serve for the others: each is kept under a name of its own.
    const Ptr<GfxAnimation> down = getShieldAnimation(0);
    EXPECT_NE(getShieldAnimation(90).ptr(), down.ptr());
    EXPECT_NE(getShieldAnimation(270).ptr(), down.ptr());
    // Directions are rounded to the nearest multiple of 45: 22 goes to 0, while 23 and 67 both go
    // to 45.
    EXPECT_EQ(getShieldAnimation(22).ptr(), down.ptr());
    EXPECT_EQ(getShieldAnimation(23).ptr(), getShieldAnimation(67).ptr());
    EXPECT_NE(getShieldAnimation(337).ptr(), getShieldAnimation(338).ptr());
    EXPECT_EQ(down->getNumFrames(), 37);
}

} // namespace
