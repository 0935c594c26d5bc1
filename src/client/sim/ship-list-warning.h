#pragma once

#include "tolvek/string.h"

/// After a set-up has been loaded into sim_setup: tells the user in a box with that title when it seems to come from
/// another ship list, because values had to be `repaired` or the hulls do not match.
void warnIfOtherShipList(bool repaired, const simple_string& title);
