#pragma once

#include "util/module-hook.h"

/// Empties sim_setup and gives sim_options their defaults.
void resetSimulator();

/// The same, but with the options that suit the current game and its host.
void initSimulatorForGame();

/// For a program whose simulator belongs to one game turn. Ours leaves it out, so that a set-up outlives the game.
extern const ModuleHook simulator_hooks[];
