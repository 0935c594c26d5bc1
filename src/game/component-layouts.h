/*
 * Tells the generic struct-layout code which members each ship-list record has and in what order,
 * so that a record can stand in a file without the padding that a compiler may add in memory. The
 * lists follow the order of declaration. The cost record comes first because the beam, torpedo and
 * engine records contain one. The assertions tie each larger record to its size in the file.
 */
#pragma once

#include "game/component-records.h"
#include "util/struct-layout.h"

// How the records of the ship list stand in their files.

template <>
struct RecordLayout<GCostRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GCostRecord, money),
        STRUCT_FIELD(GCostRecord, tritanium),
        STRUCT_FIELD(GCostRecord, duranium),
        STRUCT_FIELD(GCostRecord, molybdenum),
    };
};

template <>
struct RecordLayout<GBeamRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GBeamRecord, name),       STRUCT_FIELD(GBeamRecord, cost),
        STRUCT_FIELD(GBeamRecord, mass),       STRUCT_FIELD(GBeamRecord, tech_level),
        STRUCT_FIELD(GBeamRecord, kill_power), STRUCT_FIELD(GBeamRecord, damage_power),
    };
};
// 20 bytes of name, 8 of cost and four 16-bit numbers make 36. The sum can't show that two members
// of equal size have changed places.
static_assert(PACKED_SIZE<GBeamRecord> == 36);

template <>
struct RecordLayout<GTorpedoRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GTorpedoRecord, name),          STRUCT_FIELD(GTorpedoRecord, torpedo_money),
        STRUCT_FIELD(GTorpedoRecord, launcher_cost), STRUCT_FIELD(GTorpedoRecord, launcher_mass),
        STRUCT_FIELD(GTorpedoRecord, tech_level),    STRUCT_FIELD(GTorpedoRecord, kill_power),
        STRUCT_FIELD(GTorpedoRecord, damage_power),
    };
};
static_assert(PACKED_SIZE<GTorpedoRecord> == 38);

template <>
struct RecordLayout<GEngineRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GEngineRecord, name),
        STRUCT_FIELD(GEngineRecord, cost),
        STRUCT_FIELD(GEngineRecord, tech_level),
        STRUCT_FIELD(GEngineRecord, fuel_factors),
    };
};
// 20 + 8 + 2 + 9 * 4 = 66. In memory, two bytes of padding usually align the 32-bit factors, which
// makes the struct itself larger.
static_assert(PACKED_SIZE<GEngineRecord> == 66);

template <>
struct RecordLayout<GHullRecord> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(GHullRecord, name),        STRUCT_FIELD(GHullRecord, picture),
        STRUCT_FIELD(GHullRecord, reserved),    STRUCT_FIELD(GHullRecord, tritanium),
        STRUCT_FIELD(GHullRecord, duranium),    STRUCT_FIELD(GHullRecord, molybdenum),
        STRUCT_FIELD(GHullRecord, max_fuel),    STRUCT_FIELD(GHullRecord, max_crew),
        STRUCT_FIELD(GHullRecord, num_engines), STRUCT_FIELD(GHullRecord, mass),
        STRUCT_FIELD(GHullRecord, tech_level),  STRUCT_FIELD(GHullRecord, max_cargo),
        STRUCT_FIELD(GHullRecord, num_bays),    STRUCT_FIELD(GHullRecord, max_launchers),
        STRUCT_FIELD(GHullRecord, max_beams),   STRUCT_FIELD(GHullRecord, money),
    };
};
// 30 bytes of name and fifteen 16-bit numbers.
static_assert(PACKED_SIZE<GHullRecord> == 60);
