#pragma once

#include "ui/widgets/abstract-checkbox.h"

/// A number that tells when it changes.
class ObservableInt {
public:
    explicit ObservableInt(int value) : value(value) {}

    int get() const { return value; }
    void set(int new_value);

    /// Raised with the new value.
    Signal1<int> sig_change;

private:
    int value;
};

/// Stands for one value of a number that it shares with the other buttons of its group.
class UIRadioButton : public UIAbstractCheckbox {
public:
    /// `shared` must outlive the button.
    UIRadioButton(int id, const simple_string& label, int key, ObservableInt& shared, int own_value);

    Ptr<GfxPixmap> getImage() const override;
    void onClick(int arg) override;

private:
    ObservableInt& shared;
    int own_value;
    SignalConnection connection;
};
