#pragma once

#include "game/vcr/dravn-random.h"
#include "game/vcr/record.h"

/// The strength of one shot.
struct DravnShot {
    int kill = 0;
    int damage = 0;
    bool is_death_ray = false; ///< It counts only under vcrcap_DeathRay.
};

/// A side's beams, or its launchers.
struct DravnWeapon {
    DravnShot shot;   ///< As the ship list has it.
    int hit_odds = 0; ///< In percent.
    RandomRange recharge;
};

/// What stays the same for one side throughout a Dravn battle: its owner's options, adjusted by the unit's experience.
struct DravnRules {
    constexpr DravnRules() = default;

    /// For a record that has passed checkRecord.
    DravnRules(const VcrRecord& record, int side, uint16_t capabilities);

    DravnWeapon beams;
    DravnWeapon launchers;
    DravnShot fighter_shot;
    RandomRange bay_recharge;
    int beam_kill_factor = 1;

    /// Shields count in 1/scale percent; damage and crew are another hundred times finer.
    int64_t scale = 1;
    int64_t max_hit = 0;
    int64_t damage_limit = 0;

    int shield_damage_scaling = 0;
    int shield_kill_scaling = 0;
    int hull_damage_scaling = 0;
    int crew_kill_scaling = 0;

    int max_fighters_launched = 0; ///< At most VCR_MAX_TRACKS.
    int strikes_per_fighter = 0;
    int bay_launch_interval = 0;
    int fighter_movement_speed = 0;
    int fighter_firing_range = 0;

    int beam_hit_fighter_range = 0;
    int beam_hit_fighter_charge = 0;
    int beam_firing_range = 0;
    int beam_hit_ship_charge = 0;
    int torp_firing_range = 0;
    int ship_movement_speed = 0;
};
