/*
 * Fills the screen with a picture and puts a column of function-key buttons at its right edge,
 * each bound to a method of the window. The sound and general settings are edited in modal dialogs
 * and change only if the user confirms. Alt-C opens a further dialog with the console's messages.
 * The window takes its picture and layout from the root widget's size, so the root must exist
 * before the window is constructed.
 */
#include "client/background-window.h"

#include "client/sound-preferences.h"
#include "game/preferences.h"
#include "resmgr/manager.h"
#include "sound/device.h"
#include "ui/builder.h"
#include "ui/dialog.h"
#include "ui/root.h"
#include "ui/sound-dialog.h"
#include "ui/widgets/button.h"
#include "ui/widgets/checkbox.h"
#include "ui/widgets/console-view.h"
#include "ui/widgets/key-translator.h"
#include "util/console.h"
#include "util/translate.h"

namespace {

// Limits the height of the view, not what is stored: 40 lines give a view of 15, 6 lines one of 6.
constexpr int MAX_CONSOLE_LINES = 15;

Ptr<GfxPixmap> getBackground()
{
    return res_manager.getPixmap(ResId("bg.vcr", ui_root->getExtent().w));
}

} // namespace

WVcrBackgroundWindow::WVcrBackgroundWindow() : WImagePanel(simple_string(), getBackground())
{
    const struct {
        const char* label;
        int key;
        void (WVcrBackgroundWindow::*fires)();
    } buttons[] = {
        {"F2 - Sound Config", key_F2, &WVcrBackgroundWindow::showSoundConfig},
        {"F3 - General Config", key_F3, &WVcrBackgroundWindow::showGeneralConfig},
        {"F4 - Simulator", key_F4, &WVcrBackgroundWindow::onSimulator},
    };

    const int screen_width = ui_root->getExtent().w;
    int y = 0;
    UIBaseWidget* previous = nullptr;
    for (const auto& b : buttons) {
        auto& button = *holder.add(new UIMinimalButton(0, translate(b.label), b.key, false));
        UILayoutInfo info;
        button.getLayoutInfo(info);
        // Each button has its own preferred width and ends at the right edge. On a screen 640
        // wide, buttons of 100 by 20 would all start at x = 540, with y = 0, 21 and 42.
        button.setExtent(GfxRect(screen_width - info.pref_width, y, info.pref_width, info.pref_height));
        y += info.pref_height + 1;
        // In front of whatever the subclass adds, so that the buttons see their keys first.
        addChild(button, previous);
        // The next button goes behind this one, which keeps the children in the table's order; the
        // first, with null, goes to the front.
        previous = &button;
        button.addFireHandler(this, b.fires);
    }
}

bool WVcrBackgroundWindow::handleEvent(const UIEvent& event, bool second_pass)
{
    // Taken before the base class sees the event, and in either pass; returning true marks it as
    // handled.
    if (event.isKey(km_Alt + 'c')) {
        showConsoleMessages();
        return true;
    }
    return WImagePanel::handleEvent(event, second_pass);
}

void WVcrBackgroundWindow::showSoundConfig()
{
    SoundSettings settings = getSoundSettings();
    // The dialog works on a local copy, so a cancelled one leaves the settings in force untouched.
    // They are set before they are stored, since the storing function is not given them.
    if (editSoundSettings(settings)) {
        setSoundSettings(settings);
        storeSoundPreferences();
    }
}

void WVcrBackgroundWindow::showGeneralConfig()
{
    UIDialog dialog(translate("General Configuration"));
    UIBuilder content = dialog.getContent();
    UICheckbox& instant = content.addNew<UICheckbox>(100, translate("Instant battle result"), 'i', 2);
    content.addRow().addSpacer().addOkCancel();
    instant.setValue(getUserPreferences().vcr_instant_result() != 0);
    instant.requestFocus();

    if (dialog.runModal() == cm_OK) {
        getUserPreferences().vcr_instant_result.setValue(instant.getValue());
        UIBaseWidget* top = ui_root->getFirstChild();
        // The root's first child may be another widget on top of this window, and it is asked to
        // draw itself again after the change. There may be no child at all, hence the test for
        // null.
        if (top != nullptr && top != this) {
            top->requestRedraw();
        }
    }
}

void WVcrBackgroundWindow::showConsoleMessages()
{
    UIDialog dialog(translate("Console Messages"));
    UIBuilder content = dialog.getContent();
    content.addNew<WConsoleViewWithHandler>(console, std::min(console.getNumLines(), MAX_CONSOLE_LINES));
    content.addRow().addSpacer().addStopButton(translate("Close"), 0, key_Enter);
    // Space and Escape give the same code 0 as the Close button with Enter; the result is not
    // used, as there is nothing to confirm.
    dialog.getKeys().add(key_Space, 0, true).add(key_Escape, 0, true);

    dialog.pack();
    // Nine tenths of the screen, multiplied first so that the division loses less: 1024 gives 921,
    // where dividing first would give 918.
    const int min_width = 9 * ui_root->getExtent().w / 10;
    if (dialog.getExtent().w < min_width) {
        dialog.setSize(min_width, dialog.getExtent().h);
    }
    // Must follow the packing and widening, because the position depends on the final size.
    ui_root->centerWidget(dialog);
    ui_root->runModal(dialog);
}
