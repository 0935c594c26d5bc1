#pragma once

#include "client/vcr/selector-buttons.h"
#include "ui/widgets/key-translator.h"
#include "ui/window.h"

class GVuskVcrDatabase;
class VuskVcrSelector;

/// The window around a VuskVcrSelector. It carries out the commands of client/vcr/commands.h, plays the current
/// battle on cm_OK, and ends with cm_Cancel on that command or on the quit key.
class VuskVcrSelectorWindow : public UIWindow {
public:
    /// The page must outlive the window.
    explicit VuskVcrSelectorWindow(VuskVcrSelector& selector);

    void playCurrent();

    bool handleCommand(const UICommand& cmd, UIBaseWidget& sender) override;

private:
    VuskVcrSelector& selector;
    UIKeyTranslator translator;
};

/// Shows the battles of the database over what is on the screen, which still gets the keys that the window does not
/// take. `battle`, counted from 1, is played at once; 0 plays none. Gives the result with which the window was left:
/// cm_Cancel, or VCR_FILE_BUTTON.
int runVuskSelector(GVuskVcrDatabase& database, int battle = 0);
