/*
 * Turns clicks into a countdown whose every change redraws the box and raises sig_change.
 */
#include "ui/widgets/checkbox.h"

#include "gfx/pixmap.h"
#include "resmgr/manager.h"

void UICheckbox::setValue(int new_value)
{
    if (new_value != value) {
        value = new_value;
        requestRedraw();
        sig_change.raise(getId());
    }
}

Ptr<GfxPixmap> UICheckbox::getImage() const
{
    return res_manager.getPixmap(ResId("cb", value + 1));
}

void UICheckbox::onClick(int)
{
    // With a count of 3, clicks lead from 0 to 2, 1 and 0.
    setValue((value == 0 ? count : value) - 1);
    requestFocus();
}
