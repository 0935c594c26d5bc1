#pragma once

#include "game/limits.h"
#include "util/struct-layout.h"

#include <cstdint>

// The units as a set-up file holds them. The records grew by appending, so one of an older version is the beginning of
// the newest; what it lacks keeps the values given here.

/// The first version that holds all ten stocks of a starbase's torpedoes.
inline constexpr int SIM_VERSION_TORPEDO_STOCKS = 2;
/// The first with masses and flags.
inline constexpr int SIM_VERSION_FLAGS = 3;
/// The first with intercepts and stored values, and the newest.
inline constexpr int SIM_VERSION_INTERCEPTS = 4;

/// The end of both kinds of record.
struct GSimRecordTail {
    int16_t shield = 0;
    char friendly_code[3] = {};
    int16_t aggressiveness = -1;
    int16_t mass = 100;
    int16_t flags = 0;
    int32_t stored_value1 = 0;
    int16_t stored_value2 = 0;
    int16_t intercept_id = 0;
};

struct GSimShipRecord {
    char name[20] = {};
    int16_t damage = 0;
    int16_t crew = 0;
    int16_t id = 0;
    int8_t owner = 0;
    uint8_t unused[3] = {};
    int16_t beam_type = 0;
    uint8_t num_beams = 0;
    uint8_t experience_level = 0;
    int16_t num_bays = 0;
    int16_t torpedo_type = 0;
    int16_t ammo = 0;
    int16_t num_launchers = 0;
    int16_t engine_type = 0;
    int16_t hull_type = 0;
    GSimRecordTail tail;
};

struct GSimPlanetRecord {
    int16_t base_torpedoes[NUM_TORPS] = {};
    int32_t unused1 = 0;
    int16_t id = 0;
    int16_t owner = 0;
    int16_t unused2 = 0;
    int16_t base_beam_tech = 0;
    uint8_t unused3 = 0;
    uint8_t experience_level = 0;
    int16_t base_fighters = 0;
    int16_t unused4 = 0;
    int16_t old_torpedoes = 0; ///< The only stock of the oldest versions, of the type that the tech level gives.
    int16_t base_torpedo_tech = 0;
    int16_t base_defense = 0;
    int16_t defense = 0;
    GSimRecordTail tail;
};

template <>
struct RecordLayout<GSimRecordTail> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GSimRecordTail, shield),         STRUCT_FIELD(GSimRecordTail, friendly_code),
        STRUCT_FIELD(GSimRecordTail, aggressiveness), STRUCT_FIELD(GSimRecordTail, mass),
        STRUCT_FIELD(GSimRecordTail, flags),          STRUCT_FIELD(GSimRecordTail, stored_value1),
        STRUCT_FIELD(GSimRecordTail, stored_value2),  STRUCT_FIELD(GSimRecordTail, intercept_id),
    };
};

template <>
struct RecordLayout<GSimShipRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GSimShipRecord, name),
        STRUCT_FIELD(GSimShipRecord, damage),
        STRUCT_FIELD(GSimShipRecord, crew),
        STRUCT_FIELD(GSimShipRecord, id),
        STRUCT_FIELD(GSimShipRecord, owner),
        STRUCT_FIELD(GSimShipRecord, unused),
        STRUCT_FIELD(GSimShipRecord, beam_type),
        STRUCT_FIELD(GSimShipRecord, num_beams),
        STRUCT_FIELD(GSimShipRecord, experience_level),
        STRUCT_FIELD(GSimShipRecord, num_bays),
        STRUCT_FIELD(GSimShipRecord, torpedo_type),
        STRUCT_FIELD(GSimShipRecord, ammo),
        STRUCT_FIELD(GSimShipRecord, num_launchers),
        STRUCT_FIELD(GSimShipRecord, engine_type),
        STRUCT_FIELD(GSimShipRecord, hull_type),
        STRUCT_FIELD(GSimShipRecord, tail),
    };
};

template <>
struct RecordLayout<GSimPlanetRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GSimPlanetRecord, base_torpedoes),
        STRUCT_FIELD(GSimPlanetRecord, unused1),
        STRUCT_FIELD(GSimPlanetRecord, id),
        STRUCT_FIELD(GSimPlanetRecord, owner),
        STRUCT_FIELD(GSimPlanetRecord, unused2),
        STRUCT_FIELD(GSimPlanetRecord, base_beam_tech),
        STRUCT_FIELD(GSimPlanetRecord, unused3),
        STRUCT_FIELD(GSimPlanetRecord, experience_level),
        STRUCT_FIELD(GSimPlanetRecord, base_fighters),
        STRUCT_FIELD(GSimPlanetRecord, unused4),
        STRUCT_FIELD(GSimPlanetRecord, old_torpedoes),
        STRUCT_FIELD(GSimPlanetRecord, base_torpedo_tech),
        STRUCT_FIELD(GSimPlanetRecord, base_defense),
        STRUCT_FIELD(GSimPlanetRecord, defense),
        STRUCT_FIELD(GSimPlanetRecord, tail),
    };
};
