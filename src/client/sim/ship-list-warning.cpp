/*
 * Shows a single warning box if either sign points to another ship list; `repaired` alone is
 * enough, and then the hulls are not compared.
 */
#include "client/sim/ship-list-warning.h"

#include "game/sim/state.h"
#include "ui/widgets/message-box.h"
#include "util/translate.h"

void warnIfOtherShipList(bool repaired, const simple_string& title)
{
    if (repaired || !sim_setup.isMatchingShipList()) {
        showMessageBox(translate("This simulation seems to have been set up with a different ship list. To regenerate "
                                 "the intended results, restart the Simulator from the correct game directory."),
                       title);
    }
}
