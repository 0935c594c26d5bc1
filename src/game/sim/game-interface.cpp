/*
 * Holds the pointer through which the simulator reaches a loaded game turn, and derives from a
 * ship's relation whether it can be updated or written back.
 */
#include "game/sim/game-interface.h"

#include "tolvek/format.h"
#include "util/translate.h"

GSimulatorGameInterface* sim_game_interface = nullptr;

simple_string GSimulatorNullInterface::getPlanetName(int id)
{
    return strFormat(translate("Planet #%d"), id);
}

bool canUpdateFromGame(const GSimShip& ship)
{
    return sim_game_interface->getShipRelation(ship) != GSimulatorGameInterface::UNKNOWN_SHIP;
}

bool canWriteToGame(const GSimShip& ship)
{
    return sim_game_interface->getShipRelation(ship) == GSimulatorGameInterface::OWN_SHIP;
}
