#pragma once

#include "tolvek/string.h"

class GSimObject;
class GSimShip;
class GSimState;
struct GfxContext;

/// Stands for the name of a hull that the ship list lacks.
inline constexpr char UNKNOWN_HULL_NAME[] = "?";

/// The full name of its hull, "Custom Ship", or UNKNOWN_HULL_NAME.
simple_string describeHull(const GSimShip& ship);

/// Its line in the unit list, with id, name, owner and hull. It begins with a blank.
simple_string describeShip(const GSimShip& ship);

/// The planet's name as sim_game_interface knows it, its id, and whether it has a starbase; or "none".
simple_string describePlanet(const GSimState& setup);

/// Gives the unit the name that sim_game_interface, if there is one, has for the planet with its id.
void setPlanetNameFromGame(GSimObject& unit);

/// Fades a deactivated unit, and colours any other by its relation to the viewpoint player, if there is one.
/// The context's colour scheme is a skin.
void setUnitColor(GfxContext& ctx, const GSimObject& unit);
