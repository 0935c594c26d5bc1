/*
 * Plays one tick of a battle: weapons charge, fighters start, both sides fire, fighters meet in
 * dogfights, and then everything moves. The draws come from one generator, so their number and
 * order are part of the rules; an added, dropped or moved draw changes the rest of the battle. A
 * side's launched_fighters has to match its tracks that are not idle, since it is used to skip
 * work and to decide whether another fighter may start. Functions that fire return true when the
 * battle is decided, and the tick stops there.
 */
#include "game/vcr/dravn-battle.h"

#include "game/vcr/engine.h"

#include <cstdlib>

namespace {

/// The index of the first of `count` weapons or bays that is ready, or -1.
int findCharged(const int* charges, int count)
{
    for (int i = 0; i < count; ++i) {
        if (charges[i] >= DravnBattle::FULL_CHARGE) {
            return i;
        }
    }
    return -1;
}

template <typename Report>
void rechargeAll(int* charges, int count, const RandomRange& rate, DravnRandom& random, Report report)
{
    for (int i = 0; i < count; ++i) {
        // A full weapon draws no number, so the charges also affect which numbers the others get.
        // The last draw may lift a charge above FULL_CHARGE.
        if (charges[i] < DravnBattle::FULL_CHARGE) {
            charges[i] += random.draw(rate);
            report(i);
        }
    }
}

/// Fighters meet when they are in the same stretch of 128 units. The host keeps only 16 bits of its number.
int16_t getCell(int64_t position)
{
    // The shift rounds down, so -1 is in cell -1 and 0 to 127 are in cell 0. A division would put
    // -127 to 127 into one cell.
    return static_cast<int16_t>(position >> 7);
}

// The source is a track for a fighter and the complement of the index for a beam, so beam 0 comes
// as -1 and cannot be mistaken for track 0.
void reportShot(int side, int source, int target, bool hits, const DravnShot& shot)
{
    const int hit = hits ? VcrVisualizer::BEAM_HIT : VcrVisualizer::BEAM_MISS;
    events().fireBeam(side, source, target, hit, shot.damage, shot.kill);
}

} // namespace

bool DravnBattle::playTick()
{
    // Charging comes first, so a weapon that fills up in this tick can fire in it.
    recharge();
    launchFighter(0);
    launchFighter(1);
    // The left side goes first with each kind of weapon. Once a hit decides the battle, the
    // remaining weapons stay silent and nothing moves.
    if (strikeWithFighters(0) || strikeWithFighters(1) || fireTorpedo(0) || fireTorpedo(1) || fireBeam(0)
        || fireBeam(1)) {
        return true;
    }
    fightDogfights();
    moveFighters(0);
    moveFighters(1);
    moveUnits();
    return false;
}

void DravnBattle::recharge()
{
    // Bays, beams and launchers each have their own pass over both sides. Joining the loops would
    // hand out the random numbers in another order.
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        auto& [rules, own] = status[side];
        if (own.launch_countdown > 0) {
            // With a launch interval of 3, a fighter that starts in tick 10 sets the countdown to
            // 3, which reaches 0 in tick 13, and the next one can start in that same tick.
            --own.launch_countdown;
        }
        rechargeAll(own.bay_charge, record.object[side].bays, rules.bay_recharge, random, [](int) {});
    }
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        auto& [rules, own] = status[side];
        rechargeAll(own.beam_charge, record.object[side].beam_count, rules.beams.recharge, random,
                    [side](int beam) { events().updateBeam(side, beam); });
    }
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        auto& [rules, own] = status[side];
        rechargeAll(own.launcher_charge, record.launchers[side], rules.launchers.recharge, random,
                    [side](int launcher) { events().updateLauncher(side, launcher); });
    }
}

void DravnBattle::launchFighter(int side)
{
    auto& [rules, own] = status[side];
    if (record.fighters[side] <= 0 || own.launched_fighters >= rules.max_fighters_launched
        || own.launch_countdown > 0) {
        return;
    }
    const int bay = findCharged(own.bay_charge, record.object[side].bays);
    if (bay < 0) {
        return;
    }
    // Fewer fighters are in flight than max_fighters_launched, which is at most the number of
    // tracks, so there is an idle one.
    const int track = findIdleTrack(own.fighter_status);
    own.fighter_status[track] = fs_Attacking;
    own.fighter_position[track] = own.position;
    own.fighter_strikes[track] = static_cast<int16_t>(rules.strikes_per_fighter);
    own.bay_charge[bay] = 0;
    own.launch_countdown = rules.bay_launch_interval;
    ++own.launched_fighters;
    takeFighter(record, side);
    events().startFighter(side, track);
}

bool DravnBattle::strikeWithFighters(int side)
{
    auto& [rules, own] = status[side];
    if (own.launched_fighters == 0) {
        return false;
    }
    const int enemy = getOtherSide(side);
    for (int track = 0; track < rules.max_fighters_launched; ++track) {
        if (own.fighter_status[track] != fs_Attacking) {
            continue;
        }
        // The heading makes this positive once a fighter has passed the enemy, whichever way it
        // flies. A right fighter at 100 with its enemy at 400 gives -300 * -1 = 300.
        const int64_t overshoot = (own.fighter_position[track] - status[enemy].r.position) * getHeading(side);
        if (std::abs(overshoot) <= rules.fighter_firing_range) {
            // The last strike still hits, but the fighter turns back in the same tick.
            if (--own.fighter_strikes[track] == 0) {
                own.fighter_status[track] = fs_Returning;
            }
            const bool decides = hit(enemy, rules.fighter_shot);
            reportShot(side, track, VcrVisualizer::TARGET_UNIT, true, rules.fighter_shot);
            if (decides) {
                return true;
            }
        } else if (overshoot > rules.fighter_firing_range && (capabilities & vcrcap_FighterRules)) {
            // A fighter that has flown past the enemy and out of range gives up its remaining
            // strikes. Without the capability it keeps attacking and flies on.
            own.fighter_strikes[track] = 0;
            own.fighter_status[track] = fs_Returning;
        }
    }
    return false;
}

bool DravnBattle::fireTorpedo(int side)
{
    auto& [rules, own] = status[side];
    if (record.torpedoes[side] <= 0 || getDistance() > rules.torp_firing_range) {
        return false;
    }
    const int launcher = findCharged(own.launcher_charge, record.launchers[side]);
    if (launcher < 0) {
        return false;
    }
    // The draw comes after the checks, so a side that cannot fire uses up no number. The torpedo
    // and the charge are spent whether it hits or not. Odds of 35 let 0 to 35 hit, which is 36
    // draws in 100.
    const int draw = random.drawPercent();
    --record.torpedoes[side];
    own.launcher_charge[launcher] = 0;
    events().updateLauncher(side, launcher);

    // Unlike a beam, a torpedo also hits when the draw equals the odds.
    if (draw > rules.launchers.hit_odds) {
        // A miss is reported as the complement of the draw, which is negative: 80 becomes -81. A
        // hit reports the draw itself.
        events().fireTorpedo(side, ~draw, launcher);
        return false;
    }
    // This is a copy, since the factor must not pile up in the rules from shot to shot.
    DravnShot shot = rules.launchers.shot;
    if (config.AllowAlternativeCombat() == 0) {
        shot.kill *= TORPEDO_POWER_FACTOR;
        shot.damage *= TORPEDO_POWER_FACTOR;
    }
    const bool decides = hit(getOtherSide(side), shot);
    ++VcrPlayer::getStatistic(side).torpedo_hits;
    events().fireTorpedo(side, draw, launcher);
    return decides;
}

/// Fires the first beam that is charged enough for something in its range.
bool DravnBattle::fireBeam(int side)
{
    const auto& [rules, own] = status[side];
    // Without vcrcap_FighterRules a single enemy fighter in flight keeps the beams off the unit,
    // however far away that fighter is.
    const bool is_distracted =
        status[getOtherSide(side)].r.launched_fighters > 0 && !(capabilities & vcrcap_FighterRules);
    const bool can_reach_unit = !is_distracted && getDistance() <= rules.beam_firing_range;
    for (int beam = 0; beam < record.object[side].beam_count; ++beam) {
        // Fighters come before the unit. The two charges needed are options of their own, so a
        // beam may fire before it is full. A side fires at most one beam in a tick.
        if (own.beam_charge[beam] >= rules.beam_hit_fighter_charge && tryBeamAtFighter(side, beam)) {
            return false;
        }
        if (can_reach_unit && own.beam_charge[beam] >= rules.beam_hit_ship_charge) {
            return fireBeamAtUnit(side, beam);
        }
    }
    return false;
}

/// False when there is no target. The host draws before it looks for one.
bool DravnBattle::tryBeamAtFighter(int side, int beam)
{
    const DravnWeapon& beams = status[side].rules.beams;
    // A beam that finds no fighter has still used up a number, and when it goes on to fire at the
    // unit it draws again.
    const bool hits = random.drawPercent() < beams.hit_odds;
    const int target = findFighterTarget(side);
    if (target == NO_TRACK) {
        return false;
    }
    reportShot(side, ~beam, target, hits, beams.shot);
    dischargeBeam(side, beam);
    if (hits) {
        killFighter(getOtherSide(side), target);
    }
    return true;
}

bool DravnBattle::fireBeamAtUnit(int side, int beam)
{
    const auto& [rules, own] = status[side];
    const bool hits = random.drawPercent() < rules.beams.hit_odds;
    // The charge has to be read before dischargeBeam clears it.
    const int percent = own.beam_charge[beam] / (FULL_CHARGE / 100);
    DravnShot shot = rules.beams.shot;
    // The kill power is rounded down before the factor applies. At 75 percent a power of 10
    // becomes 7, and a factor of 3 makes that 21; multiplying first would give 22.
    shot.kill = shot.kill * percent / 100 * rules.beam_kill_factor;
    shot.damage = shot.damage * percent / 100;
    dischargeBeam(side, beam);

    // A miss does not reach hit at all, but it is still reported below.
    const bool decides = hits && hit(getOtherSide(side), shot);
    reportShot(side, ~beam, VcrVisualizer::TARGET_UNIT, hits, shot);
    return decides;
}

/// The enemy track that a beam of this side would fire at.
int DravnBattle::findFighterTarget(int side) const
{
    const auto& [enemy_rules, enemy] = status[getOtherSide(side)];
    if (enemy.launched_fighters == 0) {
        return NO_TRACK;
    }
    const bool prefers_attackers = config.FireOnAttackFighters() != 0;
    int first_passed_over = NO_TRACK;
    int nearest = NO_TRACK;
    int64_t nearest_distance = 0;
    for (int track = 0; track < enemy_rules.max_fighters_launched; ++track) {
        const VcrFighterStatus state = enemy.fighter_status[track];
        // With FireOnAttackFighters set, returning fighters do not compete for the nearest place;
        // the first of them is remembered as a fallback.
        if (state == fs_Attacking || (state == fs_Returning && !prefers_attackers)) {
            const int64_t distance = std::abs(enemy.fighter_position[track] - status[side].r.position);
            // At equal distance the lower track wins.
            if (nearest == NO_TRACK || distance < nearest_distance) {
                nearest = track;
                nearest_distance = distance;
            }
        } else if (state == fs_Returning && first_passed_over == NO_TRACK) {
            first_passed_over = track;
        }
    }
    if (nearest == NO_TRACK) {
        // The host forgets about the range here.
        return first_passed_over;
    }
    // The fallback is not used when the nearest attacker is out of range. With a range of 2000 and
    // an attacker at 5000 the beam finds no target, even if a returning fighter is close by.
    return nearest_distance <= status[side].rules.beam_hit_fighter_range ? nearest : NO_TRACK;
}

void DravnBattle::dischargeBeam(int side, int beam)
{
    status[side].r.beam_charge[beam] = 0;
    events().updateBeam(side, beam);
}

void DravnBattle::fightDogfights()
{
    if (status[0].r.launched_fighters == 0 || status[1].r.launched_fighters == 0) {
        return;
    }
    // Every left fighter draws, even when the last right one has gone in this tick.
    for (int left = 0; left < status[0].rules.max_fighters_launched; ++left) {
        // An idle track draws nothing. The others draw before the search for an opponent, and the
        // second draw below happens only if there is one.
        if (status[0].r.fighter_status[left] == fs_Idle || random.drawPercent() >= kill_odds) {
            continue;
        }
        const int right = findOpponent(left);
        if (right == NO_TRACK) {
            continue;
        }
        if (random.drawPercent() < kill_share) {
            winDogfight(1, right, left);
        } else {
            winDogfight(0, left, right);
        }
    }
}

/// The first right fighter in the cell of a left one.
int DravnBattle::findOpponent(int left) const
{
    const int16_t cell = getCell(status[0].r.fighter_position[left]);
    const auto& [rules, enemy] = status[1];
    for (int right = 0; right < rules.max_fighters_launched; ++right) {
        // An idle track keeps the position of its last fighter, so the cell alone is not enough.
        if (getCell(enemy.fighter_position[right]) == cell && enemy.fighter_status[right] != fs_Idle) {
            return right;
        }
    }
    return NO_TRACK;
}

void DravnBattle::winDogfight(int side, int track, int enemy_track)
{
    // The shot is reported before the loss, so the visualizer sees them in that order.
    reportShot(side, track, enemy_track, true, status[side].rules.fighter_shot);
    killFighter(getOtherSide(side), enemy_track);
}

void DravnBattle::moveFighters(int side)
{
    auto& [rules, own] = status[side];
    const int64_t heading = getHeading(side);
    const int64_t step = heading * rules.fighter_movement_speed;
    // The loop ends early once no fighter is left in flight, which can happen when the last one
    // lands.
    for (int track = 0; track < rules.max_fighters_launched && own.launched_fighters > 0; ++track) {
        int64_t& position = own.fighter_position[track];
        if (own.fighter_status[track] == fs_Attacking) {
            position += step;
        } else if (own.fighter_status[track] == fs_Returning) {
            position -= step;
            // A fighter lands once it is behind its own unit; exactly level, it flies on. With a
            // left unit at 1000 and a speed of 300, a fighter at 1200 goes to 900 and lands. Units
            // move after the fighters, so this compares with the unit's position before its own
            // step.
            if ((position - own.position) * heading < 0) {
                landFighter(side, track);
            }
        }
    }
}

void DravnBattle::moveUnits()
{
    int64_t gap = getDistance() - config.StandoffDistance();
    if (gap <= 0) {
        return;
    }
    for (int side = 0; side < NUM_VCR_SIDES && !record.isPlanet(side); ++side) {
        // The gap limits the step, so units do not get closer than the standoff distance. With 100
        // to go and speeds of 75, the left unit moves 75 and the right one the remaining 25.
        const int64_t step = std::min<int64_t>(status[side].rules.ship_movement_speed, gap);
        status[side].r.position += getHeading(side) * step;
        gap -= step;
    }
}

void DravnBattle::killFighter(int side, int track)
{
    events().killFighter(side, track);
    status[side].r.fighter_status[track] = fs_Idle;
    // The count changes together with the status. A killed fighter does not go back to the record.
    --status[side].r.launched_fighters;
}

void DravnBattle::landFighter(int side, int track)
{
    --status[side].r.launched_fighters;
    // The fighter moves from the count in flight to the one aboard, so their sum, which
    // StalemateDetector compares, stays the same.
    ++record.fighters[side];
    events().landFighter(side, track);
    status[side].r.fighter_status[track] = fs_Idle;
}
