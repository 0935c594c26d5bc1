/*
 * Runs a battle frame by frame or moves it to another time, and turns what happens in it into
 * sprites. tick() plays a cycle when no beam is in flight, then ages and draws the sprites;
 * setTime() plays cycles without drawing. Shots, hits and losses arrive through the overridden
 * methods at the end, and the beams they add hold back the next cycle in tick(). Both ways go
 * through playCycle(), which saves states at regular times for setTime() to restore. After a
 * restore or a restart, reset() must replace the sprites.
 */
#include "vusk/view/fancy-visualizer.h"

#include "tolvek/assert.h"
#include "vusk/battle.h"
#include "vusk/view/box-sprite.h"
#include "vusk/view/combat-sprites.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int FIRST_STATUS_INTERVAL = 20;
constexpr int MAX_STATUS_SLOTS = 50;

constexpr int SHIP_EXPLOSION = 5;
constexpr int FIGHTER_EXPLOSION = 2;
constexpr int MAX_HIT_EXPLOSION = 4;
constexpr int EXPLOSION_STEP = 4;

} // namespace

VuskFancyVisualizer::VuskFancyVisualizer(VuskBattle& battle, const GfxRect& area)
    : VuskVisualizer(battle), sprites(area), ship_boxes(battle.ships.size()), status_time_div(FIRST_STATUS_INTERVAL)
{}

VuskFancyVisualizer::~VuskFancyVisualizer() = default;

void VuskFancyVisualizer::tick(GfxCanvas& canvas)
{
    // Set for the whole frame, even when beams hold the battle still. Shots age only while it is
    // set, so otherwise a beam would not end and the battle could not go on.
    in_cycle = true;
    // After the end of the battle, frames are still drawn until the last beam and explosion are
    // gone.
    if (num_beams > 0 || num_explosions > 0 || !the_battle.is_terminated) {
        if (num_beams == 0 && !the_battle.is_terminated) {
            preCycle();
            playCycle();
        }
        sprites.tick();
        sprites.draw(canvas);
    }
    in_cycle = false;
    saveStatus();
}

void VuskFancyVisualizer::playCycle()
{
    the_battle.playCycle();
    saveStatus();
}

void VuskFancyVisualizer::setTime(int new_time)
{
    new_time = std::max(new_time, 0);
    const int now = the_battle.time;
    if (new_time == now) {
        return;
    }
    if (new_time == now + 1) {
        // A single step keeps the other sprites and only clears the beams of the cycle before,
        // which tick() would have let run out.
        sprites.removeById(vsi_Beam);
        in_cycle = true;
        if (!the_battle.is_terminated) {
            playCycle();
            sprites.tick();
        }
        in_cycle = false;
        dropRemovedSprites();
        return;
    }

    enum { Continue, Restart, Restore } mode = new_time > now ? Continue : Restart;
    // Where play would begin without a saved state; restoring one pays only if it is later than
    // this. With states 20 ticks apart, going from 130 back to 95 restores the one at 80 and plays
    // 15 cycles. Going from 130 to 135 finds the one at 120, ignores it and plays on.
    const int base = mode == Continue ? now : 0;
    int slot = new_time / status_time_div;
    if (slot != 0 && status_tokens.size() > 1) {
        slot = std::min(slot, static_cast<int>(status_tokens.size()) - 1);
        ASSERT(status_tokens[slot] != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
        ASSERT(slot * status_time_div <= new_time);
        if (slot * status_time_div > base) {
            mode = Restore;
        }
    }
    switch (mode) {
    case Restart:
        // The battle is started here and not by reset(true), which would also fit the view anew. A
        // seek keeps the zoom and the position.
        the_battle.init();
        reset(false);
        sprites.tick();
        break;
    case Restore:
        status_tokens[slot]->restore(the_battle);
        reset(false);
        break;
    case Continue:
        break;
    }
    dropRemovedSprites();

    in_cycle = true;
    while (the_battle.time < new_time && !the_battle.is_terminated) {
        playCycle();
        sprites.tick();
        dropRemovedSprites();
    }
    in_cycle = false;
}

void VuskFancyVisualizer::dropRemovedSprites()
{
    // Nothing is drawn during a seek, so the sprites that it removes would pile up until the next frame.
    sprites.applyChanges();
}

void VuskFancyVisualizer::saveStatus()
{
    const int now = the_battle.time;
    if (now % status_time_div != 0) {
        return;
    }
    size_t slot = static_cast<size_t>(now / status_time_div);
    // At 20 ticks per slot, time 1000 is the first that doesn't fit, as it would be slot 50. Slots
    // 0, 2, ... 48 move to 0 to 24, the interval becomes 40, and the new state goes into slot 25.
    while (slot >= MAX_STATUS_SLOTS) {
        // Keep every other state, so that the slots span twice the time.
        for (size_t i = 0; 2 * i < status_tokens.size(); ++i) {
            status_tokens[i] = std::move(status_tokens[2 * i]);
        }
        status_tokens.resize((status_tokens.size() + 1) / 2);
        status_time_div *= 2;
        if (now % status_time_div != 0) {
            return;
        }
        slot = static_cast<size_t>(now / status_time_div);
    }
    if (status_tokens.size() <= slot) {
        status_tokens.resize(slot + 1);
    }
    // A time that is played again after a seek keeps the state saved first.
    if (!status_tokens[slot]) {
        status_tokens[slot] = std::make_unique<VuskBattle::StatusToken>(the_battle);
    }
}

void VuskFancyVisualizer::reset(bool start)
{
    if (start) {
        the_battle.init();
    }
    // The objects' old handles mean nothing from here on; rebuild() creates the sprites anew
    // without looking at them. Displays, markers and the background are not in the list below, so
    // they stay.
    handles.clear();
    for (const int id : {vsi_Torpedo, vsi_Fighter, vsi_Beam, vsi_Explosion, vsi_Unit}) {
        sprites.removeById(id);
    }
    rebuild(start);
}

void VuskFancyVisualizer::createObjectSprites()
{
    for (VuskPlayer& player : the_battle.players) {
        for (VuskObject& object : player.objects) {
            createObject(object, -1);
        }
    }
}

void VuskFancyVisualizer::setShipBox(int ship, bool show)
{
    Ptr<VuskBoxSprite>& box = ship_boxes[ship];
    if (!show) {
        if (box) {
            box->remove();
            box = nullptr;
        }
    } else if (!box && the_battle.ships[ship]->status.alive) {
        box = new VuskBoxSprite(*this, ship);
        sprites.add(box);
    }
}

void VuskFancyVisualizer::swapStatus(VuskFancyVisualizer& other)
{
    // Both must change hands together, since a slot number stands for a time only along with its
    // interval.
    std::swap(status_tokens, other.status_tokens);
    std::swap(status_time_div, other.status_time_div);
}

void VuskFancyVisualizer::setObjectSprite(VuskObject& object, const Ptr<GfxSprite3D>& sprite, bool creating)
{
    // When creating, the handle may be left over from an earlier state and must not be looked up.
    // Otherwise the sprite is fetched before its number is released, as get() needs a slot in use.
    if (!creating && object.handle != -1) {
        handles.get(object.handle)->remove();
        handles.release(object.handle);
    }
    if (sprite) {
        object.handle = handles.add(sprite.ptr());
        sprites.add(sprite);
    } else {
        object.handle = -1;
    }
}

void VuskFancyVisualizer::addBeam(const VuskPoint& from, const VuskPoint& to)
{
    sprites.add(new VuskBeamSprite(from, to, *this));
}

void VuskFancyVisualizer::addExplosion(const VuskPoint& at, int count)
{
    sprites.add(new VuskExplSprite(at, *this, count, EXPLOSION_STEP));
}

void VuskFancyVisualizer::killObject(VuskObject& object, bool /*explode*/)
{
    // Only takes the sprite away. The explosions of fighters come from the fireBeam methods.
    setObjectSprite(object, nullptr, false);
}

void VuskFancyVisualizer::killShip(int ship)
{
    addExplosion(the_battle.ships[ship]->getPosition(), SHIP_EXPLOSION);
}

void VuskFancyVisualizer::fireBeamFighterFighter(VuskObject& shooter, VuskObject& victim)
{
    addBeam(shooter, victim);
    addExplosion(victim, FIGHTER_EXPLOSION);
}

void VuskFancyVisualizer::fireBeamFighterShip(VuskObject& fighter, int target)
{
    addBeam(fighter, the_battle.ships[target]->getPosition());
}

void VuskFancyVisualizer::fireBeamShipFighter(int ship, VuskObject& fighter, bool hit)
{
    addBeam(the_battle.ships[ship]->getPosition(), fighter);
    if (hit) {
        addExplosion(fighter, FIGHTER_EXPLOSION);
    }
}

void VuskFancyVisualizer::fireBeamShipShip(int ship, int target, bool /*hit*/)
{
    addBeam(the_battle.ships[ship]->getPosition(), the_battle.ships[target]->getPosition());
}

void VuskFancyVisualizer::hitShip(int target, int /*damage*/, int /*kill*/, int /*damage_power*/)
{
    const VuskShip& ship = *the_battle.ships[target];
    // Explosions show only once the shield is gone. The count is 1 to 4; a random 7 gives 7 % 4 +
    // 1 = 4.
    if (ship.status.shield <= 0) {
        // Only the look: the battle's own sequence must not move.
        addExplosion(ship.getPosition(), std::rand() % MAX_HIT_EXPLOSION + 1);
    }
}
