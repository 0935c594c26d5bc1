/*
 * A button that greys itself out when its key makes no sense for the list's current ship. It
 * checks once when it is built and again whenever the cursor, a ship or the structure of the
 * set-up changes.
 */
#include "client/sim/ship-button.h"

#include "client/sim/choosers.h"
#include "client/sim/unit-list.h"
#include "game/hull.h"
#include "game/sim/game-interface.h"
#include "game/sim/state.h"

WSimShipButton::WSimShipButton(WSimList& list, const simple_string& label, int key)
    : UIButton(label, key),
      list(list),
      conn_list(list.sig_change.add(this, &WSimShipButton::updateState)),
      conn_ship(list.getSetup().sig_ship_change.add(this, &WSimShipButton::updateState)),
      conn_structure(list.getSetup().sig_structure_change.add(this, &WSimShipButton::updateState))
{
    updateState();
}

void WSimShipButton::updateState()
{
    const GSimShip* ship = list.getCurrentShip();
    // Without a current ship the button is disabled whatever its key, and appliesTo() isn't
    // called, since it needs a ship.
    setState(st_Disabled, !ship || !appliesTo(*ship));
    setState(bs_Alternate, ship && getKey() == 'r' && ship->hasFlag(sim_Random));
}

bool WSimShipButton::appliesTo(const GSimShip& ship) const
{
    const GHull* hull = ship.getHull();
    switch (getKey()) {
    case key_Enter:
        return list.getSetup().getNumUnits() >= 2;
    case '1':
        // A ship without a hull has no limits to look up, so its weapons can be chosen freely.
        return !hull || hull->getMaxBeams() != 0;
    case '2':
        return !hull || hull->getMaxLaunchers() != 0 || hull->getNumBays() != 0;
    case 'l':
        return hasExperienceLevels();
    case 'm':
        return !hull;
    case 'u':
        return canUpdateFromGame(ship);
    case 'w':
    case key_F1:
        return canWriteToGame(ship);
    default:
        return true;
    }
}
