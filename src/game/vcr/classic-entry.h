#pragma once

#include "game/vcr/record.h"
#include "game/vcr/result.h"

class VcrPlayer;

/// What a player has earned in some battles.
struct VcrScore {
    /// Build points in thousandths. They are a range because a record does not say who attacked, nor whether a planet
    /// had a starbase.
    int64_t bp_min = 0;
    int64_t bp_max = 0;
    int64_t experience = 0;
    int64_t tons_sunk = 0;
};

/// One classic battle: its record, what can be guessed from it, and its outcome once it has been played.
struct GClassicVcrEntry {
    /// Guesses the hulls from the current ship list.
    explicit GClassicVcrEntry(const VcrRecord& record);

    /// The recorded hull, or else the only possible one. 0 for a planet and when there is no such hull.
    int guessHull(int side) const;

    /// Whether the unit can be of that hull, which must be one of the ship list.
    bool isPossibleHull(int side, int hull_id) const;

    /// The hull's picture number, or else the recorded one; 0 for a planet.
    int getPicture(int side) const;

    /// The mass that the host goes by when it awards points.
    int getScoreMass(int side) const;

    /// Ends the battle that the player has just played, and keeps its outcome.
    void setResult(VcrPlayer& player);
    void setResult(int flags, const VcrRecord& outcome);

    /// Adds what a side has earned. That is nothing until the battle has been played, and nothing if it cannot be.
    void addScore(VcrScore& score, int side) const;

    int result = vcrres_Unknown;
    int hull[NUM_VCR_SIDES] = {}; ///< What guessHull gives.
    VcrRecord before;
    VcrRecord after; ///< Means nothing before setResult.
};
