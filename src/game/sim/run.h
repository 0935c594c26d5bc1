#pragma once

#include "game/sim/options.h"
#include "game/sim/progress-signal.h"
#include "game/sim/run-info.h"
#include "game/sim/state.h"

/// Plays every fight that the set-up leads to, and leaves its units as they are afterwards:
///
///     GSimState after(sim_setup);
///     info.init(result.num_runs);
///     runSimulation(after, sim_options, info, progress);
///     result.addResult(sim_setup, after, info);
///
/// A game must be loaded. Chance comes from random_generator, and for friendly codes and the places of fleets from
/// `rand`. A classic mode makes a VcrPlayer, which ends any classic battle in progress and releases its visualizer.
void runSimulation(GSimState& state, const GSimOptions& options, GSimRunInfo& info, BattleProgressSignal& progress);
