#pragma once

#include "vusk/geometry.h"
#include "vusk/record.h"

#include <array>
#include <cstdint>

class VuskBattle;
struct VuskFleet;
struct VuskShip;

/// A weapon with this charge is full. The last recharge may carry it beyond.
inline constexpr int32_t VUSK_FULL_CHARGE = 1000;

/// A ship with less crew than this has none, and is lost.
inline constexpr double VUSK_MIN_CREW = 0.5;

/// What changes about a unit during a battle.
struct VuskShipState {
    double shield = 0; ///< In percent.
    double damage = 0; ///< In percent.
    double crew = 0;
    bool alive = true;
    VuskShip* last_hit_by = nullptr;
    std::array<int32_t, VUSK_MAX_BEAMS> beam_charge{};
    std::array<int32_t, VUSK_MAX_LAUNCHERS> launcher_charge{};
    std::array<int32_t, VUSK_MAX_BAYS> bay_charge{};
    int32_t launchers_to_fire = 0; ///< How many it uses against its fleet's present target.
    int32_t cdn = 0;               ///< Ticks until the next fighter may leave.
    int32_t ftrs_out = 0;          ///< Fighters in flight.
    int32_t z_offset = 0;          ///< Its height within its fleet.
    int32_t ftrs_in = 0;           ///< Fighters in the bays.
    int32_t torps_pending = 0;     ///< Salvaged torpedoes, of which one arrives in each tick.
    int32_t torps = 0;             ///< Torpedoes aboard.
    int32_t index = 0;             ///< Its place in VuskBattle::ships, once the battle was started.
    int32_t min_ftrs_in = 0;
    int32_t torp_hits = 0;
};

/// What the host configuration gives a unit of this owner, experience and equipment.
struct VuskShipRules {
    int32_t standoff_distance = 0;
    int32_t bay_recharge_rate = 0;
    int32_t beam_recharge_rate = 0;
    int32_t beam_hit_odds = 0;
    int32_t tube_recharge_rate = 0;
    int32_t torp_hit_odds = 0;
    int32_t shield_kill_scaling = 0;
    int32_t shield_damage_scaling = 0;
    int32_t crew_kill_scaling = 0;
    int32_t hull_damage_scaling = 0;
    int32_t strikes_per_fighter = 0;
    int32_t fighter_movement_speed = 0;
    int32_t fighter_beam_kill = 0;
    int32_t fighter_beam_explosive = 0;
    int32_t bay_launch_interval = 0;
    int32_t torp_firing_range = 0;
    int32_t beam_hit_fighter_charge = 0;
    int32_t beam_hit_ship_charge = 0;
    int32_t beam_firing_range = 0;
    int32_t fighter_kill_odds = 0;
    int32_t fighter_firing_range = 0;
};

struct VuskShipStatus : VuskShipState, VuskShipRules {};

/// A unit of a fleet battle: a ship or a planet.
struct VuskShip {
    /// The record must be playable, and the game's ship list loaded.
    VuskShip(const VuskShipRecord& record, VuskFleet& fleet, VuskBattle& battle);

    /// Sets the whole status from the record and the host configuration.
    void init(int index);

    /// One tick of recharging, with the battle's random numbers.
    void recharge();

    /// Its fleet's position, at its own height.
    VuskPoint getPosition() const;

    bool hasFighters() const { return status.ftrs_in != 0 || status.ftrs_out != 0; }

    VuskShipRecord data;
    VuskShipStatus status;
    VuskFleet* fleet;
    VuskBattle* battle;
};
