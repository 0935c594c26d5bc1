/*
 * Makes the texts and colours by which units of the simulator are shown. Names of ships and hulls
 * come from the set-up's own objects, while planet names come from sim_game_interface, which may
 * be null.
 */
#include "client/sim/unit-texts.h"

#include "game/hull.h"
#include "game/race-names.h"
#include "game/sim/game-interface.h"
#include "game/sim/state.h"
#include "game/teams.h"
#include "gfx/context.h"
#include "tolvek/format.h"
#include "ui/skin.h"
#include "util/translate.h"

namespace {

simple_string nameHull(const GSimShip& ship, simple_string (GHull::*get_name)() const, const char* custom_name)
{
    if (const GHull* hull = ship.getHull()) {
        return (hull->*get_name)();
    }
    // Without a GHull, type 0 means a custom ship, and any other type is a hull that could not be
    // found.
    return ship.getHullType() == 0 ? custom_name : UNKNOWN_HULL_NAME;
}

} // namespace

simple_string describeHull(const GSimShip& ship)
{
    return nameHull(ship, &GHull::getName, translate("Custom Ship"));
}

simple_string describeShip(const GSimShip& ship)
{
    // Both formats take the same four arguments in the same order: id, name, owner's adjective,
    // short hull name.
    const char* const format =
        ship.hasFlag(sim_Deactivated) ? translate(" %d: %s (%s %s, disabled)") : translate(" %d: %s (%s %s)");
    return strFormat(format, ship.getId(), ship.getName(), race_names.getAdjectiveName(ship.getOwner()),
                     nameHull(ship, &GHull::getShortName, translate("custom ship")));
}

simple_string describePlanet(const GSimState& setup)
{
    if (!setup.hasPlanet()) {
        return translate("none");
    }
    const GSimPlanet& planet = setup.getPlanet();
    const simple_string name = sim_game_interface ? sim_game_interface->getPlanetName(planet.getId()) : "?";
    return strFormat(planet.hasBase() ? translate("%s (Planet+SB #%d)") : translate("%s (Planet #%d)"), name,
                     planet.getId());
}

void setPlanetNameFromGame(GSimObject& unit)
{
    if (sim_game_interface) {
        unit.setName(sim_game_interface->getPlanetName(unit.getId()));
    }
}

void setUnitColor(GfxContext& ctx, const GSimObject& unit)
{
    // Deactivation goes before the owner's colour. With no viewpoint player, the context keeps the
    // colour that the caller has set.
    if (unit.hasFlag(sim_Deactivated)) {
        ctx.setColor(skin_Faded);
    } else if (getViewpointPlayer() != 0) {
        ctx.setColor(getPlayerRelationColor(unit.getOwner()));
    }
}
