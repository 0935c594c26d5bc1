#pragma once

#include "ui/builder.h"
#include "ui/window.h"

class UIKeyTranslator;

/// The usual dialog: a window with its children in a column, which owns the widgets that are made for it.
///
///     UIDialog dialog(translate("Rename"));
///     dialog.add(input);
///     dialog.getContent().addRow().addOkCancel().addSpacer();
///     if (dialog.runModal() == cm_OK) { ... }
class UIDialog : public UIWindow {
public:
    explicit UIDialog(const simple_string& title, UIFrameColor frame_color = frame_Blue,
                      UISkinType skin_type = wsk_Light, int border = DIALOG_BORDER);

    UIBuilder getContent() { return {*this, holder}; }

    /// The table for keys without a button. The first call appends it to the children.
    UIKeyTranslator& getKeys();

    /// Packs, centres and shows the dialog until it is stopped, and returns the result.
    int runModal();

    ObjectHolder holder;

private:
    UIKeyTranslator* key_translator = nullptr;
};
