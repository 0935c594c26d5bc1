#pragma once

#include "game/cost.h"
#include "game/limits.h"

#include <array>
#include <cstdint>

// The records of the ship-list files. Names are fixed-width fields in the game's charset.

struct GBeamRecord {
    char name[20];
    GCostRecord cost;
    int16_t mass;
    int16_t tech_level;
    int16_t kill_power;
    int16_t damage_power;
};

struct GTorpedoRecord {
    char name[20];
    int16_t torpedo_money;
    GCostRecord launcher_cost;
    int16_t launcher_mass;
    int16_t tech_level;
    int16_t kill_power;
    int16_t damage_power;
};

struct GEngineRecord {
    char name[20];
    GCostRecord cost;
    int16_t tech_level;
    int32_t fuel_factors[MAX_WARP];
};

struct GHullRecord {
    char name[30];
    int16_t picture;
    int16_t reserved;
    int16_t tritanium;
    int16_t duranium;
    int16_t molybdenum;
    int16_t max_fuel;
    int16_t max_crew;
    int16_t num_engines;
    int16_t mass;
    int16_t tech_level;
    int16_t max_cargo;
    int16_t num_bays;
    int16_t max_launchers;
    int16_t max_beams;
    int16_t money;
};

/// For each player and slot, counted from 0, the id of a hull that the player can build; 0 in an empty slot.
using GTruehullRecord = std::array<std::array<int16_t, NUM_HULLS_PER_PLAYER>, NUM_PLAYERS>;
