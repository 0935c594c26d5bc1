#pragma once

#include "ui/widgets/number-selector.h"

class ObjectHolder;
class StringList;

/// A number selector that shows the text of the list item whose key is the value, or else the number.
class UIComboBox : public UINumberSelector {
public:
    /// The list must outlive the box.
    UIComboBox(int id, int minimum, int maximum, const StringList& list);

    /// Adds the box to the container in a row with "-", "+" and a button for the list (Tab). The holder gets the row
    /// and the buttons, but not the box.
    UIComboBox& addWithButtons(UIBaseWidget& container, ObjectHolder& holder);

    /// Lets the user pick the value from a popup menu.
    void showPopup();

    void drawContent(GfxCanvas& canvas) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    const StringList& list;
};
