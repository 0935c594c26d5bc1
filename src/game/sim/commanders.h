#pragma once

#include "game/player-set.h"

class GSimState;
struct GSimOptions;
struct VcrObject;

/// For each owner, the experience level of the best Commander ship that serves it.
using GSimCommanderLevels = PerPlayerArray<int>;

/// Commanders serve their owner and its allies, but only under Dravn 4 and in a game with experience.
GSimCommanderLevels computeCommanderLevels(const GSimState& state, const GSimOptions& options);

/// A unit fights one level higher under a Commander who is more experienced than itself.
void applyCommander(VcrObject& unit, const GSimCommanderLevels& levels);
