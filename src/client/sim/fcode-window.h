#pragma once

#include "ui/dialog.h"
#include "ui/widgets/listbox.h"

class GFriendlyCodeList;
class UIInputLine;

/// The codes of a list, one a line, with their descriptions. The list must outlive it.
class WFCodeListbox : public UIListbox {
public:
    WFCodeListbox(int id, int lines, int width, const GFriendlyCodeList& codes);

    /// Goes to the first entry with exactly that code, unless the current entry has it already.
    void selectCode(const simple_string& code);

    /// Empty when the list is.
    simple_string getCurrentCode() const;

    void drawItems(GfxCanvas& canvas, int from, int to) override;

private:
    const GFriendlyCodeList& codes;
};

/// Where the user types a friendly code, picks one of a list or draws a random one. It changes nothing itself: on
/// cm_OK the caller takes getCode(). The list must outlive the window.
class WFCodeWindow : public UIDialog {
public:
    WFCodeWindow(const simple_string& title, const GFriendlyCodeList& codes);

    void setCode(const simple_string& code);
    const simple_string& getCode() const;

private:
    void onInputChange();
    void onListChange();
    void onRandom();

    UIInputLine& input;
    WFCodeListbox& list;
};

/// The special codes that a unit may use, in the order of friendly_codes.
GFriendlyCodeList getShipFriendlyCodes(bool armed);
GFriendlyCodeList getPlanetFriendlyCodes();

/// Runs the window "Set Friendly Code" from `code`. On OK it stores the new one in `code` and gives true.
bool chooseFriendlyCode(const GFriendlyCodeList& codes, simple_string& code);
