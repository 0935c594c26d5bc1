#pragma once

#include <cstdint>

class VuskBattle;
struct VuskShip;
struct VuskShipRecord;

// Turns units into a battle, by the rules of `vusk_config`: completeRecord for each unit before it is added,
// finishSetup once the attack lists exist, then VuskBattle::setSeed and play.

/// Derives the fighter limit, the rating and the compensation from the equipment, and clears the ending status.
void completeRecord(VuskShipRecord& record);

/// Drops the units that nobody attacks, gives the fleets their speeds and positions, and adjusts the compensation.
/// Each player's units must be consecutive, and at most one unit a planet. No unit may be left afterwards.
void finishSetup(VuskBattle& battle);

// The steps of finishSetup.

/// Keeps the units that some fleet's attack list rates above 0, and the fleets that have such a unit.
void removeUntargetedUnits(VuskBattle& battle);

/// A fleet is as fast as its slowest unit, and a planet does not move.
void setFleetSpeeds(VuskBattle& battle);

/// Places the players around the centre, in an order that it takes from `rand`.
void placeFleets(VuskBattle& battle);

/// Places a player's fleets in a row going outwards. The angle is in radians.
void placePlayerFleets(VuskBattle& battle, int player, long double angle, int64_t distance);

/// Scales all compensations up, as far as their limit allows, if their average is below `average`.
void adjustCompensation(VuskBattle& battle, int32_t average);

/// The living unit that counts as having taken a lost one, after the battle has ended. Null when no unit lives, or when
/// the victim was never hit. It may draw from the battle's random numbers.
VuskShip* findCapturer(VuskBattle& battle, const VuskShip& victim);
