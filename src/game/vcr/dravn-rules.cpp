/*
 * Works out what stays fixed for one side of a battle from the host configuration and the unit in
 * the record. Each Tunable adds the modifier for the unit's experience to the owner's base option,
 * and the weapon functions then add a bonus that grows with the weapon's power or the number of
 * bays. The constructor reads the plain options first, then builds the weapons, and last adapts
 * the fighters' shot to the beams, so these steps depend on their order.
 */
#include "game/vcr/dravn-rules.h"

#include "game/ship-list.h"
#include "game/vcr/engine.h"

namespace {

constexpr int MAX_HIT = 10000;
constexpr int MAX_SCALING = 32767;
constexpr int MAX_BASE_RATE = 16384;
constexpr int MAX_WEAPON_BONUS = 4095;
constexpr int MAX_BAY_BONUS = 500;

// In hundredths of a percent: the least that rounds to 100 and to 150.
constexpr int DAMAGE_LIMIT = 9950;
constexpr int STRONG_HULL_DAMAGE_LIMIT = 14950;

/// An option of the owner, and the one that experience adds to it.
struct Tunable {
    // These are references, so the constant tables below pick up the current configuration each
    // time a side's rules are made.
    const ConfigPlayerOption& base;
    const ConfigLevelOption& modifier;

    int getClamped(const VcrObject& unit, int min, int max) const
    {
        // Both parts can be large, so they are added in 64 bits and clamped before the cast. A
        // base of 95 and a modifier of 10 with a maximum of 100 give 100.
        const int64_t sum = int64_t{base(unit.owner)} + getExperienceModifier(modifier, unit.experience_level);
        return static_cast<int>(std::clamp<int64_t>(sum, min, max));
    }

    /// The host applies the limits only to an experienced unit.
    int get(const VcrObject& unit, int min, int max) const
    {
        // A unit without experience can therefore have values outside the range, such as a fighter
        // speed of 0, and code that uses the rules has to cope with them.
        return unit.experience_level == 0 ? base(unit.owner) : getClamped(unit, min, max);
    }
};

struct WeaponOptions {
    Tunable hit_odds;
    Tunable hit_bonus;
    Tunable recharge_rate;
    Tunable recharge_bonus;
};

constexpr WeaponOptions BEAM_OPTIONS = {
    {config.BeamHitOdds, config.EModBeamHitOdds},
    {config.BeamHitBonus, config.EModBeamHitBonus},
    {config.BeamRechargeRate, config.EModBeamRechargeRate},
    {config.BeamRechargeBonus, config.EModBeamRechargeBonus},
};

constexpr WeaponOptions LAUNCHER_OPTIONS = {
    {config.TorpHitOdds, config.EModTorpHitOdds},
    {config.TorpHitBonus, config.EModTorpHitBonus},
    {config.TubeRechargeRate, config.EModTubeRechargeRate},
    {config.TubeRechargeBonus, config.EModTubeRechargeBonus},
};

RandomRange makeRecharge(int rate)
{
    // RandomRange divides by the rate, so it must not be 0. A rate of 1 draws nothing but 0, so a
    // weapon whose rate is 0 or less never charges.
    return RandomRange(std::clamp(rate, 1, RandomRange::MAX_RATE));
}

DravnWeapon makeWeapon(const VcrObject& unit, const GWeapon& type, const WeaponOptions& options)
{
    const int kill = type.getKillPower();
    const int damage = type.getDamagePower();
    const auto getBonus = [&](const Tunable& option) {
        // With a kill power of 10, a damage power of 40 and a bonus option of 20, this is 20 * 50
        // / 100 = 10, which turns base odds of 70 into 80.
        return option.getClamped(unit, -MAX_WEAPON_BONUS, MAX_WEAPON_BONUS) * (kill + damage) / 100;
    };
    const int odds = options.hit_odds.getClamped(unit, 0, 100) + getBonus(options.hit_bonus);
    const int rate = options.recharge_rate.getClamped(unit, 0, MAX_BASE_RATE) + getBonus(options.recharge_bonus);
    // A weapon that does no damage counts as a death ray. The odds have no upper limit here; from
    // 100 on, each shot hits.
    return {{kill, damage, damage == 0}, std::max(odds, 0), makeRecharge(rate)};
}

RandomRange makeBayRecharge(const VcrObject& unit)
{
    const Tunable rate{config.BayRechargeRate, config.EModBayRechargeRate};
    const Tunable bonus{config.BayRechargeBonus, config.EModBayRechargeBonus};
    // The bonus counts once for each bay: a rate of 40 and a bonus of 5 give 55 with three bays.
    return makeRecharge(rate.getClamped(unit, 0, MAX_BASE_RATE)
                        + unit.bays * bonus.getClamped(unit, -MAX_BAY_BONUS, MAX_BAY_BONUS));
}

void readOptions(DravnRules& rules, const VcrObject& unit)
{
    const auto get = [&](const Tunable& option, int min, int max) { return option.get(unit, min, max); };
    rules.shield_damage_scaling = get({config.ShieldDamageScaling, config.EModShieldDamageScaling}, 0, MAX_SCALING);
    rules.shield_kill_scaling = get({config.ShieldKillScaling, config.EModShieldKillScaling}, 0, MAX_SCALING);
    rules.hull_damage_scaling = get({config.HullDamageScaling, config.EModHullDamageScaling}, 0, MAX_SCALING);
    rules.crew_kill_scaling = get({config.CrewKillScaling, config.EModCrewKillScaling}, 0, MAX_SCALING);
    rules.strikes_per_fighter = get({config.StrikesPerFighter, config.EModStrikesPerFighter}, 1, 100);
    rules.fighter_movement_speed = get({config.FighterMovementSpeed, config.EModFighterMovementSpeed}, 1, 10000);
    rules.fighter_shot.damage = get({config.FighterBeamExplosive, config.EModFighterBeamExplosive}, 1, 1000);
    rules.fighter_shot.kill = get({config.FighterBeamKill, config.EModFighterBeamKill}, 1, 1000);
    rules.beam_hit_fighter_charge = get({config.BeamHitFighterCharge, config.EModBeamHitFighterCharge}, 0, 1000);
    // This one is clamped even without experience, because it bounds the loops over the track
    // arrays.
    rules.max_fighters_launched =
        Tunable{config.MaxFightersLaunched, config.EModMaxFightersLaunched}.getClamped(unit, 0, VCR_MAX_TRACKS);

    // Experience does not touch the options from here on, and they are taken without limits.
    rules.bay_launch_interval = config.BayLaunchInterval(unit.owner);
    rules.fighter_firing_range = config.FighterFiringRange(unit.owner);
    rules.beam_hit_fighter_range = config.BeamHitFighterRange(unit.owner);
    rules.beam_firing_range = config.BeamFiringRange(unit.owner);
    rules.beam_hit_ship_charge = config.BeamHitShipCharge(unit.owner);
    rules.torp_firing_range = config.TorpFiringRange(unit.owner);
    rules.ship_movement_speed = config.ShipMovementSpeed(unit.owner);
}

} // namespace

DravnRules::DravnRules(const VcrRecord& record, int side, uint16_t capabilities)
{
    const VcrObject& unit = record.object[side];
    if (unit.experience_level != 0) {
        ASSERT(unit.experience_level <= config.NumExperienceLevels());
        ASSERT(unit.experience_level <= MAX_EXPERIENCE_LEVEL);
        ASSERT(capabilities & vcrcap_Experience);
    }
    readOptions(*this, unit);

    const int race = getRace(unit);
    // In alternative combat a heavier unit gets finer units, so that small hits are not rounded
    // away. A mass of 99 gives a scale of 100 and an ordinary damage limit of 995000 instead of
    // 9950.
    scale = config.AllowAlternativeCombat() != 0 ? record.mass[side] + 1 : 1;
    max_hit = scale * MAX_HIT;
    damage_limit = scale * (race == RACE_WITH_STRONG_HULLS ? STRONG_HULL_DAMAGE_LIMIT : DAMAGE_LIMIT);
    beam_kill_factor = race == RACE_WITH_DEADLY_BEAMS ? DEADLY_BEAM_FACTOR : 1;

    if (unit.beam_count > 0) {
        beams = makeWeapon(unit, getBeam(unit.beam_type), BEAM_OPTIONS);
    }
    if (unit.torpedo_type != 0) {
        launchers = makeWeapon(unit, getTorpLauncher(unit.torpedo_type), LAUNCHER_OPTIONS);
    }
    if (unit.bays > 0) {
        bay_recharge = makeBayRecharge(unit);
    }
    // A unit without beams keeps the default shot, which is no death ray, so its fighters stay as
    // they are. The fighters' kill power is kept in either case.
    if ((capabilities & vcrcap_DeathRayBeams) && beams.shot.is_death_ray) {
        fighter_shot.damage = 0;
        fighter_shot.is_death_ray = true;
    }
}
