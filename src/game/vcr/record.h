#pragma once

#include "util/struct-layout.h"

#include <cstdint>

/// A classic battle has a left side, 0, and a right side, 1. A planet is always on the right.
inline constexpr int NUM_VCR_SIDES = 2;

constexpr int getOtherSide(int side)
{
    return 1 - side;
}

/// One side's unit as the file holds it. Nothing in it is checked before VcrPlayer::checkRecord.
struct VcrObject {
    char name[20] = {}; ///< In the game's charset, padded with blanks.
    int16_t damage = 0;
    int16_t crew = 0; ///< For a planet, its defense.
    int16_t id = 0;
    uint8_t owner = 0;
    uint8_t reserved = 0; ///< No engine reads it; the simulator stores the owner's race here.
    uint8_t picture = 0;
    uint8_t hull = 0;      ///< 0 when the host did not record it.
    int16_t beam_type = 0; ///< 0 for none.
    uint8_t beam_count = 0;
    uint8_t experience_level = 0;
    int16_t bays = 0;
    int16_t torpedo_type = 0; ///< 0 for none.

    // The file's packed form of the armament. VcrRecord has the counts that everybody else wants.
    int16_t ammo = 0;      ///< Torpedoes or fighters.
    int16_t launchers = 0; ///< Under PlanetsHaveTubes, a planet's torpedoes stand in the high byte.
};

/// The start of a classic battle as the file holds it.
struct VcrFileRecord {
    int16_t seed = 0;
    int16_t signature = 0;   ///< With the seed, tells which host wrote the record.
    uint16_t flags = 0;      ///< The capabilities of a Dravn recording.
    int16_t battle_type = 0; ///< 0 for two ships, anything else for a ship against a planet.
    int16_t mass[NUM_VCR_SIDES] = {};
    VcrObject object[NUM_VCR_SIDES];
    int16_t shield[NUM_VCR_SIDES] = {};

    bool isPlanetBattle() const { return battle_type != 0; }
    bool isPlanet(int side) const { return side == 1 && isPlanetBattle(); }
};

/// The working form of a record, with the armament spelled out. A side without a beam type has no beams, one without
/// a torpedo type has neither launchers nor torpedoes, and one without bays has no fighters.
struct VcrRecord : VcrFileRecord {
    int16_t fighters[NUM_VCR_SIDES] = {};
    int16_t torpedoes[NUM_VCR_SIDES] = {};
    int16_t launchers[NUM_VCR_SIDES] = {};
};

/// Never fails and checks no range. It depends on the option PlanetsHaveTubes.
void normalizeVcrRecord(VcrRecord& out, const VcrFileRecord& in);

/// The inverse. False when the file form cannot hold the record; `out` must not be written then. Whether a side has
/// launchers is told by the file form's `launchers` field, which normalising leaves as it was: a record built in the
/// working form sets it to anything but 0 for each side that carries torpedoes.
bool denormalizeVcrRecord(const VcrRecord& in, VcrFileRecord& out);

template <>
struct RecordLayout<VcrObject> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VcrObject, name),
        STRUCT_FIELD(VcrObject, damage),
        STRUCT_FIELD(VcrObject, crew),
        STRUCT_FIELD(VcrObject, id),
        STRUCT_FIELD(VcrObject, owner),
        STRUCT_FIELD(VcrObject, reserved),
        STRUCT_FIELD(VcrObject, picture),
        STRUCT_FIELD(VcrObject, hull),
        STRUCT_FIELD(VcrObject, beam_type),
        STRUCT_FIELD(VcrObject, beam_count),
        STRUCT_FIELD(VcrObject, experience_level),
        STRUCT_FIELD(VcrObject, bays),
        STRUCT_FIELD(VcrObject, torpedo_type),
        STRUCT_FIELD(VcrObject, ammo),
        STRUCT_FIELD(VcrObject, launchers),
    };
};

template <>
struct RecordLayout<VcrFileRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(VcrFileRecord, seed),   STRUCT_FIELD(VcrFileRecord, signature),
        STRUCT_FIELD(VcrFileRecord, flags),  STRUCT_FIELD(VcrFileRecord, battle_type),
        STRUCT_FIELD(VcrFileRecord, mass),   STRUCT_FIELD(VcrFileRecord, object),
        STRUCT_FIELD(VcrFileRecord, shield),
    };
};
