/*
 * Computes what a hit does to a unit, whether one unit can hurt another, and how many launchers a
 * unit should fire. In applyHit the shield takes the hit first, and the fraction that gets through
 * scales the losses of hull and crew. The effect formulas multiply a strength by the target's
 * scaling and divide by its mass plus one; alternative combat leaves out their rounding.
 * setLaunchersToFire uses the same formulas as an estimate, without touching the target. The
 * scalings in the target's status must be set before any of this.
 */
#include "vusk/formulas.h"

#include "game/config.h"
#include "game/ship-list.h"
#include "game/vcr/common-rules.h"
#include "vusk/ship.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr long double MAX_HIT = 10000;
constexpr double MAX_DAMAGE = 9999;
constexpr int DAMAGE_LIMIT = 99;
constexpr int STRONG_HULL_DAMAGE_LIMIT = 150;

/// Ships with so few launchers never hold any back.
constexpr int FEW_LAUNCHERS = 2;

/// A fleet reckons with this percentage of the torpedoes that should be enough.
constexpr int TORPEDO_MARGIN = 120;

/// Keeps a harmless torpedo from dividing by zero.
constexpr double LEAST_EFFECT = 0.01;

bool isAlternativeCombat()
{
    return config.AllowAlternativeCombat() != 0;
}

long double divideByMass(long double effect, int mass)
{
    // The added 1 lets a mass of 0 through without a division by zero.
    return effect / (mass + 1);
}

/// Outside alternative combat a hit does whole percents, and one more than it should.
long double finishHit(long double hit)
{
    if (hit > MAX_HIT) {
        return MAX_HIT;
    }
    // An effect of 3.2 gives 4, one of 3.6 gives 5, and even 0 gives 1.
    return isAlternativeCombat() ? hit : std::trunc(hit + 1.5L);
}

/// Gives the part of the hit that gets through.
double hitShield(VuskShip& target, int damage, int kill, int mass)
{
    double& shield = target.status.shield;
    if (shield <= 0) {
        return 1;
    }
    const long double hit = getShieldDamage(damage, kill, mass, target);
    if (hit < shield) {
        shield = static_cast<double>(shield - hit);
        return 0;
    }
    // With a shield of 30 and a hit of 40, a quarter passes, (40 - 30) / 40, and the shield is
    // gone. A hit equal to the shield brings it down and passes nothing. The divisor is positive,
    // since the hit is at least as large as a shield above 0.
    const double passed = static_cast<double>((hit - shield) / hit);
    shield = 0;
    return passed;
}

void hitHull(VuskShip& target, long double hit)
{
    target.status.damage = std::min(static_cast<double>(target.status.damage + hit), MAX_DAMAGE);
}

void hitCrew(VuskShip& target, long double hit)
{
    const double crew = static_cast<double>(target.status.crew - hit);
    // A hit never leaves a crew between 0 and VUSK_MIN_CREW.
    target.status.crew = crew < VUSK_MIN_CREW ? 0 : crew;
}

/// How many hits of this torpedo finish the target. Nothing when there is no telling.
std::optional<long double> countHitsToFinish(const GTorpLauncher& launcher, const VuskShip& target)
{
    const int damage = getTorpedoStrength(launcher.getDamagePower());
    const int kill = getTorpedoStrength(launcher.getKillPower());
    const int mass = target.data.mass;
    const long double crew_kill = getCrewKill(kill, mass, damage, target);
    // Such a torpedo ignores the shield and the hull, so only the crew counts. A planet has none,
    // and no number of hits would finish it.
    if (damage == 0) {
        if (target.data.isPlanet() || crew_kill == 0) {
            return std::nullopt;
        }
        return target.status.crew / crew_kill;
    }

    const long double shield_damage = getShieldDamage(damage, kill, mass, target);
    if (shield_damage == 0) {
        return std::nullopt;
    }
    const long double fatal_damage = getDamageLimit(target.data.player) + 1;
    // The hull or the crew, whichever gives out first, sets the number, and the hits that bring
    // down the shield are added. With 60 percent of damage to go at 20 a hit, a crew of 50 losing
    // 25 a hit, and a shield of 100 losing 50 a hit, that is about min(3, 2) + 2 = 4.
    long double hits =
        (fatal_damage - target.status.damage) / (getHullDamage(damage, kill, mass, target) + LEAST_EFFECT);
    if (!target.data.isPlanet()) {
        hits = std::min(hits, target.status.crew / (crew_kill + LEAST_EFFECT));
    }
    return hits + target.status.shield / shield_damage;
}

} // namespace

int getDamageLimit(int player)
{
    return getPlayerRace(player) == RACE_WITH_STRONG_HULLS ? STRONG_HULL_DAMAGE_LIMIT : DAMAGE_LIMIT;
}

long double getShieldDamage(int damage, int kill, int mass, const VuskShip& target)
{
    // Widened to 64 bits before multiplying, so that the products cannot overflow an int.
    const int64_t effect =
        int64_t{target.status.shield_kill_scaling} * kill + int64_t{target.status.shield_damage_scaling} * damage;
    return finishHit(divideByMass(effect, mass));
}

long double getHullDamage(int damage, int kill, int mass, const VuskShip& target)
{
    // Outside alternative combat the force is the finished shield damage, so the mass divides
    // twice and the kill power counts too. At mass 99, scalings of 100, damage 100 and kill 0, the
    // force is 101 and the result 102; alternative combat gives 100.
    const long double force = isAlternativeCombat() ? damage : getShieldDamage(damage, kill, mass, target);
    return finishHit(divideByMass(force * target.status.hull_damage_scaling, mass));
}

// The order of arguments differs from the two functions above: kill comes first and the damage
// power last. They are all plain ints, so the compiler does not notice a mix-up.
long double getCrewKill(int kill, int mass, int damage_power, const VuskShip& target)
{
    const long double exact = divideByMass(int64_t{kill} * target.status.crew_kill_scaling, mass);
    if (isAlternativeCombat()) {
        return exact;
    }
    const long double whole = std::trunc(exact + 0.5L);
    // A weapon without damage power has no effect but this one, so it kills at least one where
    // rounding would give 0.
    return whole == 0 && damage_power == 0 ? 1 : whole;
}

bool applyHit(VuskShip& target, int damage, int kill, int damage_power, int mass)
{
    const VuskShipStatus& status = target.status;
    // These are copies, because the status reference shows the new values after the hit. A hit
    // without damage power on a planet changes none of them and gives false.
    const std::array before{status.shield, status.damage, status.crew};
    const double passed = damage_power != 0 ? hitShield(target, damage, kill, mass) : 1;
    if (passed > 0) {
        if (damage_power != 0) {
            hitHull(target, getHullDamage(damage, kill, mass, target) * passed);
        }
        if (!target.data.isPlanet()) {
            hitCrew(target, getCrewKill(kill, mass, damage_power, target) * passed);
        }
    }
    return before != std::array{status.shield, status.damage, status.crew};
}

int getTorpedoStrength(int power)
{
    return isAlternativeCombat() ? power : TORPEDO_POWER_FACTOR * power;
}

bool canAttack(const VuskShip& attacker, const VuskShip& target)
{
    const VuskShipRecord& unit = attacker.data;

    // A planet has no crew, so weapons that only kill are of no use against it, except against its fighters.
    const bool has_crew = !target.data.isPlanet();
    if (unit.num_beams != 0 && (has_crew || target.hasFighters() || getBeam(unit.beam_type).getDamagePower() != 0)) {
        return true;
    }
    if (unit.num_launchers != 0 && attacker.status.torps != 0
        && (has_crew || getTorpLauncher(unit.torpedo_type).getDamagePower() != 0)) {
        return true;
    }
    return unit.num_bays != 0 && attacker.hasFighters();
}

void setLaunchersToFire(VuskShip& unit, const VuskShip& target, int sharers)
{
    VuskShipStatus& status = unit.status;
    // The full number stands whenever the function returns early: with few launchers, no chance to
    // hit, or no usable estimate.
    status.launchers_to_fire = unit.data.num_launchers;
    if (unit.data.num_launchers <= FEW_LAUNCHERS || status.torp_hit_odds <= 0) {
        return;
    }
    const std::optional<long double> hits = countHitsToFinish(getTorpLauncher(unit.data.torpedo_type), target);
    if (!hits || !std::isfinite(*hits)) {
        return;
    }
    const long double torpedoes = *hits * TORPEDO_MARGIN / status.torp_hit_odds + 1;
    // Clamped before the cast, because converting a floating-point value that does not fit the
    // integer type is undefined.
    int64_t share = static_cast<int64_t>(std::clamp<long double>(torpedoes, INT32_MIN, INT32_MAX));
    if (sharers != 0) {
        // Rounds up, so that the shares together cover the need. For 4 hits at odds of 60, 4 * 120
        // / 60 + 1 = 9 torpedoes are wanted, and two sharers take (9 + 2 - 1) / 2 = 5 each. With 0
        // sharers the unit reckons with the whole number.
        share = (share + sharers - 1) / sharers;
    }
    status.launchers_to_fire = static_cast<int32_t>(std::min<int64_t>(share, unit.data.num_launchers));
}
