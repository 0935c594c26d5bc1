/*
 * Shows one fighter of a battle and keeps it in step with the player's simulation. When the battle
 * time has changed, tick reads the fighter's x and status from the player and moves the sprite a
 * limited distance towards its target, so that it glides to its track. A VcrFighterState carries
 * what a rebuilt sprite needs, and explode swaps the sprite for a drifting fireball.
 */
#include "client/vcr/fighter-sprite.h"

#include "client/vcr/arena.h"
#include "client/vcr/explosion.h"
#include "gfx/sprite-container.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr GfxPoint FIGHTER_SIZE(9, 7);
constexpr int FULL_SPEED = 5;
constexpr int CLIMBING_SPEED = 3; ///< Sideways, while it is off its track.

constexpr int TRACKS_PER_GROUP = 19;
constexpr int MIDDLE_TRACK_Y = 110;
constexpr int TRACK_SPACING = 10;
constexpr int GROUP_SPACING = 2;

constexpr int WRECK_PARTICLES = 8;
constexpr int WRECK_STEP = 2;
constexpr int FAST_DRIFT = 4;
constexpr int SLOW_DRIFT = 2;
// A wreck rises slowly between these heights.
constexpr int SLOW_DRIFT_TOP = 55;
constexpr int SLOW_DRIFT_BOTTOM = 164;

VcrFighterState getLaunchState(const GfxPoint& center, int track)
{
    return {fs_Attacking, center - GfxRect(FIGHTER_SIZE).getCenter(), {center.x, fighterTrackY(track)}};
}

} // namespace

int fighterTrackY(int track)
{
    const int rank = track % TRACKS_PER_GROUP;
    // Odd ranks go up and even ones down: tracks 0, 1, 2 and 3 fly at 110, 100, 120 and 90. Track
    // 19 starts the next group at 112, just off track 0.
    const int offset = rank % 2 != 0 ? -(rank + 1) / 2 : rank / 2;
    return MIDDLE_TRACK_Y + TRACK_SPACING * offset + GROUP_SPACING * (track / TRACKS_PER_GROUP);
}

VcrFighterSprite::VcrFighterSprite(const GfxPoint& center, int z, int side, int track, const VcrPlayer& player,
                                   const VcrFighterPictures& pictures)
    : VcrFighterSprite(getLaunchState(center, track), z, side, track, player, pictures)
{
    // The other constructor notes the present time, as a restored fighter has already made that
    // step. A launched one has not, and may move at once unless the time is still 0.
    last_time = 0;
}

VcrFighterSprite::VcrFighterSprite(const VcrFighterState& state, int z, int side, int track, const VcrPlayer& player,
                                   const VcrFighterPictures& pictures)
    : GfxSprite3D({state.position, FIGHTER_SIZE}, z),
      side(side),
      track(track),
      player(player),
      pictures(pictures),
      target(state.target),
      status(state.status),
      last_time(VcrPlayer::getTime())
{}

void VcrFighterSprite::tick()
{
    // Moves once per battle time, however often the sprite is ticked.
    if (last_time == VcrPlayer::getTime()) {
        return;
    }
    last_time = VcrPlayer::getTime();

    target.x = player.getFighterX(side, track);
    const int y = stepTowards(getExtent().y, target.y, FULL_SPEED);
    // Uses the height left after this step: 0 pixels allow 5 sideways, 1 allows 4, and 2 or more
    // allow 3.
    const int speed = std::max(FULL_SPEED - std::abs(y - target.y), CLIMBING_SPEED);
    moveTo(stepTowards(getExtent().x, target.x, speed), y);

    if (const VcrFighterStatus new_status = player.getFighterStatus(side, track); new_status != status) {
        status = new_status;
        markChanged();
    }
}

void VcrFighterSprite::draw(GfxCanvas& canvas)
{
    // The user's own picture may be larger than the sprite, and would leave a trail.
    const GfxPixmap& picture = status == fs_Attacking ? *pictures.attack : *pictures.other;
    picture.blitPartTo(canvas, getExtent().x, getExtent().y, GfxRect(FIGHTER_SIZE));
}

void VcrFighterSprite::explode()
{
    const GfxPoint center = getExtent().getCenter();
    // Side 0 attacks to the right and returns to the left; side 1 does the opposite.
    const bool flies_right = (player.getFighterStatus(side, track) == fs_Attacking) == (side == 0);
    const int dx = flies_right ? FAST_DRIFT : -FAST_DRIFT;
    const int dy = center.y >= SLOW_DRIFT_TOP && center.y <= SLOW_DRIFT_BOTTOM ? -SLOW_DRIFT : -FAST_DRIFT;
    // The owner has to be used before the sprite removes itself.
    getOwner()->add(new VcrExplSprite(center.x, center.y, depth_Effect, WRECK_PARTICLES, WRECK_STEP, dx, dy));
    remove();
}
