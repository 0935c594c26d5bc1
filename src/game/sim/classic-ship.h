#pragma once

#include "game/sim/commanders.h"

class GSimObject;
class GSimShip;
class simple_string;
struct VcrRecord;

// A ship's way into a classic fight, and out of it.

inline constexpr int NO_TORPEDO_LIMIT = -1;

/// The most torpedoes or fighters that a friendly code lets a ship use: "NTP" none, "NT1" 10, "NT0" 100.
int parseTorpedoLimitCode(const simple_string& code);

/// Name, id, owner, race and experience of a ship or a planet.
void setIdentity(VcrObject& object, const GSimObject& unit);

/// Puts the ship as it is into a side of a new record.
void buildShipSide(VcrRecord& record, int side, const GSimShip& ship);

/// Applies the bonuses, and what damage and friendly code take away. The record must have its battle type.
void adjustShipSide(VcrRecord& record, int side, const GSimShip& ship, const GSimOptions& options,
                    const GSimCommanderLevels& levels);

/// Takes over shield, damage, crew and ammunition, but not who has won.
void applyShipSide(const VcrRecord& after, int side, GSimShip& ship);
