#pragma once

class WSimList;

// Commands on the list's current ship. Without one they do nothing. The caller notifies the set-up's listeners.

/// The dialog in which the user forces abilities on or off.
void editShipAbilities(WSimList& list);

/// The cursor follows the ship.
void moveShipUp(WSimList& list);
void moveShipDown(WSimList& list);
