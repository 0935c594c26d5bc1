#pragma once

#include "vusk/record.h"

class GSimObject;
class GSimPlanet;
class GSimShip;
struct VuskShip;

// A unit's way into a fleet battle, and out of it.

/// A unit of the set-up with its record for the battle.
struct FleetWorkItem {
    /// A player's units share a fleet only within one band, 1..10.
    int getOrderBand() const { return order_key / 100; }

    int order_key = 0;
    VuskShipRecord record;
    GSimObject* unit = nullptr;
};

FleetWorkItem buildFleetShipItem(GSimShip& ship);
FleetWorkItem buildFleetPlanetItem(GSimPlanet& planet);

// These take over all that happened to a unit, which must have its ending status.

void applyFleetShipResult(const VuskShip& unit, GSimShip& ship);
void applyFleetPlanetResult(const VuskShip& unit, GSimPlanet& planet);
