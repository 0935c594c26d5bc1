/*
 * Three views of the universe's ships that share one index range and differ only in which ships
 * exist for them. Each isExistant looks the ship up through findShip and then tests its state,
 * while getObjectByIndex hands out the ship without that test.
 */
#include "game/univ/ship-sets.h"

#include "game/univ/ship.h"
#include "game/univ/universe.h"

namespace {

// Null when the set has no universe yet or the index is no ship id, which isExistant turns into
// false.
const GShip* findShip(const GObjectType& set, int index)
{
    return set.getUniverse() && GUniverse::isValidShipId(index) ? set.getUniverse()->getShip(index) : nullptr;
}

} // namespace

GShipType::GShipType() : GIndexedObjectType(GUniverse::NUM_SHIPS) {}

bool GShipType::isExistant(int index) const
{
    const GShip* ship = findShip(*this, index);
    return ship && ship->isVisible() && ship->isPlayable();
}

GObject* GShipType::getObjectByIndex(int index) const
{
    // The set must have a universe by now, as it is used unchecked here.
    return getUniverse()->getShip(index);
}

GAnyShipType::GAnyShipType() : GIndexedObjectType(GUniverse::NUM_SHIPS) {}

bool GAnyShipType::isExistant(int index) const
{
    const GShip* ship = findShip(*this, index);
    return ship && ship->isVisible();
}

GObject* GAnyShipType::getObjectByIndex(int index) const
{
    return getUniverse()->getShip(index);
}

GHistoryShipType::GHistoryShipType() : GIndexedObjectType(GUniverse::NUM_SHIPS) {}

bool GHistoryShipType::isExistant(int index) const
{
    const GShip* ship = findShip(*this, index);
    return ship && ship->getKind() != NoShip;
}

GObject* GHistoryShipType::getObjectByIndex(int index) const
{
    return getUniverse()->getShip(index);
}
