#pragma once

#include <cstdint>

class GSimState;

/// Runs a copy of the set-up once in every simulator mode, each with its options as the game's configuration sets
/// them, and adds it up as the results window does. `seed` seeds the chance.
void simulateInEveryMode(const GSimState& setup, uint32_t seed);

/// Runs the demo game's set-up in every mode with the game as it is loaded now: the way to try a configuration or a
/// ship list on a battle.
void simulateDemoSetup();
