#pragma once

#include "game/sim/state.h"

#include <cstdint>
#include <string>
#include <vector>

/// Units that meet in one place.
struct Encounter {
    std::string file; ///< Where its battles go.
    uint32_t seed = 0;
    GSimState setup;
};

/// The ship list must be loaded. Throws for a fault in the description.
std::vector<Encounter> readEncounters(const std::string& path);
