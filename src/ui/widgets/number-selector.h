#pragma once

#include "ui/widget.h"

/// An integer within a range, stepped by "+", "-", Left and Right: by 1 with Shift, by 100 with Ctrl, and to the end
/// of the range with Alt. The subclass draws it.
class UINumberSelector : public UIWidget {
public:
    /// The value starts at the minimum.
    UINumberSelector(int id, int minimum, int maximum, int step);

    int getValue() const { return value; }
    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }

    /// Clamps to the range. If the range is empty, the maximum wins.
    void setValue(int new_value);
    void setRange(int new_minimum, int new_maximum);

    /// An amount of 0, which is what a button fires with, counts as 1.
    void increment(int amount);
    void decrement(int amount);

    /// Shows this selector, which must have no parent, in a modal window. True for OK.
    /// The selector keeps the value that it has reached, also after Cancel.
    bool doStandardDialog(const simple_string& title, const simple_string& prompt);

    bool handleEvent(const UIEvent& event, bool second_pass) override;

    Signal1<int> sig_change; ///< Raised with the id after every change of the value.

private:
    bool handleStepKey(const UIEvent& event);
    void stepBy(int direction, int amount);

    int value;
    int minimum;
    int maximum;
    const int step;
};
