#pragma once

// What defense posts give a planet in combat, under every host. A defense below 0 counts as none.

/// A planet's mass is this plus its defense and that of its starbase.
inline constexpr int PLANET_BASE_MASS = 100;

/// The bays that a starbase adds to the planet's.
inline constexpr int STARBASE_BAYS = 5;

/// The planet's own fighters, and as many bays.
int getPlanetFighters(int defense);

/// The planet's own type of beams and of torpedoes, 0..10. A starbase's tech level replaces a lower one.
int getPlanetWeaponType(int defense);

/// The defense includes the starbase's. Only alternative combat allows more than 10.
int getPlanetBeams(int total_defense, bool alternative_combat);

/// The defense includes the starbase's. It has them only under PlanetsHaveTubes.
int getPlanetLaunchers(int total_defense);

/// What remains of a starbase's tech level at that damage; at least 1.
int limitTechByDamage(int tech, int damage);

/// The money that one torpedo of a type 1..NUM_TORPS costs, by which a starbase's stock is converted.
int getTorpedoCost(int type);
