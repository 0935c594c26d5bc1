/*
 * Asks for single values of a ship and writes them to it, with the present value as the default; a
 * cancelled dialog changes nothing. Values that depend on each other are adjusted together: damage
 * limits the shield, an intercept target or a kill mission ends cloaking, and a new hull can
 * change the owner. The functions do not notify the set-up's listeners, which is left to the key
 * handler that calls them. editHullType() is also reached from addShip(), where it may adapt the
 * owner to the hull.
 */
#include "client/sim/ship-commands.h"

#include "client/sim/choosers.h"
#include "client/sim/fcode-window.h"
#include "game/hull.h"
#include "game/race-names.h"
#include "game/ship-list.h"
#include "game/sim/game-interface.h"
#include "game/sim/state.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/input-line.h"
#include "ui/widgets/message-box.h"
#include "ui/widgets/standard-listbox.h"
#include "util/string-table.h"
#include "util/translate.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int CUSTOM_MAX_CREW = 10000;
constexpr int MAX_MASS = 10000;
constexpr int MASS_STEP = 100;
constexpr int STEP = 10;
constexpr int HULL_LIST_LINES = 20;
constexpr int CHOICE_LIST_WIDTH = 20; // In "m"s.

/// Any owner, also one that plays no race.
bool canBuild(int owner, int hull_id)
{
    // The range is tested first, so that getTruehullSlot() is asked only about real player
    // numbers.
    return owner >= 1 && owner <= NUM_PLAYERS && getTruehullSlot(owner, hull_id) != 0;
}

/// The one player who can build the hull, or 0 for nobody, or -1 for several.
int findSingleBuilder(int hull_id)
{
    int single = 0;
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (canBuild(player, hull_id)) {
            // If players 3 and 7 can build the hull, this goes from 0 to 3 to -1. It then stays at
            // -1 for further builders, because it is no longer 0.
            single = single == 0 ? player : -1;
        }
    }
    return single;
}

bool isArmed(const GSimShip& ship)
{
    return ship.getNumBeams() > 0 || ship.getNumLaunchers() > 0 || ship.getNumBays() > 0;
}

/// Without fuel a ship cannot cloak, and on a kill mission it would not.
void uncloak(GSimShip& ship)
{
    // Clears the bit instead of toggling it, so a ship that is not cloaked stays as it is.
    ship.setFlags(ship.getFlags() & ~sim_Cloaked);
}

} // namespace

void WSimListWithHandler::editId(GSimShip& ship)
{
    int id = ship.getId();
    // Asks again until the id is free or the user cancels. A rejected id becomes the next default,
    // and the ship's own id is accepted as no conflict.
    while (const std::optional<int> answer =
               askNumber(translate("Set Id"), translate("Id:"), id, 1, GSimState::MAX_SHIP_ID, STEP)) {
        id = *answer;
        const GSimShip* other = setup.findShipById(id);
        if (!other || other == &ship) {
            ship.setId(id);
            return;
        }
        showMessageBox(
            translate("This Id number is already in use in this simulation setup. Please choose another one."),
            translate("Battle Simulator"));
    }
}

void WSimListWithHandler::editDamage(GSimShip& ship)
{
    editNumber("Set Damage", "Damage [%]:", ship.getDamage(), 0, ship.getMaxDamage(), STEP, [&](int damage) {
        ship.setDamage(damage);
        // The damage has to be set before this, since the shield limit depends on it. If the limit
        // falls to 40, a shield of 70 is cut to 40, while one of 30 stays.
        if (ship.getShield() > ship.getMaxShield()) {
            ship.setShield(ship.getMaxShield());
        }
    });
}

void WSimListWithHandler::editShield(GSimShip& ship)
{
    // A ship that is damaged beyond its limit has a negative limit; it can still have no shield.
    editNumber("Set Shield Level", "Shield [%]:", ship.getShield(), 0, std::max(ship.getMaxShield(), 0), STEP,
               [&](int shield) { ship.setShield(shield); });
}

void WSimListWithHandler::editMass(GSimShip& ship)
{
    // Only a custom ship has a mass of its own to edit; with a hull the key does nothing.
    if (!ship.getHull()) {
        editNumber("Set Mass", "Mass [kt]:", ship.getMass(), 1, MAX_MASS, MASS_STEP,
                   [&](int mass) { ship.setMass(mass); });
    }
}

void WSimListWithHandler::editCrew(GSimShip& ship)
{
    const GHull* hull = ship.getHull();
    // A custom ship has no hull to limit its crew, so a fixed maximum applies.
    editNumber("Set Crew", "Crew:", ship.getCrew(), 1, hull ? hull->getMaxCrew() : CUSTOM_MAX_CREW, STEP,
               [&](int crew) { ship.setCrew(crew); });
}

void WSimListWithHandler::editInterceptTarget(GSimShip& ship)
{
    editNumber("Set Intercept-Attack Target", "Id:", ship.getInterceptId(), 0, GSimState::MAX_SHIP_ID, STEP,
               [&](int id) {
                   ship.setInterceptId(id);
                   // Id 0 means no target, and leaves cloaking and aggressiveness alone.
                   if (id == 0) {
                       return;
                   }
                   uncloak(ship);
                   const GSimShip* target = setup.findShipById(id);
                   // The target need not be in the set-up. Its owner is looked up there first, and
                   // then in the game; 0 stands for an unknown owner.
                   const int owner = target ? target->getOwner() : sim_game_interface->getShipOwner(id);
                   if (owner != 0) {
                       // The target's owner becomes the primary enemy: for a target of player 5,
                       // the aggressiveness is 5. With an unknown owner an existing primary enemy
                       // is kept, but a kill mission or "no fuel" gives way to passive, as neither
                       // goes with an intercept target.
                       ship.setAggressiveness(owner);
                   } else if (ship.getAggressiveness() == agg_Kill || ship.getAggressiveness() == agg_NoFuel) {
                       ship.setAggressiveness(agg_Passive);
                   }
               });
}

void WSimListWithHandler::editName(GSimShip& ship)
{
    simple_string name = ship.getName();
    if (UIInputLine::doStandardDialog(name, GSimObject::NAME_LENGTH, translate("Set Ship Name"), translate("Name:"),
                                      GSimObject::NAME_LENGTH, il_GameCharset)) {
        ship.setName(name);
    }
}

void WSimListWithHandler::editFriendlyCode(GSimShip& ship)
{
    simple_string code = ship.getFriendlyCode();
    // The codes on offer depend on whether the ship has any weapons.
    if (chooseFriendlyCode(getShipFriendlyCodes(isArmed(ship)), code)) {
        ship.setFriendlyCode(code);
        // Derives the random flags from the code just stored, so it must come after
        // setFriendlyCode().
        ship.setRandomFromFriendlyCode();
    }
}

void WSimListWithHandler::editAggressiveness(GSimShip& ship)
{
    StringList items;
    items.add(agg_Kill, translate("! - Kill Mission"));
    items.add(agg_Passive, translate("0 - Passive Ship"));
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        // The player number doubles as the item's key and as the aggressiveness value. It is shown
        // in hexadecimal, so player 10 appears as "A".
        items.add(player, strFormat(translate("%X - Primary Enemy %s"), player, race_names.getAdjectiveName(player)));
    }
    items.add(agg_NoFuel, translate("Z - No Fuel"));

    int aggressiveness = ship.getAggressiveness();
    if (!chooseFromList(translate("Set Aggressiveness"), items, items.size(), em(CHOICE_LIST_WIDTH), aggressiveness)) {
        return;
    }
    ship.setAggressiveness(aggressiveness);
    // The counterpart of editInterceptTarget(): these two settings exclude both a cloak and a
    // target, so both are cleared.
    if (aggressiveness == agg_Kill || aggressiveness == agg_NoFuel) {
        uncloak(ship);
        ship.setInterceptId(0);
    }
}

void WSimListWithHandler::editEngine(GSimShip& ship)
{
    StringList items;
    for (int engine = 1; engine <= NUM_ENGINES; ++engine) {
        items.add(engine, formatTranslatedNumberedItem(engine, getEngine(engine).getName()));
    }
    int engine = ship.getEngineType();
    if (chooseFromList(translate("Set Engine Type"), items, items.size(), em(CHOICE_LIST_WIDTH), engine)) {
        ship.setEngineType(engine);
    }
}

void WSimListWithHandler::editHullType(GSimShip& ship, bool adapt_owner)
{
    StringList items;
    for (int hull_id = 1; hull_id <= getNumHulls(); ++hull_id) {
        items.add(hull_id, getHull(hull_id).getName());
    }
    items.sortAlphabetically();
    // Added after sorting, so that it stays on top whatever its translation is.
    items.addFront(0, translate("Custom Ship"));

    const int old_hull = ship.getHullType();
    int hull_id = old_hull;
    const int width = getMaxTextWidth(*font_table[font_Normal], items) + UIStandardListbox::DEFAULT_MARGIN;
    if (!chooseFromList(translate("Set Hull Type"), items, HULL_LIST_LINES, width, hull_id)) {
        return;
    }
    ship.setHullType(hull_id);
    // Choosing the same hull again, or a custom ship, gives no reason to touch the owner.
    if (hull_id == old_hull || hull_id == 0 || !adapt_owner) {
        return;
    }

    // The ship has just been added, so it should be one that its owner can build.
    const int single = findSingleBuilder(hull_id);
    if (single > 0) {
        if (single != ship.getOwner()) {
            ship.setOwner(single);
            ship.setFriendlyCode("???");
            // A ship must not have its own owner as primary enemy. If a ship of player 2 with
            // enemy 7 gets a hull that only 7 can build, it goes to player 7 with a kill mission.
            if (ship.getAggressiveness() == single) {
                ship.setAggressiveness(agg_Kill);
            }
        }
    } else if (!canBuild(ship.getOwner(), hull_id)) {
        ship.setFriendlyCode("???");
    }
}
