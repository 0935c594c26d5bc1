/*
 * Compares two ships for sorting, either by their own values or by the battle order of the current
 * mode.
 */
#include "client/sim/sort-orders.h"

#include "game/sim/battle-order.h"
#include "game/sim/options.h"
#include "game/sim/ship.h"

#include <utility>

bool compareById(const GSimShip& a, const GSimShip& b)
{
    return a.getId() < b.getId();
}

bool compareByOwner(const GSimShip& a, const GSimShip& b)
{
    // The id settles ties: ship 9 of owner 3 goes before ship 1 of owner 4, but after ship 2 of
    // owner 3.
    return std::pair(a.getOwner(), a.getId()) < std::pair(b.getOwner(), b.getId());
}

bool compareByHull(const GSimShip& a, const GSimShip& b)
{
    return std::pair(a.getHullType(), a.getId()) < std::pair(b.getHullType(), b.getId());
}

bool compareByBattleOrder(const GSimShip& a, const GSimShip& b)
{
    return isHostLikeMode(sim_options.mode) ? compareBattleOrderHost(a, b) : compareBattleOrderDravn(a, b);
}
