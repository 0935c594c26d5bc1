// What fighters and torpedoes do in a tick.
//
// A fighter always has an owner, since it is lost in the very step that finds it none, and it has a target for as long
// as it has strikes.

#include "vusk/battle.h"

#include "game/config.h"
#include "util/math.h"
#include "vusk/event-counters.h"
#include "vusk/visualizer.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int32_t DUEL_RANGE = 128;

/// The configuration may hold any number; the products of two must still fit into 64 bits.
int64_t getKillOdds(const VuskObject& fighter)
{
    constexpr int32_t LIMIT = INT32_MAX / 2;
    return std::clamp(fighter.owner->status.fighter_kill_odds, -LIMIT, LIMIT);
}

/// A fighter of the other side in an intercept, as far as the search for a duel needs it. Fighters only duel when one
/// attacks the base of the other.
struct Rival {
    VuskObject* fighter;
    VuskPoint position;
    const VuskShip* owner;
    const VuskShip* ene;
};

/// The first of the heaviest living units with bays, or null.
VuskShip* findHeaviestCarrier(std::span<const std::unique_ptr<VuskShip>> ships)
{
    VuskShip* best = nullptr;
    for (const auto& ship : ships) {
        if (ship->status.alive && ship->data.num_bays != 0 && (best == nullptr || ship->data.mass > best->data.mass)) {
            best = ship.get();
        }
    }
    return best;
}

} // namespace

int moveTowards(VuskObject& object, const VuskPoint& target)
{
    VuskPoint& position = object;
    const long double distance = computeDistance(position, target);
    const long double remaining = distance - object.speed;
    if (remaining <= 0) {
        position = target;
        return 0;
    }
    position = approachPoint(position, target, distance, remaining);
    return saturate<int>(static_cast<int64_t>(remaining));
}

void VuskBattle::fighterStrikes(VuskPlayer& player)
{
    for (VuskObject& fighter : player.objects) {
        if (fighter.kind != vo_Fighter || fighter.strikes == 0) {
            continue;
        }
        VuskShip& target = *fighter.ene;
        if (target.status.alive && isInRange(fighter, target.fleet->pos, fighter.owner->status.fighter_firing_range)) {
            vis->fireBeamFighterShip(fighter, target.status.index);
            // The host passes the two powers crosswise: a fighter's kill power does the damage.
            hitUnit(target, *fighter.owner, fighter.kill, fighter.expl, fighter.damage_power);
            --fighter.strikes;
            fighter.can_change = false;
        }
    }
}

void VuskBattle::interceptFighters(VuskPlayer& a, VuskPlayer& b)
{
    if (config.FighterKillOdds(a.number) == 0 && config.FighterKillOdds(b.number) == 0) {
        return;
    }
    // Every pair of fighters is looked at, so the other side's stand packed in a row. Only a duel that ends the
    // intercept changes them.
    static std::vector<Rival> rivals;
    rivals.clear();
    for (VuskObject& y : b.objects) {
        if (y.kind == vo_Fighter) {
            rivals.push_back({&y, y, y.owner, y.ene});
        }
    }
    for (VuskObject& x : a.objects) {
        if (x.kind != vo_Fighter) {
            continue;
        }
        for (const Rival& y : rivals) {
            // Most rivals are far apart, and testing that first spares a call for each of them.
            const bool are_rivals = x.ene == y.owner || y.ene == x.owner;
            if (are_rivals && isInRange(x, y.position, DUEL_RANGE) && fighterDuel(x, *y.fighter)) {
                return;
            }
        }
    }
}

bool VuskBattle::fighterDuel(VuskObject& x, VuskObject& y)
{
    if (!isInRange(x, y, DUEL_RANGE)) {
        return false;
    }
    // The host has it the wrong way round: a fighter's own odds are its odds of being shot.
    const int64_t x_odds = getKillOdds(x);
    const int64_t y_odds = getKillOdds(y);
    const int64_t x_falls = (100 - y_odds) * x_odds;
    const int64_t y_falls = (100 - x_odds) * y_odds;
    const int64_t duel_odds = (x_falls + y_falls) / 100;
    if (duel_odds == 0 || !rollPercent(duel_odds)) {
        return false;
    }

    const bool x_is_shot = rollPercent(x_falls / duel_odds);
    VuskObject& victim = x_is_shot ? x : y;
    vis->fireBeamFighterFighter(x_is_shot ? y : x, victim);
    shootDown(victim);
    countVuskEvent(x_is_shot ? ve_InterceptAKilled : ve_InterceptBKilled);
    return true;
}

void VuskBattle::shootDown(VuskObject& fighter)
{
    removeObject(fighter, true);
    --fighter.owner->status.ftrs_out;
}

void VuskBattle::removeObject(VuskObject& object, bool explode)
{
    vis->killObject(object, explode);
    object.kind = vo_Dead;
}

void VuskBattle::moveObjects(VuskPlayer& player)
{
    for (VuskObject& object : player.objects) {
        if (object.kind == vo_Torpedo) {
            moveTorpedo(object);
        } else if (object.kind == vo_Fighter) {
            moveFighter(player, object);
        }
    }
}

void VuskBattle::moveTorpedo(VuskObject& torpedo)
{
    if (moveTowards(torpedo, torpedo.ene->getPosition()) != 0) {
        return;
    }
    if (torpedo.strikes == 0) {
        countVuskEvent(ve_TorpedoMisses);
        removeObject(torpedo, false);
        return;
    }

    VuskShip* target = torpedo.ene;
    if (!target->status.alive && target->fleet->alive) {
        const auto neighbours = getShips(*target->fleet);
        target = neighbours[random(static_cast<uint32_t>(neighbours.size()))].get();
    }
    torpedo.ene = target->status.alive ? target : nullptr;
    removeObject(torpedo, true);
    if (torpedo.ene != nullptr) {
        hitUnit(*target, *torpedo.owner, torpedo.expl, torpedo.kill, torpedo.damage_power);
        ++torpedo.owner->status.torp_hits;
        countVuskEvent(ve_TorpedoHitsUnit);
    } else {
        countVuskEvent(ve_TorpedoHitsVoid);
    }
}

void VuskBattle::moveFighter(const VuskPlayer& player, VuskObject& fighter)
{
    if (fighter.strikes != 0 && !fighter.ene->status.alive) {
        retargetFighter(player, fighter);
    }
    if (fighter.ene == nullptr || player.num_live_ships == 0) {
        fighter.strikes = 0;
    }
    if (fighter.strikes != 0) {
        moveTowards(fighter, fighter.ene->getPosition());
    } else {
        returnFighter(player, fighter);
    }
}

void VuskBattle::retargetFighter(const VuskPlayer& player, VuskObject& fighter)
{
    if (!fighter.can_change) {
        countVuskEvent(ve_FighterRetreats);
        fighter.strikes = 0;
    } else if (!fighter.owner->status.alive) {
        countVuskEvent(ve_FighterPicksNewBase);
        pickNewBase(player, fighter);
        fighter.ene = fighter.owner != nullptr ? fighter.owner->fleet->enemy : nullptr;
    } else if (fighter.owner->fleet->enemy == fighter.ene) {
        countVuskEvent(ve_FighterWaits);
        --fighter.strikes;
    } else {
        countVuskEvent(ve_FighterChangesTarget);
        fighter.ene = fighter.owner->fleet->enemy;
        fighter.strikes /= 2;
    }
}

void VuskBattle::returnFighter(const VuskPlayer& player, VuskObject& fighter)
{
    if (fighter.owner == nullptr || !fighter.owner->status.alive) {
        pickNewBase(player, fighter);
    }
    if (fighter.owner == nullptr) {
        removeObject(fighter, true);
    } else if (moveTowards(fighter, fighter.owner->getPosition()) == 0) {
        removeObject(fighter, false);
        ++fighter.owner->status.ftrs_in;
        --fighter.owner->status.ftrs_out;
    }
}

void VuskBattle::pickNewBase(const VuskPlayer& player, VuskObject& fighter)
{
    VuskShip* best = nullptr;
    long double best_distance = std::numeric_limits<long double>::max();
    for (const auto& fleet : fleets) {
        if (fleet->data.player != player.number) {
            continue;
        }
        const long double distance = computeDistance(fleet->pos, fighter);
        VuskShip* const carrier = distance < best_distance ? findHeaviestCarrier(getShips(*fleet)) : nullptr;
        if (carrier != nullptr) {
            best = carrier;
            best_distance = distance;
        }
    }
    if (best != nullptr) {
        ++best->status.ftrs_out;
    }
    fighter.owner = best;
}
