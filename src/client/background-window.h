#pragma once

#include "tolvek/object-holder.h"
#include "ui/widgets/image-panel.h"

/// The backdrop of the screens outside the simulator: a picture over the whole screen, with the buttons
/// "F2 - Sound Config", "F3 - General Config" and "F4 - Simulator" in the top right corner. Alt+C shows the console.
///
/// The owner gives it the extent of ui_root. It stays open when it is not modal, as under a recording's selector.
class WVcrBackgroundWindow : public WImagePanel {
public:
    WVcrBackgroundWindow();

    bool handleEvent(const UIEvent& event, bool second_pass) override;

    /// F4: each screen starts the simulator on its own game.
    virtual void onSimulator() = 0;

    void showSoundConfig();
    void showGeneralConfig();
    void showConsoleMessages();

private:
    ObjectHolder holder;
};
