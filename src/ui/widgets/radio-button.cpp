/*
 * Buttons of a group store no checked state: a click sets the shared number, whose signal makes
 * each of them redraw and compare it with its own value. Setting an equal number raises nothing.
 */
#include "ui/widgets/radio-button.h"

#include "gfx/pixmap.h"
#include "resmgr/manager.h"

void ObservableInt::set(int new_value)
{
    if (new_value != value) {
        value = new_value;
        sig_change.raise(value);
    }
}

UIRadioButton::UIRadioButton(int id, const simple_string& label, int key, ObservableInt& shared, int own_value)
    : UIAbstractCheckbox(id, label, key),
      shared(shared),
      own_value(own_value),
      connection(shared.sig_change.add(this, &UIRadioButton::requestRedraw))
{}

Ptr<GfxPixmap> UIRadioButton::getImage() const
{
    return res_manager.getPixmap(ResId("radio", shared.get() == own_value ? 2 : 1));
}

void UIRadioButton::onClick(int)
{
    shared.set(own_value);
    requestFocus();
}
