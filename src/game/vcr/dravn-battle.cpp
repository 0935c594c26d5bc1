#include "game/vcr/dravn-battle.h"

#include "game/vcr/engine.h"

namespace {

constexpr int START_POSITION = 29000;
constexpr int EVEN_ODDS = 50;

/// The last ticks before a weapon comes into range are always played.
constexpr int APPROACH_MARGIN = 2;

/// More than any crew at any scale; it keeps absurd options from overflowing.
constexpr int64_t MAX_CREW_HIT = int64_t{1} << 40;

int64_t divideAndRound(int64_t value, int64_t divisor)
{
    return (value + divisor / 2) / divisor;
}

bool isAlternativeCombat()
{
    return config.AllowAlternativeCombat() != 0;
}

/// The odds may be any 32-bit numbers, so their products have 128 bits. The quotients fit into 64.
using KillOdds = __int128;

KillOdds getFighterKillOdds(int player)
{
    return config.FighterKillOdds(player);
}

} // namespace

int DravnBattle::Side::getShield() const
{
    return static_cast<int>(divideAndRound(r.shield_value, rules.scale));
}

int DravnBattle::Side::getDamage() const
{
    return static_cast<int>(divideAndRound(r.damage_value, rules.scale * 100));
}

int DravnBattle::Side::getCrew() const
{
    return static_cast<int>(divideAndRound(r.crew_value, rules.scale * 100));
}

void DravnBattle::start(DravnVersion version, uint16_t new_capabilities)
{
    capabilities = new_capabilities;
    random = DravnRandom(static_cast<uint16_t>(record.seed));
    startSide(0);
    startSide(1);
    setDogfightOdds(version);
}

void DravnBattle::startSide(int side)
{
    auto& [rules, own] = status[side];
    rules = DravnRules(record, side, capabilities);
    own = Running();
    own.position = -getHeading(side) * START_POSITION;
    own.shield_value = rules.scale * record.shield[side];
    own.damage_value = rules.scale * record.object[side].damage * 100;
    own.crew_value = rules.scale * record.object[side].crew * 100;
    if (record.shield[side] == FULL_SHIELD) {
        std::fill_n(own.beam_charge, VCR_MAX_BEAMS, FULL_CHARGE);
        std::fill_n(own.launcher_charge, VCR_MAX_LAUNCHERS, FULL_CHARGE);
    }
}

void DravnBattle::setDogfightOdds(DravnVersion version)
{
    if (version == dv_Dravn2) {
        kill_odds = config.FighterKillOdds(1);
        kill_share = EVEN_ODDS;
        return;
    }
    const KillOdds left = getFighterKillOdds(record.object[0].owner);
    const KillOdds right = getFighterKillOdds(record.object[1].owner);
    const KillOdds odds = ((100 - left) * right + (100 - right) * left) / 100;
    kill_odds = static_cast<int64_t>(odds);
    kill_share = odds != 0 ? static_cast<int64_t>((100 - right) * left / odds) : EVEN_ODDS;
}

bool DravnBattle::canFight(int side) const
{
    const auto& [rules, own] = status[side];
    const VcrObject& unit = record.object[side];

    // A planet has no crew that death rays could kill.
    const bool needs_damage = (capabilities & vcrcap_DeathRay) && record.isPlanet(getOtherSide(side));
    const auto isUseful = [&](const DravnWeapon& weapon) { return !needs_damage || !weapon.shot.is_death_ray; };
    return (unit.beam_count > 0 && isUseful(rules.beams)) || (record.fighters[side] > 0 && unit.bays > 0)
           || own.launched_fighters > 0 || (record.torpedoes[side] > 0 && isUseful(rules.launchers));
}

int DravnBattle::skipApproach()
{
    const int64_t left_speed = status[0].rules.ship_movement_speed;
    const int64_t right_speed = record.isPlanetBattle() ? 0 : status[1].rules.ship_movement_speed;
    if (!isQuietApproach(record) || left_speed + right_speed <= 0) {
        return 0;
    }
    const int64_t ticks_to_reach = (getDistance() - getReach()) / (left_speed + right_speed);
    const int ticks = static_cast<int>(std::clamp<int64_t>(ticks_to_reach - APPROACH_MARGIN, 0, MAX_TIME));
    status[0].r.position += ticks * left_speed;
    status[1].r.position -= ticks * right_speed;

    // Every beam that could fire at a fighter draws in each tick, although there is none.
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        if (status[side].rules.beam_hit_fighter_charge <= FULL_CHARGE) {
            for (int draws = ticks * record.object[side].beam_count; draws > 0; --draws) {
                random.drawPercent();
            }
        }
    }
    return ticks;
}

/// The greatest distance at which a unit fires or stops.
int64_t DravnBattle::getReach() const
{
    int reach = config.StandoffDistance();
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        reach = std::max(reach, status[side].rules.beam_firing_range);
        if (record.launchers[side] > 0) {
            reach = std::max(reach, status[side].rules.torp_firing_range);
        }
    }
    return reach;
}

int DravnBattle::finish()
{
    const int left_flags = finishSide(0);
    const int flags = left_flags | finishSide(1);
    return flags != 0 ? flags : vcrres_Stalemate;
}

int DravnBattle::finishSide(int side)
{
    VcrObject& unit = record.object[side];
    record.shield[side] = static_cast<int16_t>(status[side].getShield());
    unit.damage = static_cast<int16_t>(std::min(status[side].getDamage(), FULL_DAMAGE));
    unit.crew = static_cast<int16_t>(status[side].getCrew());

    // Strong hulls fight on for longer, but it does not save them.
    if (unit.damage == FULL_DAMAGE) {
        status[side].r.launched_fighters = 0;
        return getDestroyedFlag(side);
    }

    for (int track = 0; track < VCR_MAX_TRACKS; ++track) {
        if (status[side].r.fighter_status[track] != fs_Idle) {
            landFighter(side, track);
        }
    }
    ASSERT(status[side].r.launched_fighters == 0);
    return unit.crew <= 0 && !record.isPlanet(side) ? getCapturedFlag(side) : 0;
}

/// True when the hit puts that side out of the fight.
bool DravnBattle::hit(int side, DravnShot shot)
{
    shot.kill = std::max(shot.kill, 1);
    shot.damage = std::max(shot.damage, 1);
    shot.is_death_ray = shot.is_death_ray && (capabilities & vcrcap_DeathRay);
    if (shot.is_death_ray) {
        return hitCrew(side, shot, 100);
    }

    auto& [rules, own] = status[side];
    const int64_t strength = scaleHit(side, int64_t{shot.damage} * rules.shield_damage_scaling
                                                + int64_t{shot.kill} * rules.shield_kill_scaling);
    const int percent = hitShield(side, strength);
    if (percent <= 0) {
        return false;
    }

    // The ordinary rules derive the hull's damage from the shield's, so they divide by the mass twice.
    const int64_t hull_power = isAlternativeCombat() ? shot.damage : strength;
    own.damage_value += scaleHit(side, hull_power * rules.hull_damage_scaling) * percent;
    return own.damage_value >= rules.damage_limit || hitCrew(side, shot, percent);
}

/// What a power does to a shield or hull. Under the alternative rules the mass is in the scale already.
int64_t DravnBattle::scaleHit(int side, int64_t power) const
{
    const int64_t max_hit = status[side].rules.max_hit;
    const int64_t effect = isAlternativeCombat() ? power : divideAndRound(power, record.mass[side] + 1) + 1;
    return std::clamp(effect, -max_hit, max_hit);
}

/// Gives the percentage of the hit that gets through.
int DravnBattle::hitShield(int side, int64_t strength)
{
    int64_t& shield = status[side].r.shield_value;
    if (shield <= 0) {
        return 100;
    }
    if (shield >= strength) {
        shield -= strength;
        return 0;
    }
    const int64_t excess = strength - shield;
    shield = 0;
    return static_cast<int>(excess * 100 / strength);
}

bool DravnBattle::hitCrew(int side, const DravnShot& shot, int percent)
{
    if (record.isPlanet(side)) {
        return false;
    }
    auto& [rules, own] = status[side];
    int64_t killed = int64_t{shot.kill} * rules.crew_kill_scaling;
    if (!isAlternativeCombat()) {
        killed = divideAndRound(killed, record.mass[side] + 1);
    }
    if (killed == 0 && shot.is_death_ray) {
        killed = 1;
    }
    own.crew_value -= std::clamp(killed, -rules.max_hit, MAX_CREW_HIT) * percent;

    // Less than half a person is nobody.
    if (own.crew_value < 50 * rules.scale) {
        own.crew_value = 0;
        return true;
    }
    return false;
}
