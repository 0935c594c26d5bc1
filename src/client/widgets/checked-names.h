#pragma once

#include "tolvek/string.h"

// A recording can hold any number as an owner or a weapon type. These make such numbers fit to be shown.

/// The owner itself if it is one of the slots 0..NUM_OWNERS, else the Alien Marauders' slot.
int getShownOwner(int owner);

/// The name in the ship list, or "unknown" for a type that it does not hold.
simple_string getBeamName(int type);
simple_string getLauncherName(int type);

/// The hull's names in the ship list, or "starship" for a hull that it does not hold.
simple_string getHullName(int hull);
simple_string getHullShortName(int hull);
