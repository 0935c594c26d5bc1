#pragma once

#include "game/limits.h"

#include <array>
#include <cstdint>

// The records of a planet and its starbase. Texts are in the game's charset. A new planet record is all unknown.

enum GBuildingType : int { bt_Mines, bt_Factories, bt_Defense, bt_BaseDefense };

inline constexpr int NUM_BUILDING_TYPES = 4;

/// Arrays of minerals are indexed `el_Neutronium` to `el_Molybdenum`.
inline constexpr int NUM_MINERALS = 4;

inline constexpr int NUM_TECH_AREAS = 4;

inline constexpr uint16_t UNKNOWN_BUILDINGS = 0xFFFF;

/// A record holds the temperature as this minus the degrees.
inline constexpr int MAX_TEMPERATURE = 100;

/// The native races that have rules of their own.
enum GNativeRace : int {
    nr_Bovinoid = 2,
    nr_Reptilian = 3,
    nr_Avian = 4,
    nr_Amorphous = 5,
    nr_Insectoid = 6,
};

/// What a player's turn data says of a planet.
struct GPlanetTurnRecord {
    int16_t owner = -1; ///< 0 for none.
    int16_t id = -1;
    char friendly_code[3] = {'\xFF', '\xFF', '\xFF'};
    uint16_t num_mines = UNKNOWN_BUILDINGS;
    uint16_t num_factories = UNKNOWN_BUILDINGS;
    uint16_t num_defense = UNKNOWN_BUILDINGS;
    std::array<int32_t, NUM_MINERALS> mined_ore = {-1, -1, -1, -1};
    int32_t colonists = -1; ///< In clans.
    int32_t supplies = -1;
    int32_t money = -1;
    std::array<int32_t, NUM_MINERALS> ground_ore = {-1, -1, -1, -1};
    std::array<int16_t, NUM_MINERALS> ore_density = {-1, -1, -1, -1}; ///< In percent.
    int16_t colonist_tax = -1;
    int16_t native_tax = -1;
    int16_t colonist_happiness = INT16_MIN;
    int16_t native_happiness = INT16_MIN;
    int16_t native_government = -1;
    int32_t natives = -1;     ///< In clans.
    int16_t native_race = -1; ///< 0 for none.
    int16_t temperature_code = -1;
    int16_t base_flag = -1; ///< On an own planet, a starbase is to be built; on any other, there is one.
};

/// What is remembered of a planet from earlier turns, with the turn of the newest information in each group of values.
/// Where a planet exchanges one, factories from 30000 up stand for an industry level, and `base_flag` is 1 for a
/// starbase.
struct GPlanetHistoryRecord : GPlanetTurnRecord {
    int16_t mineral_turn = 0;
    int16_t colonist_turn = 0;
    int16_t native_turn = 0;
    int16_t cash_turn = 0;
    bool has_natives = false; ///< A report said so, even if it named neither race nor number.
};

/// All that is known of a planet's surface.
struct GPlanetData : GPlanetHistoryRecord {
    int16_t industry_level = -1; ///< 0..4, as reported.
};

/// Two settings for each GBuildingType. They are kept for the user; nothing here acts on them.
struct GBuildSettings {
    std::array<uint16_t, NUM_BUILDING_TYPES> build_goals = {1000, 1000, 1000, 20};
    std::array<uint8_t, NUM_BUILDING_TYPES> build_speeds = {5, 10, 3, 2};

    bool operator==(const GBuildSettings&) const = default;
};

/// The ship that a starbase is to build.
struct GBuildOrder {
    int16_t hull = 0; ///< A hull id, but within GBaseData the owner's truehull slot. 0 for no order.
    int16_t engine_type = 0;
    int16_t beam_type = 0;
    int16_t num_beams = 0;
    int16_t torpedo_type = 0;
    int16_t num_launchers = 0;
    int16_t extra = 0; ///< Carried along, not interpreted.

    bool operator==(const GBuildOrder&) const = default;
};

/// What a player's turn data says of a starbase. The stores are indexed by type or truehull slot, less one.
struct GBaseData {
    int16_t id = 0;
    int16_t owner = 0;
    int16_t defense = 0;
    int16_t damage = 0;
    std::array<int16_t, NUM_TECH_AREAS> tech_levels{};
    std::array<int16_t, NUM_ENGINES> engine_storage{};
    std::array<int16_t, NUM_HULLS_PER_PLAYER> hull_storage{};
    std::array<int16_t, NUM_BEAMS> beam_storage{};
    std::array<int16_t, NUM_TORPS> launcher_storage{};
    std::array<int16_t, NUM_TORPS> torpedo_storage{};
    int16_t fighters = 0;
    int16_t shipyard_id = 0; ///< The ship that the shipyard works on.
    int16_t shipyard_action = 0;
    int16_t mission = 0;
    GBuildOrder build_order;
};
