/*
 * Turns keys and commands into calls on the battle page. The translator maps navigation keys to
 * the commands that the buttons send, so both arrive in handleCommand(). Changes of focus tell the
 * page whether another window lies above it, and thus whether it may compute.
 */
#include "client/vcr/selector-window.h"

#include "client/dialogs/combat-info.h"
#include "ui/keys.h"
#include "util/translate.h"

namespace {

// Tab is also the key of the page's list button, and leads to chooseFromList() from here. The quit
// key becomes a plain cancel.
constexpr UIKeyTranslator::Entry KEYS[] = {
    {key_Up, vcrcmd_Previous, false}, {key_PageUp, vcrcmd_Previous, false}, {key_WheelUp, vcrcmd_Previous, false},
    {key_Down, vcrcmd_Next, false},   {key_PageDown, vcrcmd_Next, false},   {key_WheelDown, vcrcmd_Next, false},
    {key_Tab, vcrcmd_List, false},    {key_Quit, cm_Cancel, false},
};

} // namespace

WVcrSelectorWindow::WVcrSelectorWindow(WVcrSelector& content)
    : UIWindow(translate("Visual Combat Recorder")), content(content), translator(KEYS)
{
    add(translator);
}

bool WVcrSelectorWindow::handleCommand(const UICommand& cmd, UIBaseWidget& sender)
{
    switch (cmd.code) {
    case vcrcmd_Previous:
        content.previous();
        return true;
    case vcrcmd_Next:
        content.next();
        return true;
    case vcrcmd_Left:
        showUnit(0);
        return true;
    case vcrcmd_Right:
        showUnit(1);
        return true;
    case vcrcmd_List:
        content.chooseFromList();
        return true;
    case cm_OK:
        content.play();
        return true;
    case cm_Cancel:
        stop(cm_Cancel);
        return true;
    default:
        return UIWindow::handleCommand(cmd, sender);
    }
}

void WVcrSelectorWindow::onStateChange(uint32_t changed, bool set)
{
    UIWindow::onStateChange(changed, set);
    // The topmost window is the one with the focus.
    if (changed & st_Focused) {
        // `set` is true when the focus arrives, which means that the page is uncovered.
        content.setCovered(!set);
    }
}

void WVcrSelectorWindow::showUnit(int side)
{
    // The number is -1 for an empty database, which has no unit to show.
    if (content.getCurrent() >= 0) {
        showCombatInfo(content.getDatabase(), content.getCurrent(), side);
    }
}
