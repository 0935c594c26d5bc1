#pragma once

#include "util/struct-layout.h"

#include <cstdint>

// A fleet-combat recording is a VuskFileHeader and one record for each battle. A record is a VuskRecordHeader and,
// at the offsets that it names, the fleets, the units and the attack list.

inline constexpr int VUSK_MAX_BEAMS = 20;
inline constexpr int VUSK_MAX_LAUNCHERS = 20;
inline constexpr int VUSK_MAX_BAYS = 50;

struct VuskFileHeader {
    char signature[8] = {};
    int16_t version = 0;
    int16_t reserved1 = 0;
    int16_t reserved2 = 0;
    int16_t num_battles = 0; ///< Anything below 1 means none.
    char reserved_text[18] = {};
    int32_t reserved3 = 0;

    /// Whether these are the first bytes of a fleet-combat recording.
    bool hasSignature() const;
};

/// The header of a new recording; what VuskBattle::save gives for each battle follows it.
VuskFileHeader makeVuskFileHeader(int16_t num_battles);

struct VuskRecordHeader {
    int32_t size = 0; ///< Of the whole record, in bytes.
    int16_t x = 0;    ///< Where on the map the battle took place.
    int16_t y = 0;
    int32_t seed = 0;
    int32_t time = 0; ///< The battle's length in ticks, as the host found it.
    int32_t reserved = 0;
    int32_t num_fleets = 0;
    int32_t fleet_size = 0;
    int32_t fleet_offset = 0;
    int32_t num_ships = 0;
    int32_t ship_size = 0;
    int32_t ship_offset = 0;
    int32_t num_attacks = 0;
    int32_t attack_size = 0;
    int32_t attack_offset = 0;
};

/// A fleet at the start of its battle.
struct VuskFleetRecord {
    int16_t player = 0;
    int16_t first_ship = 0; ///< Its units are consecutive.
    int16_t num_ships = 0;
    int16_t speed = 0;        ///< Map units per tick.
    int32_t first_attack = 0; ///< Its range of the attack list, counted in entries.
    int32_t num_attacks = 0;
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const VuskFleetRecord&) const = default;
};

/// The one bit of VuskShipRecord::flags.
inline constexpr int16_t vsf_Planet = 1;

/// Values of VuskShipRecord::ending_status. Any other is the player who captured the unit.
inline constexpr int16_t ves_Survived = 0;
inline constexpr int16_t ves_Destroyed = -1;

/// A unit, ship or planet, at the start of its battle.
struct VuskShipRecord {
    char name[20] = {}; ///< A fixed-width text in the game's charset.
    int16_t damage = 0;
    int16_t crew = 0;
    int16_t id = 0;
    int16_t player = 0;
    int16_t hull = 0; ///< Not checked: it may be none of the ship list.
    int16_t experience_level = 0;
    int16_t num_beams = 0;
    int16_t beam_type = 0; ///< Not checked while there are no beams.
    int16_t num_launchers = 0;
    int16_t num_torpedoes = 0;
    int16_t torpedo_type = 0; ///< Not checked while there are no launchers.
    int16_t num_bays = 0;
    int16_t num_fighters = 0;
    int16_t mass = 0;
    int16_t shield = 0;
    int16_t max_fighters_launched = 0; ///< The most that are in flight at once.
    int32_t rating = 0;                ///< Its worth as a target.
    int16_t compensation = 0;
    int16_t flags = 0;
    int16_t ending_status = ves_Survived; ///< The host or the simulator fills it in; the engine never does.

    bool isPlanet() const { return (flags & vsf_Planet) != 0; }

    /// Whether the engine can play the unit: weapon counts from 0 to their VUSK_MAX_ limits, a type 1..10 for the
    /// weapons that it has, and neither mass nor ammunition below 0.
    bool isPlayable() const;

    bool operator==(const VuskShipRecord&) const = default;
};

/// One entry of an attack list: a unit that a fleet may attack, and how much it wants to.
struct VuskAttackRecord {
    int16_t ship = 0;
    int16_t rating = 0;
};

template <>
struct RecordLayout<VuskFileHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VuskFileHeader, signature),   STRUCT_FIELD(VuskFileHeader, version),
        STRUCT_FIELD(VuskFileHeader, reserved1),   STRUCT_FIELD(VuskFileHeader, reserved2),
        STRUCT_FIELD(VuskFileHeader, num_battles), STRUCT_FIELD(VuskFileHeader, reserved_text),
        STRUCT_FIELD(VuskFileHeader, reserved3),
    };
};

template <>
struct RecordLayout<VuskRecordHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VuskRecordHeader, size),
        STRUCT_FIELD(VuskRecordHeader, x),
        STRUCT_FIELD(VuskRecordHeader, y),
        STRUCT_FIELD(VuskRecordHeader, seed),
        STRUCT_FIELD(VuskRecordHeader, time),
        STRUCT_FIELD(VuskRecordHeader, reserved),
        STRUCT_FIELD(VuskRecordHeader, num_fleets),
        STRUCT_FIELD(VuskRecordHeader, fleet_size),
        STRUCT_FIELD(VuskRecordHeader, fleet_offset),
        STRUCT_FIELD(VuskRecordHeader, num_ships),
        STRUCT_FIELD(VuskRecordHeader, ship_size),
        STRUCT_FIELD(VuskRecordHeader, ship_offset),
        STRUCT_FIELD(VuskRecordHeader, num_attacks),
        STRUCT_FIELD(VuskRecordHeader, attack_size),
        STRUCT_FIELD(VuskRecordHeader, attack_offset),
    };
};

template <>
struct RecordLayout<VuskFleetRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VuskFleetRecord, player),
        STRUCT_FIELD(VuskFleetRecord, first_ship),
        STRUCT_FIELD(VuskFleetRecord, num_ships),
        STRUCT_FIELD(VuskFleetRecord, speed),
        STRUCT_FIELD(VuskFleetRecord, first_attack),
        STRUCT_FIELD(VuskFleetRecord, num_attacks),
        STRUCT_FIELD(VuskFleetRecord, x),
        STRUCT_FIELD(VuskFleetRecord, y),
    };
};

template <>
struct RecordLayout<VuskShipRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VuskShipRecord, name),
        STRUCT_FIELD(VuskShipRecord, damage),
        STRUCT_FIELD(VuskShipRecord, crew),
        STRUCT_FIELD(VuskShipRecord, id),
        STRUCT_FIELD(VuskShipRecord, player),
        STRUCT_FIELD(VuskShipRecord, hull),
        STRUCT_FIELD(VuskShipRecord, experience_level),
        STRUCT_FIELD(VuskShipRecord, num_beams),
        STRUCT_FIELD(VuskShipRecord, beam_type),
        STRUCT_FIELD(VuskShipRecord, num_launchers),
        STRUCT_FIELD(VuskShipRecord, num_torpedoes),
        STRUCT_FIELD(VuskShipRecord, torpedo_type),
        STRUCT_FIELD(VuskShipRecord, num_bays),
        STRUCT_FIELD(VuskShipRecord, num_fighters),
        STRUCT_FIELD(VuskShipRecord, mass),
        STRUCT_FIELD(VuskShipRecord, shield),
        STRUCT_FIELD(VuskShipRecord, max_fighters_launched),
        STRUCT_FIELD(VuskShipRecord, rating),
        STRUCT_FIELD(VuskShipRecord, compensation),
        STRUCT_FIELD(VuskShipRecord, flags),
        STRUCT_FIELD(VuskShipRecord, ending_status),
    };
};

template <>
struct RecordLayout<VuskAttackRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VuskAttackRecord, ship),
        STRUCT_FIELD(VuskAttackRecord, rating),
    };
};
