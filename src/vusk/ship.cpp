/*
 * Works out a unit's starting state and its combat rules from its record and the configuration,
 * and recharges its weapons. The rules are computed once, in init, and kept in the status, so a
 * later change of the configuration or the record has no effect on them until init runs again.
 * Recharging draws from the battle's shared random numbers, so the order and the number of draws
 * are part of the outcome.
 */
#include "vusk/ship.h"

#include "game/config.h"
#include "game/ship-list.h"
#include "tolvek/assert.h"
#include "vusk/battle.h"

#include <algorithm>

namespace {

constexpr int MAX_RECHARGE_RATE = 16384;
constexpr int MAX_BAY_BONUS = 500;
constexpr int MAX_WEAPON_BONUS = 4095;
constexpr int MAX_SCALING = 32767;
constexpr int MAX_STRIKES = 100;
constexpr int MAX_FIGHTER_SPEED = 10000;
constexpr int MAX_FIGHTER_POWER = 1000;

/// The option for the unit's owner, modified by its experience and held within limits.
int getUnitValue(const VuskShipRecord& unit, const ConfigPlayerOption& option, const ConfigLevelOption& modifier,
                 int min, int max)
{
    // Added in 64 bits, so that extreme settings cannot overflow before the clamp. Odds of 95 with
    // a modifier of 10 and limits of 0 and 100 give 100.
    const int64_t sum = int64_t{option(unit.player)} + getExperienceModifier(modifier, unit.experience_level);
    return static_cast<int>(std::clamp<int64_t>(sum, min, max));
}

/// What a weapon's power adds to a rate or to its odds.
int getWeaponBonus(const VuskShipRecord& unit, const GWeapon& weapon, const ConfigPlayerOption& option,
                   const ConfigLevelOption& modifier)
{
    // The setting is a percentage of both powers together: powers of 10 and 20 with a setting of
    // 50 add 15. A negative setting makes the bonus a deduction.
    const int power = weapon.getKillPower() + weapon.getDamagePower();
    return power * getUnitValue(unit, option, modifier, -MAX_WEAPON_BONUS, MAX_WEAPON_BONUS) / 100;
}

void setBeamRules(VuskShipRules& rules, const VuskShipRecord& unit)
{
    const GBeam& beam = getBeam(unit.beam_type);
    const int rate = getUnitValue(unit, config.BeamRechargeRate, config.EModBeamRechargeRate, 0, MAX_RECHARGE_RATE);
    const int odds = getUnitValue(unit, config.BeamHitOdds, config.EModBeamHitOdds, 0, 100);
    // The floor is applied after the bonus, which may be negative: a rate of 10 with a bonus of
    // -15 becomes 1. This keeps the bound of the draw in rechargeWeapons positive.
    rules.beam_recharge_rate =
        std::max(1, rate + getWeaponBonus(unit, beam, config.BeamRechargeBonus, config.EModBeamRechargeBonus));
    // Only the base odds are held to 100. With a bonus the result may exceed that: 90 and 15 give
    // 105.
    rules.beam_hit_odds = std::max(0, odds + getWeaponBonus(unit, beam, config.BeamHitBonus, config.EModBeamHitBonus));
}

void setLauncherRules(VuskShipRules& rules, const VuskShipRecord& unit)
{
    const GTorpLauncher& tube = getTorpLauncher(unit.torpedo_type);
    const int rate = getUnitValue(unit, config.TubeRechargeRate, config.EModTubeRechargeRate, 0, MAX_RECHARGE_RATE);
    const int odds = getUnitValue(unit, config.TorpHitOdds, config.EModTorpHitOdds, 0, 100);
    rules.tube_recharge_rate =
        std::max(1, rate + getWeaponBonus(unit, tube, config.TubeRechargeBonus, config.EModTubeRechargeBonus));
    rules.torp_hit_odds = std::max(0, odds + getWeaponBonus(unit, tube, config.TorpHitBonus, config.EModTorpHitBonus));
}

void setFighterRules(VuskShipRules& rules, const VuskShipRecord& unit)
{
    const int rate = getUnitValue(unit, config.BayRechargeRate, config.EModBayRechargeRate, 0, MAX_RECHARGE_RATE);
    const int bonus =
        getUnitValue(unit, config.BayRechargeBonus, config.EModBayRechargeBonus, -MAX_BAY_BONUS, MAX_BAY_BONUS);
    // Here the bonus counts per bay, not by weapon power: a rate of 40 and a bonus of 2 give 50
    // with 5 bays.
    rules.bay_recharge_rate = std::max(1, rate + unit.num_bays * bonus);
    rules.bay_launch_interval = config.BayLaunchInterval(unit.player);
    rules.strikes_per_fighter =
        getUnitValue(unit, config.StrikesPerFighter, config.EModStrikesPerFighter, 1, MAX_STRIKES);
    rules.fighter_movement_speed =
        getUnitValue(unit, config.FighterMovementSpeed, config.EModFighterMovementSpeed, 1, MAX_FIGHTER_SPEED);
    rules.fighter_beam_kill =
        getUnitValue(unit, config.FighterBeamKill, config.EModFighterBeamKill, 1, MAX_FIGHTER_POWER);
    rules.fighter_beam_explosive =
        getUnitValue(unit, config.FighterBeamExplosive, config.EModFighterBeamExplosive, 1, MAX_FIGHTER_POWER);
    // Taken as configured, without experience or limits, so code that multiplies the odds has to
    // bound them itself.
    rules.fighter_kill_odds = config.FighterKillOdds(unit.player);
    rules.fighter_firing_range = config.FighterFiringRange(unit.player);
}

void setScalings(VuskShipRules& rules, const VuskShipRecord& unit)
{
    const auto scaling = [&unit](const ConfigPlayerOption& option, const ConfigLevelOption& modifier) {
        return getUnitValue(unit, option, modifier, 0, MAX_SCALING);
    };
    rules.shield_kill_scaling = scaling(config.ShieldKillScaling, config.EModShieldKillScaling);
    rules.shield_damage_scaling = scaling(config.ShieldDamageScaling, config.EModShieldDamageScaling);
    rules.crew_kill_scaling = scaling(config.CrewKillScaling, config.EModCrewKillScaling);
    rules.hull_damage_scaling = scaling(config.HullDamageScaling, config.EModHullDamageScaling);
}

VuskShipRules getRules(const VuskShipRecord& unit)
{
    VuskShipRules rules;
    rules.standoff_distance = config.StandoffDistance();
    rules.torp_firing_range = config.TorpFiringRange(unit.player);
    rules.beam_firing_range = config.BeamFiringRange(unit.player);
    rules.beam_hit_ship_charge = config.BeamHitShipCharge(unit.player);
    rules.beam_hit_fighter_charge =
        getUnitValue(unit, config.BeamHitFighterCharge, config.EModBeamHitFighterCharge, 0, VUSK_FULL_CHARGE);
    // The weapon type is only valid when there are such weapons, so it must not be looked up for a
    // count of 0. The rules for the missing weapon then keep their defaults.
    if (unit.num_beams != 0) {
        setBeamRules(rules, unit);
    }
    if (unit.num_launchers != 0) {
        setLauncherRules(rules, unit);
    }
    setFighterRules(rules, unit);
    setScalings(rules, unit);
    return rules;
}

VuskShipState getStartingState(const VuskShipRecord& unit, int index)
{
    VuskShipState state;
    state.shield = unit.shield;
    state.damage = unit.damage;
    state.crew = unit.crew;
    state.launchers_to_fire = unit.num_launchers;
    state.ftrs_in = unit.num_fighters;
    state.min_ftrs_in = unit.num_fighters;
    state.torps = unit.num_torpedoes;
    state.index = index;

    // Only a unit with untouched shields comes ready to fire.
    const int32_t charge = unit.shield == 100 ? VUSK_FULL_CHARGE : 0;
    // Fills every slot, even those beyond the unit's weapon counts; recharging only touches the
    // slots in use.
    state.beam_charge.fill(charge);
    state.launcher_charge.fill(charge);
    state.bay_charge.fill(charge);
    return state;
}

// The count must not exceed the size of the span. A full weapon draws nothing, so how many random
// numbers a call uses depends on the charges. The last draw may carry a charge past
// VUSK_FULL_CHARGE.
void rechargeWeapons(VuskBattle& battle, std::span<int32_t> charges, int count, int32_t rate)
{
    for (int32_t& charge : charges.first(count)) {
        if (charge < VUSK_FULL_CHARGE) {
            charge += battle.random(rate);
        }
    }
}

} // namespace

// Copies the record but only points to the fleet and the battle, so both must outlive the unit.
// The index stays 0 until init is called with another.
VuskShip::VuskShip(const VuskShipRecord& record, VuskFleet& fleet, VuskBattle& battle)
    : data(record), fleet(&fleet), battle(&battle)
{
    init(0);
}

void VuskShip::init(int index)
{
    // Must precede the rules, which look up weapons by type, and the recharging, which trusts the
    // weapon counts.
    ASSERT(data.isPlayable());
    // Replaces the whole status, so nothing from earlier fighting remains; `data` is left as it
    // is.
    status = {getStartingState(data, index), getRules(data)};
}

void VuskShip::recharge()
{
    if (!status.alive) {
        return;
    }
    if (status.cdn > 0) {
        --status.cdn;
    }
    // One pending torpedo becomes available per call. This comes before the launchers are looked
    // at, so a unit with none left and one pending charges its launchers in the same call.
    if (status.torps_pending > 0) {
        --status.torps_pending;
        ++status.torps;
    }
    // Bays, beams and launchers draw from the same random sequence, so swapping these calls would
    // change the course of the battle.
    rechargeWeapons(*battle, status.bay_charge, data.num_bays, status.bay_recharge_rate);
    rechargeWeapons(*battle, status.beam_charge, data.num_beams, status.beam_recharge_rate);
    // Without torpedoes the launchers neither gain charge nor use random numbers.
    if (status.torps != 0) {
        rechargeWeapons(*battle, status.launcher_charge, data.num_launchers, status.tube_recharge_rate);
    }
}

VuskPoint VuskShip::getPosition() const
{
    // The units of a fleet share its x and y and differ only in height, so they are all at the
    // same distance from any point.
    return {fleet->pos.x, fleet->pos.y, fleet->pos.z + status.z_offset};
}
