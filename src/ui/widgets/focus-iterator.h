#pragma once

#include "ui/widget.h"

// The keys that a UIFocusIterator answers.
constexpr int fi_Horizontal = 0x01; ///< Left and Right.
constexpr int fi_Vertical = 0x02;   ///< Up and Down.
constexpr int fi_Tab = 0x04;        ///< Tab and Shift+Tab, which always wrap.
constexpr int fi_Page = 0x08;       ///< PgUp and PgDn go to the ends.
constexpr int fi_HomeEnd = 0x10;    ///< Home and End do so, also with Ctrl.
constexpr int fi_Wrap = 0x20;       ///< The arrow keys go on at the other end.

/// An invisible child that moves the focus among the enabled widgets below its parent whose ids lie in a range, in the
/// order of the ids. It takes its keys only while the focus is in one of these widgets.
class UIFocusIterator : public UIFixedWidget {
public:
    UIFocusIterator(int first_id, int last_id, int flags);

    void drawContent(GfxCanvas&) override {}
    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    bool isInRange(int widget_id) const { return widget_id >= first_id && widget_id <= last_id; }
    UIBaseWidget* findAnchor() const;
    void focusNext(int start, int step, bool wrap);

    int first_id;
    int last_id;
    int flags;
};
