#pragma once

#include "game/player-set.h"
#include "game/vcr/classic-entry.h"

#include <array>

class GClassicVcrDatabase;

/// What the players have earned in all battles of a recording whose outcome is known.
struct CombatScores {
    /// For the players 1..NUM_PLAYERS, at [player - 1]. Build points are whole ones.
    std::array<VcrScore, NUM_PLAYERS> scores{};
    PlayerSet players; ///< Those who fought at least once.

    // The columns that are worth showing.
    bool experience = false;
    bool build_points = false; ///< Some player earned them.
    bool build_range = false;  ///< Some player's are not exactly known.
    bool tons_sunk = false;

    bool hasColumns() const { return experience || build_points || build_range || tons_sunk; }
    const VcrScore& get(int player) const { return scores[static_cast<size_t>(player - 1)]; }
};

CombatScores collectCombatScores(GClassicVcrDatabase& database);

/// The "Combat Score Overview" window. Shows nothing if nobody has earned anything.
void showCombatScores(GClassicVcrDatabase& database);
