/*
 * Moves and draws the beams and torpedoes of a fight and makes the effect that follows a hit. The
 * base constructor counts a shot in active_fx_sprites and the destructor takes it off again. Ticks
 * advance a shot until it removes itself. A beam hands its effect to its owner within impact(),
 * while a torpedo keeps it in `pending` until a tick finds it level with the target.
 */
#include "client/vcr/weapon-sprites.h"

#include "client/vcr/arena.h"
#include "client/vcr/explosion.h"
#include "game/vcr/player.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/palette.h"
#include "gfx/sprite-container.h"
#include "tolvek/assert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int active_fx_sprites = 0;

namespace {

constexpr int IMPACT_SCATTER = 10;
constexpr int MIN_IMPACT_PARTICLES = 3;
constexpr int MAX_IMPACT_PARTICLES = 8;
constexpr int IMPACT_STEP = 4;

constexpr int BEAM_SEGMENTS = 3;
constexpr int BEAM_PHASES = 6;
constexpr uint32_t BEAM_AHEAD = color_Assorted + 5;
/// From the source to the target.
constexpr uint32_t BEAM_COLORS[BEAM_PHASES][BEAM_SEGMENTS] = {
    {color_White, BEAM_AHEAD, BEAM_AHEAD},   {color_White, color_White, BEAM_AHEAD},
    {color_White, color_White, color_White}, {color_Blue, color_White, color_White},
    {color_Blue, color_Blue, color_White},   {color_Blue, color_Blue, color_Blue},
};
// A little more than the exact factor, as the divisor is cut short of pi, so a right angle comes
// out just above 90 and is not truncated to 89.
constexpr double DEGREES_PER_RADIAN = 180 / 3.14159265;

constexpr int MAX_TORPEDO_SPEED = 8;
constexpr int PIXELS_PER_SPEED = 2;
/// A slower torpedo flies straight on.
constexpr int MIN_STEERING_SPEED = 6;
// By the side that is hit, in the same sense as a beam's angles: 90 towards greater x, 270 towards
// smaller x.
constexpr int TORPEDO_IMPACT_ANGLES[NUM_VCR_SIDES] = {90, 270};

GfxRect getBoundingBox(const GfxPoint& a, const GfxPoint& b)
{
    GfxRect box(a, 1, 1);
    box.include(b.x, b.y);
    return box;
}

GfxPoint getCorner(const GfxPoint& center, const GfxPixmap& picture)
{
    return center - GfxRect(picture).getCenter();
}

} // namespace

VcrWeaponSprite::VcrWeaponSprite(const GfxRect& rect, int z, const GfxPoint& target)
    : GfxSprite3D(rect, z), target(target)
{
    ++active_fx_sprites;
}

Ptr<GfxSprite3D> VcrWeaponSprite::createImpactSprite(const VcrPlayer& player, int angle, int side) const
{
    if (player.getShield(side) > 0) {
        // A beam's angle lies between -180 and 180; -90 becomes 270.
        return new VcrShieldSprite(target.x, target.y, depth_Effect, angle < 0 ? angle + 360 : angle);
    }
    // With a scatter of 10 the offset runs from -5 to 4.
    const int x = target.x + std::rand() % IMPACT_SCATTER - IMPACT_SCATTER / 2;
    const int y = target.y + std::rand() % IMPACT_SCATTER - IMPACT_SCATTER / 2;
    const int count = MIN_IMPACT_PARTICLES + std::rand() % (MAX_IMPACT_PARTICLES - MIN_IMPACT_PARTICLES + 1);
    return new VcrExplSprite(x, y, depth_Effect, count, IMPACT_STEP);
}

VcrBeamSprite::VcrBeamSprite(const GfxPoint& source, const GfxPoint& target, int z)
    : VcrWeaponSprite(getBoundingBox(source, target), z, target), source(source)
{}

void VcrBeamSprite::tick()
{
    // Counting comes before the test, so phases 1 to 6 are drawn and the seventh tick removes the
    // sprite.
    if (++phase > BEAM_PHASES) {
        remove();
    } else {
        markChanged();
    }
}

void VcrBeamSprite::draw(GfxCanvas& canvas)
{
    const int status = phase;
    static_assert(BEAM_PHASES == 6);
    ASSERT(status > 0 && status <= 6);
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.cursor = source;
    for (int i = 1; i <= BEAM_SEGMENTS; ++i) {
        const int rest = BEAM_SEGMENTS - i;
        ctx.setColor(BEAM_COLORS[phase - 1][i - 1]);
        // The ends are weighted means that finish exactly on the target: from x = 10 to x = 40
        // they are 20, 30 and 40.
        lineTo(ctx, (rest * source.x + i * target.x) / BEAM_SEGMENTS, (rest * source.y + i * target.y) / BEAM_SEGMENTS);
    }
}

void VcrBeamSprite::impact(const VcrPlayer& player, int side)
{
    if (source != target) {
        const auto angle = static_cast<int>(std::atan2(target.x - source.x, target.y - source.y) * DEGREES_PER_RADIAN);
        getOwner()->add(createImpactSprite(player, angle, side));
    }
}

VcrTorpSprite::VcrTorpSprite(const GfxPoint& source, const GfxPoint& target, int z, const Ptr<GfxPixmap>& picture,
                             SoundHandle hit_sound)
    : VcrWeaponSprite({getCorner(source, *picture), picture->getSize()}, z, getCorner(target, *picture)),
      picture(picture),
      sound(hit_sound)
{}

void VcrTorpSprite::tick()
{
    // Steps grow from 2 pixels a tick to 16, reached in the eighth tick.
    speed = std::min(speed + 1, MAX_TORPEDO_SPEED);
    const int x = stepTowards(getExtent().x, target.x, PIXELS_PER_SPEED * speed);
    if (x != target.x) {
        // Height changes by a pixel a tick from speed 6 on, and arrival is judged by x alone, so
        // the torpedo may end above or below the target.
        moveTo(x, stepTowards(getExtent().y, target.y, speed >= MIN_STEERING_SPEED ? 1 : 0));
        return;
    }
    if (pending) {
        getOwner()->add(pending);
        playArenaSound(sound, x);
    }
    remove();
}

void VcrTorpSprite::draw(GfxCanvas& canvas)
{
    picture->blitTo(canvas, getExtent().x, getExtent().y);
}

void VcrTorpSprite::impact(const VcrPlayer& player, int side)
{
    pending = createImpactSprite(player, TORPEDO_IMPACT_ANGLES[side], side);
}
