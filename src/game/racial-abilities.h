#pragma once

#include "game/hull.h"

/// The functions that some players have on every hull of the ship list.
extern GHullFunctionAssignments racial_abilities;

void clearRacialAbilities();

/// Moves what all hulls have in common into racial_abilities. What the host configuration grants is fixed in the
/// process, so the game's configuration must have been read.
void extractRacialAbilities();
