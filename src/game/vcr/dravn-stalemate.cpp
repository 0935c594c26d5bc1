/*
 * Decides when a battle has stopped getting anywhere, by comparing snapshots of both sides taken a
 * long interval apart. Until the units are within the standoff distance it takes no snapshot and
 * just looks again later. From then on, two equal snapshots in a row end the battle, and so does
 * the time limit.
 */
#include "game/vcr/dravn-stalemate.h"

#include "game/config.h"
#include "game/vcr/dravn-battle.h"

#include <algorithm>

namespace {

constexpr int MIN_INTERVAL = 5000;
constexpr int SORTIE_MARGIN = 100;

} // namespace

bool StalemateDetector::isStalemate(const DravnBattle& battle, int time)
{
    if (time >= DravnBattle::MAX_TIME) {
        return true;
    }
    if (time < next_check) {
        return false;
    }
    if (battle.getDistance() > config.StandoffDistance()) {
        next_check = time + APPROACH_INTERVAL;
        return false;
    }
    const Snapshot current = {takeSnapshot(battle, 0), takeSnapshot(battle, 1)};
    // The first check at close range finds no earlier snapshot, which compares as unequal, so the
    // battle goes on.
    if (snapshot == current) {
        return true;
    }
    snapshot = current;
    next_check = time + getInterval(battle);
    return false;
}

StalemateDetector::SideSnapshot StalemateDetector::takeSnapshot(const DravnBattle& battle, int side)
{
    const DravnBattle::Running& own = battle.status[side].r;
    // The sum makes launches and landings invisible here, while a lost fighter counts as a change.
    return {own.shield_value, own.damage_value, own.crew_value, battle.record.fighters[side] + own.launched_fighters,
            battle.record.torpedoes[side]};
}

/// Long enough for a fighter to start, reach the enemy and come back.
int64_t StalemateDetector::getInterval(const DravnBattle& battle) const
{
    int64_t interval = MIN_INTERVAL;
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        if ((*snapshot)[side].fighters > 0) {
            const DravnRules& rules = battle.status[side].rules;
            const int speed = rules.fighter_movement_speed;
            // With a standoff distance of 3000 and a speed of 1 the flight takes 6000 ticks, more
            // than the minimum. A speed of 0 or less is possible and must not be divided by.
            const int64_t flight = speed > 0 ? 2 * int64_t{config.StandoffDistance()} / speed : 0;
            interval = std::max(interval, flight + rules.bay_launch_interval + SORTIE_MARGIN);
        }
    }
    return interval;
}
