#pragma once

#include "client/vcr/commands.h"
#include "client/vcr/selector.h"
#include "ui/widgets/key-translator.h"
#include "ui/window.h"

/// The window around a WVcrSelector. It carries out the commands of client/vcr/commands.h, plays the battle on cm_OK,
/// and ends with cm_Cancel on that command or on the quit key, which it does not post again.
///
/// The caller sets the layout, and adds the page and buttons that send those commands.
class WVcrSelectorWindow : public UIWindow {
public:
    /// The page must outlive the window.
    explicit WVcrSelectorWindow(WVcrSelector& content);

    bool handleCommand(const UICommand& cmd, UIBaseWidget& sender) override;
    void onStateChange(uint32_t changed, bool set) override;

private:
    void showUnit(int side);

    WVcrSelector& content;
    UIKeyTranslator translator;
};
