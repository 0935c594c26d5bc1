/*
 * Key steps, increment() and decrement() meet in stepBy(), which selects the widget and works out
 * the sum. setValue() then clamps it, and redraws and raises sig_change only if the number
 * differs. doStandardDialog() puts the selector itself into a local dialog, so the number changes
 * directly and no copy is written back at the end.
 */
#include "ui/widgets/number-selector.h"

#include "ui/dialog.h"
#include "ui/widgets/static-text.h"
#include "util/math.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr int LARGE_STEP = 100;

/// +1 or -1 for a key that steps, whatever its modifiers; else 0.
int getDirection(int key)
{
    const int code = key & ~km_All;
    if (code == '+' || code == key_Right) {
        return 1;
    }
    return code == '-' || code == key_Left ? -1 : 0;
}

} // namespace

UINumberSelector::UINumberSelector(int id, int minimum, int maximum, int step)
    : UIWidget(id), value(minimum), minimum(minimum), maximum(maximum), step(step)
{}

void UINumberSelector::setValue(int new_value)
{
    // The outer min() decides for an empty range: with a minimum of 5 and a maximum of 3, every
    // value becomes 3.
    new_value = std::min(std::max(new_value, minimum), maximum);
    if (new_value != value) {
        value = new_value;
        requestRedraw();
        sig_change.raise(getId());
    }
}

void UINumberSelector::setRange(int new_minimum, int new_maximum)
{
    minimum = new_minimum;
    maximum = new_maximum;
    // The range may be on show even if the value stays.
    requestRedraw();
    // Clamps the old value to the new range: 50 becomes 10 if the range is now 0 to 10, and
    // sig_change is raised.
    setValue(value);
}

void UINumberSelector::increment(int amount)
{
    stepBy(1, amount);
}

void UINumberSelector::decrement(int amount)
{
    stepBy(-1, amount);
}

bool UINumberSelector::doStandardDialog(const simple_string& title, const simple_string& prompt)
{
    constexpr int ID_OK = 1000;
    constexpr int ID_CANCEL = 1001;

    UIDialog dialog(title);
    const UIBuilder content = dialog.getContent();
    content.addNew<UIStaticText>(prompt);
    content.addRow().addKeyButton("-", '-').add(*this).addKeyButton("+", '+');
    content.addRow()
        .addStopButton(translate("OK"), ID_OK, key_Enter)
        .addStopButton(translate("Cancel"), ID_CANCEL, key_Escape)
        .addSpacer();
    // handleStepKey() is reached only while the selector has the focus.
    requestFocus();
    return dialog.runModal() == ID_OK;
}

bool UINumberSelector::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Key && hasState(st_Focused) && handleStepKey(event)) {
        return true;
    }
    // The first click only brings the focus. Once focused, clicks go to the base class.
    if (isUnderPointer(event) && event.isButtonDown() && !hasState(st_Focused)) {
        requestSelect();
        requestFocus();
        return true;
    }
    return UIWidget::handleEvent(event, second_pass);
}

bool UINumberSelector::handleStepKey(const UIEvent& event)
{
    const int direction = getDirection(event.key);
    if (direction == 0) {
        return false;
    }
    switch (event.key & km_All) {
    case 0:
        // A key event can bring its own amount in x, which then replaces the step.
        stepBy(direction, event.x != 0 ? event.x : step);
        return true;
    case km_Shift:
        stepBy(direction, 1);
        return true;
    case km_Ctrl:
        stepBy(direction, LARGE_STEP);
        return true;
    case km_Alt:
        requestSelect();
        setValue(direction > 0 ? maximum : minimum);
        return true;
    default:
        return false;
    }
}

void UINumberSelector::stepBy(int direction, int amount)
{
    requestSelect();
    // The sum is made in 64 bits, as value plus amount may not fit an int. It is cut to the int
    // range before setValue() clamps it further.
    setValue(saturate<int>(value + int64_t{direction} * (amount != 0 ? amount : 1)));
}
