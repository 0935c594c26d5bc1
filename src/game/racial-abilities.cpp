/*
 * Lifts the functions that the same players have on every hull out of the hulls and into one
 * global list. The extraction appends, so the list must be cleared before it runs again.
 */
#include "game/racial-abilities.h"

#include "game/ship-list.h"

GHullFunctionAssignments racial_abilities;

namespace {

PlayerSet getPlayersOnEveryHull(int function)
{
    // Intersects hull by hull and stops once nobody is left: {1,2} and {2,3} leave {2}.
    PlayerSet common = getHull(1).getAssignedPlayers(function);
    for (int id = 2; id <= getNumHulls() && common.nonEmpty(); ++id) {
        common &= getHull(id).getAssignedPlayers(function);
    }
    return common;
}

} // namespace

void clearRacialAbilities()
{
    racial_abilities.clear();
}

void extractRacialAbilities()
{
    if (getNumHulls() == 0) {
        return;
    }

    // The first hull's list is the one being walked, and keeps its entries.
    for (const GHullFunctionAssignment& entry : getHull(1).getHullAssignments()) {
        const PlayerSet common = getPlayersOnEveryHull(entry.function);
        if (common.empty()) {
            continue;
        }
        racial_abilities.push_back({entry.function, common, {}});
        for (int id = 2; id <= getNumHulls(); ++id) {
            // A hull that gives the function to further players keeps its whole entry.
            if (getHull(id).getAssignedPlayers(entry.function) == common) {
                getHull(id).removeAssignment(entry.function);
            }
        }
    }
}
