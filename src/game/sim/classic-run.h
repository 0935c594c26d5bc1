#pragma once

#include "game/vcr/classic-database.h"

class BattleProgressSignal;
class GSimState;
struct GSimOptions;
struct GSimRunInfo;

// The runs of the classic modes. They raise the signal for every pair of units that they try, fight or not.

/// Host and NuHost: the intercepts, then all pairs of ships, then each ship against the planet.
void runClassicSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info,
                          BattleProgressSignal& progress, bool nuhost);

/// Dravn: the intercepts, then all pairs of units. The planet pays for its damage only at the end.
void runDravnSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress,
                        VcrType type);
