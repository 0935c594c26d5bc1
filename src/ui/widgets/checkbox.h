#pragma once

#include "ui/widgets/abstract-checkbox.h"

/// A check box with the values 0 to `count` - 1. A click counts down, and from 0 goes to the highest.
class UICheckbox : public UIAbstractCheckbox {
public:
    UICheckbox(int id, const simple_string& label, int key, int count = 2)
        : UIAbstractCheckbox(id, label, key), count(count)
    {}

    int getValue() const { return value; }

    /// Takes any number. Value n shows the picture "cb" n + 1.
    void setValue(int new_value);

    Ptr<GfxPixmap> getImage() const override;
    void onClick(int arg) override;

    /// Raised with the id when the value has changed.
    Signal1<int> sig_change;

private:
    int value = 0;
    int count;
};
