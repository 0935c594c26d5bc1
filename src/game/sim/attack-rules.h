#pragma once

class GSimObject;
class GSimPlanet;
class GSimShip;
struct GSimOptions;

// Who fights whom, in all modes.

/// Beams, launchers or bays, with or without ammunition.
bool hasWeapons(const GSimShip& ship);

/// Whether its aggressiveness lets it attack anybody at all.
bool isAggressive(const GSimShip& ship);

/// Whether `a` attacks `b`, armed or not.
bool isShipAttacking(const GSimShip& a, const GSimShip& b, const GSimOptions& options);

/// Whether no planet can attack it.
bool isSafeFromPlanet(const GSimShip& ship);

/// Whether one of the two attacks the other.
bool isPlanetFight(const GSimShip& ship, const GSimPlanet& planet, const GSimOptions& options);

/// The same for any two units, in either order.
bool isFightPossible(const GSimObject& x, const GSimObject& y, const GSimOptions& options);
