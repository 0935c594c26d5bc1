#pragma once

class GSimShip;

// The orders of the simulator's sort menu. Each tells whether `a` goes before `b`.

bool compareById(const GSimShip& a, const GSimShip& b);
bool compareByOwner(const GSimShip& a, const GSimShip& b);

/// Custom ships come first.
bool compareByHull(const GSimShip& a, const GSimShip& b);

/// Under the rules of the mode in sim_options.
bool compareByBattleOrder(const GSimShip& a, const GSimShip& b);
