#pragma once

#include "ui/dialog.h"

/// A wrapped text over a centred row of buttons. Enter ends it with cm_OK and Esc with cm_Cancel, unless a button has
/// that key. It is run once: `if (UIMessageBox(question, title).doYesNoDialog()) { ... }`.
class UIMessageBox : public UIDialog {
public:
    UIMessageBox(const simple_string& text, const simple_string& title);

    /// A button that ends the box with its id.
    UIMessageBox& addButton(int id, const simple_string& label, int key);

    /// A key that ends the box with that value.
    UIMessageBox& addKey(int value, int key);

    /// Shows the box and returns its result.
    int run() override;

    /// Adds "Yes" and "No" and runs. True for Yes, which Space means as well.
    bool doYesNoDialog();

    /// Adds "OK" and runs.
    void doOkDialog();

private:
    UIBuilder getButtonRow() { return {button_row, holder}; }

    UIGroup button_row;
};

/// A notice with an "OK" button. Returns when it is closed.
void showMessageBox(const simple_string& text, const simple_string& title);
