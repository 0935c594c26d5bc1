#pragma once

#include <array>
#include <cstdint>

// The records of a ship. Texts are in the game's charset. A new record is all unknown, which for most numbers is -1.

inline constexpr int SHIP_NAME_LENGTH = 20;
inline constexpr int NUM_SHIP_TRACK_ENTRIES = 10;

/// The mission of a ship that tows its `tow_target`.
inline constexpr int MISSION_TOW = 7;

/// Cargo on its way off a ship.
struct GShipTransporter {
    int16_t neutronium = 0;
    int16_t tritanium = 0;
    int16_t duranium = 0;
    int16_t molybdenum = 0;
    int16_t colonists = 0;
    int16_t supplies = 0;
    int16_t receiver_id = 0;

    bool operator==(const GShipTransporter&) const = default;
};

/// What a player's turn data says of an own ship.
struct GShipData {
    int16_t id = -1;
    int16_t owner = 0;
    char friendly_code[3] = {'\xFF', '\xFF', '\xFF'};
    int16_t warp = -1;
    int16_t waypoint_dx = 0; ///< Relative to the position.
    int16_t waypoint_dy = 0;
    int16_t x = -1;
    int16_t y = -1;
    int16_t engine_type = -1;
    int16_t hull_type = -1;
    int16_t beam_type = -1;
    int16_t num_beams = -1;
    int16_t num_bays = -1;
    int16_t torpedo_type = -1;
    int16_t ammo = -1; ///< Fighters or torpedoes.
    int16_t num_launchers = -1;
    int16_t mission = -1;
    int16_t primary_enemy = -1;
    int16_t tow_target = -1;
    int16_t damage = -1; ///< In percent.
    int16_t crew = -1;
    int16_t colonists = -1; ///< In clans.
    char name[SHIP_NAME_LENGTH] = {};
    int16_t neutronium = -1;
    int16_t tritanium = -1;
    int16_t duranium = -1;
    int16_t molybdenum = -1;
    int16_t supplies = -1;
    std::array<GShipTransporter, 2> transporters{};
    int16_t intercept_target = -1;
    int16_t money = -1;
};

/// What the scanners show of a foreign ship.
struct GShipTarget {
    int16_t id = -1;
    int16_t owner = 0;
    int16_t warp = -1;
    int16_t x = -1;
    int16_t y = -1;
    int16_t hull_type = -1;
    int16_t heading = -1; ///< In degrees.
    char name[SHIP_NAME_LENGTH] = {};
};

/// Where a ship was in one turn.
struct GShipTrackEntry {
    int16_t x = -1;
    int16_t y = -1;
    int8_t speed = -1;
    int16_t heading = -1;
    int16_t mass = -1;

    bool operator==(const GShipTrackEntry&) const = default;
};

/// What is remembered of a ship from earlier turns.
struct GShipHistoryRecord {
    GShipData data;
    std::array<int16_t, 2> data_turns = {-1, -1};
};

/// A ship's record with its track, whose entry k is that of turn `track_turn - k`.
struct GShipInfo : GShipHistoryRecord {
    int16_t track_turn = 0;
    std::array<GShipTrackEntry, NUM_SHIP_TRACK_ENTRIES> track{};
};

/// Hull, weapons and cargo in kilotons. A hull or weapon that the ship list lacks weighs nothing.
int computeShipMass(const GShipData& data);

/// Whether the name is the "Ship 12" that the game gives a ship without one.
bool isDefaultShipName(const char (&name)[SHIP_NAME_LENGTH], int id);
