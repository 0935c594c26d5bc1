/*
 * Turns keys and clicks into calls of the sig_fire handlers. A mouse button held over the widget
 * sets bs_Pressed, and a later event there without it finishes the click. Losing the selection
 * clears bs_Pressed in onStateChange(), which is how a click is called off when the pointer
 * leaves.
 */
#include "ui/widgets/abstract-button.h"

#include "tolvek/assert.h"

UIAbstractButton& UIAbstractButton::sendCommandOnFire()
{
    sig_fire.add([this](int arg) { handleCommand({getId(), arg}, *this); });
    return *this;
}

UIAbstractButton& UIAbstractButton::stopOnFire()
{
    sig_fire.add([this] { stop(getId()); });
    return *this;
}

UIAbstractButton& UIAbstractButton::makeKeyPosting()
{
    setState(bs_KeyPosting, true);
    return *this;
}

bool UIAbstractButton::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Mouse) {
        return handleMouse(event);
    }
    // A click on a key-posting button posts its key, so taking that key here could fire the button
    // a second time.
    if (event.type == ev_Key && !hasState(st_Disabled | bs_KeyPosting) && matchesKey(event.key, second_pass)) {
        requestSelect();
        fire(event.x);
        return true;
    }
    return UIWidget::handleEvent(event, second_pass);
}

bool UIAbstractButton::matchesKey(int pressed, bool second_pass) const
{
    // '#' and '\' are one key on many keyboards.
    return pressed == key || (second_pass && (pressed == (key & ~km_Alt) || (key == '#' && pressed == '\\')));
}

bool UIAbstractButton::handleMouse(const UIEvent& event)
{
    if (!isUnderPointer(event) || hasState(st_Disabled)) {
        // Losing the selection also drops a press, so a release outside does not fire. The event
        // stays free for other widgets.
        deselect();
        return false;
    }
    requestSelect();
    if (event.isButtonDown()) {
        setState(bs_Pressed, true);
    } else if (hasState(bs_Pressed)) {
        finishClick();
    }
    return true;
}

void UIAbstractButton::finishClick()
{
    setState(bs_Pressed, false);
    // The argument is taken once and serves both the posted key and the handlers. The key is
    // posted first; with key 0 only the handlers run.
    const int argument = takePostArgument();
    if (hasState(bs_KeyPosting) && key != 0) {
        postKey(getKeyModifiers() | key, argument);
    }
    fire(argument);
}

bool UIAbstractButton::handleCommand(const UICommand& cmd, UIBaseWidget& sender)
{
    switch (cmd.code) {
    case cm_GetPopupPosition:
        ASSERT(cmd.infop);
        // The sender must supply room for two values: the left edge and the bottom of the button.
        cmd.infop[0] = extent.x;
        cmd.infop[1] = extent.getBottom();
        return true;
    case cm_SetHighlight:
    case cm_ClearHighlight:
        setState(bs_Highlighted, cmd.code == cm_SetHighlight);
        return true;
    default:
        return UIWidget::handleCommand(cmd, sender);
    }
}

void UIAbstractButton::onStateChange(uint32_t changed, bool set)
{
    UIWidget::onStateChange(changed, set);
    if (changed & st_Disabled) {
        deselect();
    }
    if (!hasState(st_Selected)) {
        // This writes the word directly, not through setState(), which would announce another
        // change from within this one.
        state &= ~bs_Pressed;
    }
    if (changed & (st_Selected | st_Disabled | bs_Pressed | bs_Alternate | bs_Highlighted)) {
        requestRedraw();
    }
}
