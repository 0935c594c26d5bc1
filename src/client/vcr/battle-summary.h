#pragma once

#include "tolvek/string.h"

#include <vector>

struct GClassicVcrEntry;
struct VcrScore;

// The words in which the selector tells of a battle. The record need not make sense.

/// "Name (Id #7, our Frigate)". With `with_experience` the unit's level stands before its type.
simple_string describeUnit(const GClassicVcrEntry& entry, int side, bool with_experience);

struct VcrSummaryLine {
    simple_string text;
    bool unused = false; ///< It tells of weapons that the hull could have, but that took no part.
};

/// The unit before the fight: its condition, and up to two lines of weapons.
std::vector<VcrSummaryLine> describeEquipment(const GClassicVcrEntry& entry, int side);

/// "5..7 BP, 10 EP", or nothing if nothing was earned.
simple_string describeScore(const VcrScore& score);

/// Adds what the winner has earned to a sentence about the outcome. It does nothing unless there is one winner.
void appendScoreInfo(const GClassicVcrEntry& entry, simple_string& text);
