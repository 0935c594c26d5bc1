#pragma once

#include "ui/widget.h"

/// Shows a help page in a modal window, from which the user may follow links to others.
///
/// The page "orvex2:vcr" is in the resource "help.orvex2"; one without a colon, such as the index "help", is in the
/// resource "help". If it cannot be had, the window says so.
void doHelpDialog(const simple_string& page);

/// An invisible child that gives its window the help keys: Alt+H, and also H and F1 if nobody else wants them.
class WHelpWidget : public UIFixedWidget {
public:
    explicit WHelpWidget(const simple_string& page) : page(page) {}

    void drawContent(GfxCanvas&) override {}
    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    simple_string page;
};
