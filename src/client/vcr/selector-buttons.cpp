/*
 * Chains five buttons onto the given row, each with its own key, with a spacer between those that
 * send commands and those that stop the loop.
 */
#include "client/vcr/selector-buttons.h"

#include "client/vcr/commands.h"
#include "ui/keys.h"
#include "util/translate.h"

void addSelectorButtons(UIBuilder row)
{
    row.addCommandButton("↑", vcrcmd_Previous, '-')
        .addCommandButton("↓", vcrcmd_Next, '+')
        .addCommandButton(translate("ENTER - Play"), cm_OK, key_Enter)
        .addSpacer()
        .addStopButton(translate("F - File"), VCR_FILE_BUTTON, 'f')
        .addStopButton(translate("ESC - Exit"), cm_Cancel, key_Escape);
}
