#pragma once

#include "util/module-hook.h"

#include <cstdint>

class Stream;

/// How fleet battles are set up. The combat itself follows the host configuration alone.
/// Each field is set by the key of the same name.
struct VuskConfig {
    // A unit's rating: its worth as a target.
    int32_t RatingBeamScale = 1; ///< For each beam, times its type.
    int32_t RatingTorpScale = 1; ///< For each launcher, times its type.
    int32_t RatingBayScale = 8;
    int32_t RatingMassScale = 1;

    // The rating of an attack-list entry: how much a fleet wants that target.
    int32_t RatingPEBonus = 20;         ///< The target's owner is the primary enemy of one of the fleet's ships.
    int32_t RatingFullAttackBonus = 20; ///< Every ship of the fleet may attack the target.
    int32_t RatingRandomBonus = 20;     ///< The range of the random part.

    // Distances from the battle's centre.
    int32_t StartingDistanceShip = 26000;     ///< The first fleet of a player without a planet.
    int32_t StartingDistancePlanet = 10000;   ///< The first fleet of the planet's owner.
    int32_t StartingDistancePerPlayer = 1000; ///< Added to both, once for each player in the battle.
    int32_t StartingDistancePerFleet = 5000;  ///< The least step from one fleet of a player to the next.

    // A unit's compensation, which lets an outnumbered enemy hit harder.
    int32_t CompensationShipScale = 0;
    int32_t CompensationBeamScale = 30;
    int32_t CompensationTorpScale = 90;
    int32_t CompensationFighterScale = 90;
    int32_t CompensationLimit = 500;
    int32_t CompensationMass100KTScale = 0;
    int32_t CompensationAdjust = 0; ///< The average to which compensations are raised; 0 leaves them alone.

    int32_t CyborgDebrisRate = 75; ///< Only the host uses it.
    int32_t MaximumFleetSize = 999;
    bool SendUtilData = true; ///< Only the host uses it.

    bool operator==(const VuskConfig&) const = default;
};

/// The fleet-combat configuration of the current game.
extern VuskConfig vusk_config;

void setVuskConfigDefaults();

/// The defaults, then the section "vusk" of "dconfig.src", or else "vusk.src", from `spec_directory`.
void loadVuskConfig();

/// Reads the section "vusk" over the current values. Bad lines are console errors, and are skipped.
void loadVuskConfigFile(Stream& stream, bool in_section_at_start);

/// Comes last in the list of hook tables.
extern const ModuleHook vusk_config_hooks[];
