#pragma once

#include "ui/widget.h"

#include <array>

class UIFrameGroup;
class UIScrollable;

/// Shows which part of a scrollable widget is in view. Holding an arrow scrolls by a line each tick.
class UIScrollbar : public UIWidget {
public:
    /// The scrollable must outlive the bar. The arrows look disabled for good if all its items fit at this moment.
    explicit UIScrollbar(UIScrollable& scrollable);

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;
    void onStateChange(uint32_t changed, bool set) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    enum Arrow { UP, DOWN };

    void updateArrowLook();
    void setArrowFlags(Arrow arrow, uint32_t flags);
    GfxRect getArrowRect(Arrow arrow) const;
    void drawTrack(GfxCanvas& canvas, const GfxRect& inner) const;
    bool trackPointer(Arrow arrow, const UIEvent& event);
    void scroll(Arrow arrow);

    UIScrollable& scrollable;
    SignalConnection change_connection;
    std::array<uint32_t, 2> arrow_flags{}; ///< State words, as of buttons.
    bool has_scrolled = false;             ///< Since the arrow was pressed.
};

/// Like wrapInFrame(), with a scroll bar to the right of the widget.
UIFrameGroup& wrapWithScrollbar(ObjectHolder& holder, UIScrollable& scrollable);
