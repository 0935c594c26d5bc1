/*
 * Finds the highest level among the active Commander ships that serve each player, and lifts the
 * level in a unit's fight record where such a Commander surpasses it.
 */
#include "game/sim/commanders.h"

#include "game/config.h"
#include "game/sim/options.h"
#include "game/sim/state.h"
#include "game/vcr/record.h"

#include <algorithm>

GSimCommanderLevels computeCommanderLevels(const GSimState& state, const GSimOptions& options)
{
    GSimCommanderLevels levels;
    if (config.NumExperienceLevels() <= 0 || options.mode != sm_Dravn4) {
        return levels;
    }
    for (const GSimShip& ship : state.getShips()) {
        if (ship.hasFlag(sim_Deactivated) || !ship.hasAbility(ab_Commander)) {
            continue;
        }
        for (int player = 1; player <= NUM_OWNERS; ++player) {
            if (player == ship.getOwner() || options.isAlly(ship.getOwner(), player)) {
                levels.at(player) = std::max(levels.at(player), ship.getExperienceLevel());
            }
        }
    }
    return levels;
}

void applyCommander(VcrObject& unit, const GSimCommanderLevels& levels)
{
    // The gain is one level whatever the gap: under a Commander of level 4, level 1 becomes 2 and
    // level 4 stays.
    if (levels.isValidIndex(unit.owner) && unit.experience_level < levels.at(unit.owner)) {
        ++unit.experience_level;
    }
}
