/*
 * Makes the fireballs and shield flashes of a battle, and the sprites that show them. A sprite's
 * constructor asks for its animation by particle count and step, or by angle. getOrMake takes it
 * from res_manager or has it computed and stores it there, so sprites with equal parameters share
 * one animation.
 */
#include "client/vcr/explosion.h"

#include "client/vcr/particles.h"
#include "resmgr/manager.h"
#include "tolvek/assert.h"

namespace {

constexpr int RADIUS = PARTICLE_FRAME_SIZE / 2;
constexpr int DRIFT_PER_PIXEL = 16;

constexpr int MAX_SMALL_EXPLOSION = 31;
constexpr ParticleSpread SMALL_EXPLOSION = {0x4000, 0x4000, 0x2000, 0x2000};
constexpr ParticleSpread LARGE_EXPLOSION = {0x7FFF, 0x7FFF, 0x4000, 0x4000};

constexpr int SHIELD_PARTICLES = 16;
constexpr int SHIELD_STEP = 2;
constexpr int NUM_DIRECTIONS = 8;
constexpr int DEGREES_PER_DIRECTION = 360 / NUM_DIRECTIONS;
// Each entry has the ranges of the x and y velocities, then the offsets subtracted from them. An
// offset of 0 makes particles go right or down, and half the range spreads them both ways.
constexpr ParticleSpread SHIELD_FLASHES[NUM_DIRECTIONS] = {
    {0x8000, 0x4000, 0x4000, 0},      // down
    {0x4000, 0x4000, 0x4000, 0},      // down and left
    {0x4000, 0x8000, 0x4000, 0x4000}, // left
    {0x4000, 0x4000, 0x4000, 0x4000}, // up and left
    {0x8000, 0x4000, 0x4000, 0x4000}, // up
    {0x4000, 0x4000, 0, 0x4000},      // up and right
    {0x4000, 0x8000, 0, 0x4000},      // right
    {0x4000, 0x4000, 0, 0},           // down and right
};

Ptr<GfxAnimation> getOrMake(const ResId& id, const ParticleSpread& spread, int count, int step,
                            ParticleConverter convert)
{
    Ptr<GfxAnimation> animation = res_manager.getAnimation(id);
    if (!animation) {
        animation = makeParticleAnimation(spread, count, step, convert);
        res_manager.addAnimation(id, animation);
    }
    return animation;
}

GfxPoint toPixels(const GfxPoint& drift)
{
    return {drift.x / DRIFT_PER_PIXEL, drift.y / DRIFT_PER_PIXEL};
}

} // namespace

Ptr<GfxAnimation> getExplosionAnimation(int count, int step)
{
    const ParticleSpread& spread = count > MAX_SMALL_EXPLOSION ? LARGE_EXPLOSION : SMALL_EXPLOSION;
    // The id carries both numbers that shape the animation; otherwise the first one made would
    // serve for different requests.
    return getOrMake(ResId("expl", count, step), spread, count, step, convertExplosionFrame);
}

Ptr<GfxAnimation> getShieldAnimation(int angle)
{
    // Rounds to the nearest eighth of a turn: 22 gives 0, 23 gives 1, and 338..359 give 8, which
    // the modulo below turns back into 0, down.
    const int direction = (angle + DEGREES_PER_DIRECTION / 2) / DEGREES_PER_DIRECTION;
    if (direction < 0 || direction > NUM_DIRECTIONS) {
        ASSERT(0);
    }

    // The id counts from 1: number 0 would be the bare name, which every other direction falls back to.
    return getOrMake(ResId("shield", direction + 1), SHIELD_FLASHES[direction % NUM_DIRECTIONS], SHIELD_PARTICLES,
                     SHIELD_STEP, convertShieldFrame);
}

VcrExplSprite::VcrExplSprite(int x, int y, int z, int count, int step, int dx, int dy)
    : GfxAniSprite(x - RADIUS, y - RADIUS, z, getExplosionAnimation(count, step)), drift(dx, dy)
{}

void VcrExplSprite::tick()
{
    GfxAniSprite::tick();
    // Whole pixels are derived from the sum, since a drift of 4 sixteenths would round to 0 on
    // each tick. The starting point has to be recovered before the sum changes.
    const GfxPoint start = getExtent().getPosition() - toPixels(drifted);
    drifted = drifted + drift;
    const GfxPoint position = start + toPixels(drifted);
    moveTo(position.x, position.y);
}

VcrShieldSprite::VcrShieldSprite(int x, int y, int z, int angle)
    : GfxAniSprite(x - RADIUS, y - RADIUS, z, getShieldAnimation(angle))
{}
