#pragma once

struct VuskShip;

// What weapons do to a unit. The results are in extended precision, as the host's are; a recording comes out
// differently with any other.

/// The most damage that a unit of this player survives.
int getDamageLimit(int player);

/// Percent of shield that a hit takes from `target`, counted with this mass.
long double getShieldDamage(int damage, int kill, int mass, const VuskShip& target);

/// Percent of damage that a hit does to an unshielded `target`.
long double getHullDamage(int damage, int kill, int mass, const VuskShip& target);

/// Crew that a hit kills on an unshielded `target`. A damage power of 0 marks a weapon that only kills crew.
long double getCrewKill(int kill, int mass, int damage_power, const VuskShip& target);

/// Applies a hit to the shield, damage and crew of `target`, counted with this mass. Says whether any changed.
bool applyHit(VuskShip& target, int damage, int kill, int damage_power, int mass);

/// A torpedo's strength in a hit, given its kill or damage power in the ship list.
int getTorpedoStrength(int power);

/// Whether `attacker` now has a weapon that can hurt `target`.
bool canAttack(const VuskShip& attacker, const VuskShip& target);

/// Lets `unit` use only as many launchers as its share of finishing `target` takes, among `sharers` torpedo ships.
void setLaunchersToFire(VuskShip& unit, const VuskShip& target, int sharers);
