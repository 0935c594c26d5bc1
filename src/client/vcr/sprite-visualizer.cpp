/*
 * Turns what happens in the battle into sprites, sounds and panel updates. Each side holds its
 * unit's sprite and one slot per fighter track, filled by createFighter() and emptied by
 * takeFighter(); shots and explosions are handed to the sprite list and not kept. During a silent
 * replay units and fighters still follow the battle, since snapshots and later cycles depend on
 * them, but shots, sounds and panel updates are skipped. saveStatus() and restoreStatus() pair the
 * player's state with that of the fighter sprites.
 */
#include "client/vcr/sprite-visualizer.h"

#include "client/vcr/arena.h"
#include "client/vcr/explosion.h"
#include "client/vcr/text-sprites.h"
#include "client/vcr/weapon-sprites.h"
#include "game/vcr/classic-entry.h"
#include "gfx/pixmap-sprite.h"
#include "gfx/screen.h"
#include "resmgr/manager.h"
#include "tolvek/assert.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int UNIT_CENTER_Y = 110;
/// An absurd speed in the host's configuration can carry a unit further than a sprite's coordinates reach.
constexpr int MAX_UNIT_X = 2000;
constexpr int RESULT_Y = 10;

constexpr int UNIT_EXPLOSION_PARTICLES = 48;
constexpr uint8_t FIGHTER_EXPLOSION_VOLUME = 30;

SoundHandle getSound(const char* name)
{
    return res_manager.getSound(ResId(name));
}

GfxPoint getMissTarget(int side)
{
    // A torpedo that misses flies to the far edge of the arena, at a random height from 0 to one
    // less than the arena's.
    return {side == 0 ? VCR_ARENA.getRight() : VCR_ARENA.x, std::rand() % VCR_ARENA.h};
}

/// A torpedo strikes as far down the enemy as its launcher sits down its own unit.
GfxPoint getHitTarget(const GfxRect& unit, const GfxPoint& mount, const GfxRect& enemy)
{
    // A mount 25 down a unit of height 100, against an enemy of height 60 at y = 80, gives 80 + 60
    // * 25 / 100 = 95. The lower limit of 1 prevents a division by zero.
    return {enemy.getCenter().x, enemy.y + enemy.h * mount.y / std::max<int>(unit.h, 1)};
}

} // namespace

// The sounds are fetched once, ahead of the battle. The countdown begins with the full delay, so
// the first cycle does not come at once.
VcrSpriteVisualizer::VcrSpriteVisualizer(const GClassicVcrEntry& entry, UIBaseWidget& window,
                                         const VcrPlayer& battle_player)
    : record(entry.before),
      sides{{{entry, 0}, {window, battle_player, record, 0}}, {{entry, 1}, {window, battle_player, record, 1}}},
      fighter_launch_sound(getSound("vcr.flaun")),
      fighter_beam_sound(getSound("vcr.beam")),
      fighter_explosion_sound(getSound("vcr.bangf")),
      unit_explosion_sound(getSound("vcr.bang")),
      torpedo_hit_sound(getSound("vcr.thit")),
      countdown(getVcrSpeed()),
      sprites(VCR_ARENA)
{
    createScenery(battle_player);
}

void VcrSpriteVisualizer::createScenery(const VcrPlayer& battle_player)
{
    // A palette has too few colours for the stars' haze.
    if (screen_canvas->getBitsPerPixel() > 8) {
        // Without the picture the arena simply has no background.
        if (const Ptr<GfxPixmap> background = res_manager.getPixmap(ResId("vcr.bg"))) {
            sprites.add(new GfxPixmapSprite3D(VCR_ARENA.x, VCR_ARENA.y, depth_Background, background));
        }
    }
    sprites.add(new VcrTimeSprite(VCR_ARENA.getRight(), VCR_ARENA.getBottom(), depth_Text));
    sprites.add(new VcrDistanceSprite(VCR_ARENA.x, VCR_ARENA.getBottom(), depth_Text, battle_player));
    sprites.add(
        new VcrResultSprite({VCR_ARENA.x, RESULT_Y, VCR_ARENA.w, font_line_height[font_Big]}, depth_Text, record));
}

void VcrSpriteVisualizer::startBattle()
{
    createUnitSprites();
    sprites.applyChanges();
    for (Side& side : sides) {
        side.panel.refreshWeapons();
    }
}

void VcrSpriteVisualizer::startFighter(int side, int track)
{
    // A fighter appears at the centre of its carrier, whose sprite must therefore still exist.
    const GfxPoint carrier = getCenter(side, TARGET_UNIT);
    createFighter(carrier, side, track);
    updateAmmunition(side);
    playEffect(fighter_launch_sound, carrier.x, VCR_VOLUME);
}

void VcrSpriteVisualizer::landFighter(int side, int track)
{
    // Taking the fighter out of its slot frees the track for another and keeps this one out of
    // later snapshots.
    takeFighter(side, track)->remove();
    updateAmmunition(side);
}

void VcrSpriteVisualizer::killFighter(int side, int track)
{
    // Held here because its position is still needed for the sound after it has left its slot.
    const Ptr<VcrFighterSprite> fighter = takeFighter(side, track);
    // In a replay nobody would see the explosion, so the sprite goes at once.
    if (silent) {
        fighter->remove();
    } else {
        fighter->explode();
    }
    playEffect(fighter_explosion_sound, fighter->getExtent().getCenter().x, FIGHTER_EXPLOSION_VOLUME);
    updateAmmunition(side);
}

void VcrSpriteVisualizer::fireBeam(int side, int source, int target, int hit, int, int)
{
    // replayTo() does not wait for shots to land, so none may be launched there.
    if (silent) {
        return;
    }
    const Side& own = sides[side];
    const int enemy = getOtherSide(side);
    const bool from_fighter = source >= 0;
    // A fighter fires from its centre. For a unit, `source` is the complement of the beam's
    // number: -1 is beam 0, -2 is beam 1. The beam points count from the sprite's top left corner,
    // so its position is added.
    const GfxPoint muzzle =
        from_fighter ? getCenter(side, source) : own.unit->getExtent().getPosition() + own.art.beam_points.at(~source);

    const Ptr<VcrBeamSprite> beam = new VcrBeamSprite(muzzle, getCenter(enemy, target), depth_Beam);
    sprites.add(beam);
    // Only a hit on the unit itself gets an impact; a miss or a shot at a fighter does without.
    if (target < 0 && hit >= 0) {
        beam->impact(*player, enemy);
    }
    playArenaSound(from_fighter ? fighter_beam_sound : own.art.beam_sound, muzzle.x);
}

void VcrSpriteVisualizer::fireTorpedo(int side, int hit, int launcher)
{
    if (silent) {
        return;
    }
    const Side& own = sides[side];
    const int enemy = getOtherSide(side);
    const GfxRect& unit = own.unit->getExtent();
    const GfxPoint& mount = own.art.launcher_points.at(launcher);
    const GfxPoint muzzle = unit.getPosition() + mount;
    // A negative `hit` means a miss. The sprite's flight is aimed accordingly, and the impact
    // below is left out.
    const GfxPoint target = hit < 0 ? getMissTarget(side) : getHitTarget(unit, mount, sides[enemy].unit->getExtent());

    const Ptr<VcrTorpSprite> torpedo =
        new VcrTorpSprite(muzzle, target, depth_Torpedo, own.art.torpedo, torpedo_hit_sound);
    sprites.add(torpedo);
    if (hit >= 0) {
        torpedo->impact(*player, enemy);
    }
    updateAmmunition(side);
    playArenaSound(own.art.launcher_sound, muzzle.x);
}

void VcrSpriteVisualizer::updateBeam(int side, int beam)
{
    // Nothing is lost by skipping this in a replay, as refreshAll() renews the whole panel
    // afterwards.
    if (!silent) {
        sides[side].panel.updateBeam(beam);
    }
}

void VcrSpriteVisualizer::updateLauncher(int side, int launcher)
{
    if (!silent) {
        sides[side].panel.updateLauncher(launcher);
    }
}

void VcrSpriteVisualizer::killObject(int side)
{
    // Read first, because the sprite may be gone a few lines further down.
    const GfxPoint center = getCenter(side, TARGET_UNIT);
    // Added even in a silent replay, so that a jump to the end can still show the explosion if the
    // replay stops there.
    sprites.add(new VcrExplSprite(center.x, center.y, depth_Effect, UNIT_EXPLOSION_PARTICLES, 1));
    playEffect(unit_explosion_sound, center.x, VCR_VOLUME);
    // A planet stays in view. A ship's slot is emptied, and from then on positionUnits() passes it
    // over and getCenter() must not be asked for it.
    if (!record.isPlanet(side)) {
        std::exchange(sides[side].unit, nullptr)->remove();
    }
}

void VcrSpriteVisualizer::createUnitSprites()
{
    for (Side& side : sides) {
        side.unit = new GfxPixmapSprite3D(0, 0, depth_Unit, side.art.unit);
        sprites.add(side.unit);
    }
    // The sprites were created at (0, 0), so they must be moved to their places before they are
    // drawn.
    positionUnits();
}

/// The player's position of a unit is that of its bow.
void VcrSpriteVisualizer::positionUnits()
{
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        if (GfxSprite3D* unit = sides[side].unit) {
            const int bow = std::clamp(player->getObjectX(side), -MAX_UNIT_X, MAX_UNIT_X);
            const GfxPoint size = unit->getExtent().getSize();
            // The left unit's bow is its right edge: at 200 with a width of 80, the sprite starts
            // at 120. The right unit's bow is its left edge, so no width is taken off.
            unit->moveTo(side == 0 ? bow - size.x : bow, UNIT_CENTER_Y - size.y / 2);
        }
    }
}

// `start` is either the point where a new fighter appears or the saved state of one from a
// snapshot.
template <class Start>
void VcrSpriteVisualizer::createFighter(const Start& start, int side, int track)
{
    Side& own = sides[side];
    own.fighters[track] = new VcrFighterSprite(start, depth_Fighter, side, track, *player, own.art.fighter);
    sprites.add(own.fighters[track]);
}

Ptr<VcrFighterSprite> VcrSpriteVisualizer::takeFighter(int side, int track)
{
    // A fighter can land or die only after it was started or restored on this track.
    if (!sides[side].fighters[track]) {
        assertionFailed("fighters[side][track]", __FILE__, __LINE__);
    }
    return std::exchange(sides[side].fighters[track], nullptr);
}

/// A negative track stands for the unit.
GfxPoint VcrSpriteVisualizer::getCenter(int side, int track) const
{
    const GfxSprite3D* sprite = track < 0 ? sides[side].unit.ptr() : sides[side].fighters[track].ptr();
    ASSERT(sprite);
    return sprite->getExtent().getCenter();
}

void VcrSpriteVisualizer::updateAmmunition(int side)
{
    if (!silent) {
        sides[side].panel.updateAmmunition();
    }
}

void VcrSpriteVisualizer::playEffect(SoundHandle sound, int x, uint8_t volume) const
{
    if (!silent) {
        playArenaSound(sound, x, volume);
    }
}

void VcrSpriteVisualizer::saveStatus()
{
    // Called before every cycle, also in a replay. Times that were passed before are not due
    // again: with snapshots up to 500 at an interval of 50, the next is 550, so nothing is stored
    // twice.
    if (!snapshots.isDue(VcrPlayer::getTime())) {
        return;
    }
    VcrPlaybackSnapshot snapshot;
    snapshot.token = player->createStatusToken();
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        for (int track = 0; track < VCR_MAX_TRACKS; ++track) {
            // Tracks without a fighter keep the state that a new snapshot gives them.
            if (const VcrFighterSprite* fighter = sides[side].fighters[track]) {
                snapshot.fighter_states[side][track] = fighter->saveState();
            }
        }
    }
    snapshots.add(std::move(snapshot));
}

void VcrSpriteVisualizer::restoreStatus(const VcrPlaybackSnapshot& snapshot)
{
    // The old sprites must go first, or those created below would join them.
    sprites.removeZRange(depth_Torpedo, depth_Background);
    sprites.applyChanges();
    // The player goes back before any sprite is made, since the fighters are built on it and
    // positionUnits() reads the units' places from it.
    player->restoreStatus(*snapshot.token);
    if (VcrPlayer::getTime() != snapshot.token->time) {
        assertionFailed("ply->getTime() == slot * ticks_per_status", __FILE__, __LINE__);
    }
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        for (int track = 0; track < VCR_MAX_TRACKS; ++track) {
            const VcrFighterState& saved = snapshot.fighter_states[side][track];
            // The slot may still refer to a sprite that was just removed, so it is cleared even if
            // no fighter takes its place.
            sides[side].fighters[track] = nullptr;
            if (saved.status != fs_Idle) {
                createFighter(saved, side, track);
            }
        }
    }
    // This also brings back a ship whose slot killObject() has emptied.
    createUnitSprites();
}
