#pragma once

#include "tolvek/string.h"

/// The sections of a short-name file. Torpedoes and their launchers share one.
enum GShortNameSection { sn_Hulls, sn_Engines, sn_Beams, sn_Torps, sn_COUNT };

void clearShortNames();

/// Reads the optional files "names.usr" and "names.zv", and before them their variants for the user's language. The
/// first definition of a name wins. Bad lines are console warnings.
void loadShortNames();

/// The short name for that id, else the one for that long name, else the long name.
simple_string getShortName(GShortNameSection section, int id, const simple_string& long_name);
