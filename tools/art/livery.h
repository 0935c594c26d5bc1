#pragma once

#include "art/vector.h"

#include <string>
#include <vector>

enum class Material { Hull, Trim, Steel, Dark, Glow, Flame, Warhead, Crate };

/// The colours in which one race paints its ships.
struct Livery {
    std::string name;
    Color hull, trim, glow;
    Color sky; ///< The nebula behind its portraits.

    Color getColor(Material material) const;
};

std::vector<Livery> readLiveries(const std::string& path);
