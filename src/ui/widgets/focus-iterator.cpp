/*
 * Turns navigation keys into focus moves between sibling widgets with consecutive ids. handleEvent
 * looks the key up in a table, findAnchor checks that the focus is in the range, and focusNext
 * steps through the ids until it meets an enabled widget. Any other event goes to the base class.
 */
#include "ui/widgets/focus-iterator.h"

namespace {

struct FocusKey {
    int key;
    int flag;
    int direction;
};

constexpr FocusKey FOCUS_KEYS[] = {
    {key_Right, fi_Horizontal, +1},
    {key_Left, fi_Horizontal, -1},
    {key_Down, fi_Vertical, +1},
    {key_Up, fi_Vertical, -1},
    {key_Tab, fi_Tab, +1},
    {key_Tab | km_Shift, fi_Tab, -1},
    {key_PageDown, fi_Page, +1},
    {key_PageUp, fi_Page, -1},
    {key_End, fi_HomeEnd, +1},
    {key_Home, fi_HomeEnd, -1},
    {key_End | km_Ctrl, fi_HomeEnd, +1},
    {key_Home | km_Ctrl, fi_HomeEnd, -1},
};

const FocusKey* findFocusKey(const UIEvent& event, int flags)
{
    for (const FocusKey& entry : FOCUS_KEYS) {
        if (event.isKey(entry.key) && (flags & entry.flag)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

UIFocusIterator::UIFocusIterator(int first_id, int last_id, int flags)
    : first_id(first_id), last_id(last_id), flags(flags)
{
    setState(st_Disabled, true);
}

bool UIFocusIterator::handleEvent(const UIEvent& event, bool second_pass)
{
    const FocusKey* move = findFocusKey(event, flags);
    const UIBaseWidget* anchor = move ? findAnchor() : nullptr;
    if (!anchor) {
        return UIFixedWidget::handleEvent(event, second_pass);
    }

    // The search starts just outside the range and runs inward. With ids 10 to 14, End starts at
    // 15 and tries 14, then 13, until one is enabled.
    if (move->flag & (fi_Page | fi_HomeEnd)) {
        focusNext(move->direction > 0 ? last_id + 1 : first_id - 1, -move->direction, false);
    } else {
        focusNext(anchor->getId(), move->direction, move->flag == fi_Tab || (flags & fi_Wrap));
    }
    // The key counts as handled even if no other widget could take the focus.
    return true;
}

/// The widget of the range that holds the focus.
UIBaseWidget* UIFocusIterator::findAnchor() const
{
    // The focus may be in a nested widget without an id of the range, so the search climbs towards
    // the parent.
    UIBaseWidget* widget = getParent() ? getParent()->getFocusedWidget() : nullptr;
    for (; widget && widget != getParent(); widget = widget->getParent()) {
        if (isInRange(widget->getId())) {
            return widget;
        }
    }
    return nullptr;
}

void UIFocusIterator::focusNext(int start, int step, bool wrap)
{
    for (int candidate = start + step;; candidate += step) {
        if (wrap && !isInRange(candidate)) {
            candidate = step > 0 ? first_id : last_id;
        }
        // A wrapping search ends when it is back at its start, any other when it leaves the range.
        // Ids that no widget has are skipped.
        if (candidate == start || !isInRange(candidate)) {
            return;
        }
        UIBaseWidget* widget = getParent()->findById(candidate);
        if (widget && !widget->hasState(st_Disabled)) {
            requestSelect();
            widget->requestFocus();
            return;
        }
    }
}
