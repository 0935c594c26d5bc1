/*
 * Moves the playback through time. tick() runs a battle cycle when the countdown and the shots in
 * flight allow it, and animates the sprites in between. setTime() restores a snapshot where that
 * helps and replays silently from there, after which refreshAll() brings panels and screen up to
 * date.
 */
#include "client/vcr/sprite-visualizer.h"

#include "client/vcr/arena.h"
#include "client/vcr/weapon-sprites.h"
#include "game/preferences.h"
#include "gfx/screen.h"

#include <algorithm>
#include <limits>

namespace {

// The longest delay, in ticks per cycle; 0 is the fastest speed.
constexpr int SLOWEST_SPEED = 20;

int limitSpeed(int speed)
{
    return std::clamp(speed, 0, SLOWEST_SPEED);
}

} // namespace

int getVcrSpeed()
{
    return limitSpeed(getUserPreferences().vcr_speed());
}

void VcrSpriteVisualizer::tick(bool force)
{
    if (!playing && !force) {
        return;
    }
    // A new cycle waits until the shots of the last one are done.
    if (countdown == 0 && !finished && active_fx_sprites == 0) {
        playCycle();
        for (Side& side : sides) {
            side.panel.updateCondition();
        }
        countdown = getVcrSpeed();
    }
    // Lowered in the same tick that set it: a speed of 3 leaves 2, then 1, then 0, so every third
    // tick runs a cycle.
    countdown = std::max(countdown - 1, 0);

    sprites.tick();
    sprites.draw(*screen_canvas);
    if (isOver()) {
        pause();
    }
}

void VcrSpriteVisualizer::step()
{
    const int start = VcrPlayer::getTime();
    // Several ticks may pass before the countdown and the shots let the time advance. After the
    // end it no longer does, hence the second condition.
    do {
        tick(true);
    } while (VcrPlayer::getTime() == start && !isOver());
}

void VcrSpriteVisualizer::play()
{
    if (!playing && isOver()) {
        setTime(0);
    }
    setPlaying(true);
}

void VcrSpriteVisualizer::changeSpeed(int delta)
{
    const int speed = limitSpeed(getVcrSpeed() - delta);
    if (speed != getVcrSpeed()) {
        getUserPreferences().vcr_speed.setValue(speed);
        // A wait already begun is cut short to fit a faster speed.
        countdown = std::min(countdown, speed);
        sig_state_change.raise();
    }
}

void VcrSpriteVisualizer::setTime(int time, bool resume)
{
    const int now = VcrPlayer::getTime();
    const int wanted = std::max(time, 0);
    if (wanted == now || (wanted > now && finished)) {
        return;
    }
    // A forward jump also uses a snapshot if some lie ahead. With an interval of 50 and snapshots
    // up to 500, going from 120 to 430 replays from 400.
    if (wanted < now || now < snapshots.getLastSnapshotTime()) {
        restoreStatus(snapshots.find(wanted));
        finished = false;
    }
    replayTo(wanted);
    refreshAll();
    setPlaying(playing && resume && !isOver());
}

void VcrSpriteVisualizer::goToEnd()
{
    setTime(std::numeric_limits<int>::max());
    // The last explosion may still be on the screen, so the playback runs on until isOver() is
    // true.
    setPlaying(!isOver());
}

bool VcrSpriteVisualizer::isOver() const
{
    return finished && active_fx_sprites == 0 && !sprites.hasZRange(depth_Effect, depth_Effect + 1);
}

void VcrSpriteVisualizer::setPlaying(bool flag)
{
    if (playing != flag) {
        playing = flag;
        sig_state_change.raise();
    }
}

void VcrSpriteVisualizer::playCycle()
{
    // Must come before the cycle, because a snapshot holds the state from which the cycle of its
    // time starts.
    saveStatus();
    if (!player->playCycle()) {
        VcrRecord outcome;
        player->doneBattle(outcome);
        finished = true;
    }
    positionUnits();
}

void VcrSpriteVisualizer::replayTo(int time)
{
    // Shots, sounds and panel updates are left out during the replay, so the panels are stale
    // until refreshAll().
    silent = true;
    while (VcrPlayer::getTime() < time && !finished) {
        playCycle();
        sprites.tick();
        sprites.applyChanges();
    }
    silent = false;
}

void VcrSpriteVisualizer::refreshAll()
{
    for (Side& side : sides) {
        side.panel.refreshWeapons();
        side.panel.updateCondition();
    }
    sprites.applyChanges();
    if (const GfxLock lock(*screen_canvas); lock) {
        sprites.redraw(*screen_canvas);
    }
    screen_canvas->update(VCR_ARENA);
}
