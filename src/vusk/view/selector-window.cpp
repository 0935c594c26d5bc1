/*
 * Wraps the selector page in a window and maps keys and buttons to commands, which all meet in
 * handleCommand. runVuskSelector builds the window, can play one battle at once, and then runs the
 * event loop until a command or button stops it. Playing opens a second loop on top, after which
 * the selector carries on.
 */
#include "vusk/view/selector-window.h"

#include "client/vcr/commands.h"
#include "tolvek/object-holder.h"
#include "ui/builder.h"
#include "ui/keys.h"
#include "ui/root.h"
#include "util/translate.h"
#include "vusk/database.h"
#include "vusk/view/play-screen.h"
#include "vusk/view/selector.h"

namespace {

// The wheel steps through the battles like the arrow keys, and the quit key leaves like a cancel.
constexpr UIKeyTranslator::Entry KEYS[] = {
    {key_Up, vcrcmd_Previous, false},      {key_Down, vcrcmd_Next, false}, {key_WheelDown, vcrcmd_Next, false},
    {key_WheelUp, vcrcmd_Previous, false}, {key_Quit, cm_Cancel, false},
};

} // namespace

VuskVcrSelectorWindow::VuskVcrSelectorWindow(VuskVcrSelector& selector)
    : UIWindow(translate("Visual Combat Recorder"), frame_Blue, wsk_Light, DIALOG_BORDER),
      selector(selector),
      translator(KEYS)
{
    add(translator);
}

void VuskVcrSelectorWindow::playCurrent()
{
    playVuskBattle(selector.getDatabase().getBattle(selector.getCurrent()));
}

bool VuskVcrSelectorWindow::handleCommand(const UICommand& cmd, UIBaseWidget& sender)
{
    switch (cmd.code) {
    case vcrcmd_Next:
        selector.next();
        return true;
    case vcrcmd_Previous:
        selector.previous();
        return true;
    // This command, sent by the L button, opens the details here instead of moving through the
    // battles.
    case vcrcmd_Left:
        selector.showDetails();
        return true;
    case cm_OK:
        playCurrent();
        return true;
    case cm_Cancel:
        stop(cm_Cancel);
        return true;
    default:
        return UIWindow::handleCommand(cmd, sender);
    }
}

int runVuskSelector(GVuskVcrDatabase& database, int battle)
{
    ObjectHolder holder;
    VuskVcrSelector selector(database);
    VuskVcrSelectorWindow window(selector);
    window.setLayout(vbox_layout_5);
    if (battle > 0) {
        // Turns the count from 1 into an index from 0, which setCurrent limits. With 3 battles, a
        // request for battle 5 selects and plays the last, index 2.
        selector.setCurrent(battle - 1);
    }

    const UIBuilder content(window, holder);
    const UIBuilder row = content.addRow();
    row.add(selector);
    row.addColumn().addCommandButton("L", vcrcmd_Left, 'l').addSpacer();
    addSelectorButtons(content.addRow());
    // The keys that the window does not take go on to the window below.
    window.setState(st_Modal, false);
    window.pack();
    ui_root->centerWidget(window);
    ui_root->addWindow(window);
    if (battle > 0) {
        // Played only after the window has been added, so that the selector is on the screen when
        // the battle is left. Its own loop starts after that.
        window.playCurrent();
    }
    const int result = ui_root->run();
    ui_root->removeWindow(window);
    return result;
}
