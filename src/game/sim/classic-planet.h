#pragma once

#include "game/sim/options.h"

class GSimPlanet;
struct VcrRecord;

// A planet's way into a classic fight, and out of it.

/// Puts the planet into the right side of a new record.
void buildPlanetSide(VcrRecord& record, const GSimPlanet& planet, GSimMode mode);

/// Takes over the losses of a fight, but not who has won. Under Dravn the damage only adds up.
void applyPlanetSide(const VcrRecord& after, GSimPlanet& planet, const VcrRecord& before, const GSimOptions& options);

/// At the end of a Dravn run: the damage of all its fights costs the planet defense, tech levels or its starbase.
void applyDravnPlanetDamage(GSimPlanet& planet);
