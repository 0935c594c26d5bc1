#pragma once

#include "ui/widget.h"

struct GfxContext;

/// A text in a box with a tail that points at a place. The next key or mouse event closes it, and is not used up.
class UITooltip : public UIFixedWidget {
public:
    UITooltip(const simple_string& text, int x, int y);

    void drawContent(GfxCanvas& canvas) override;
    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    void drawWithTailBelow(GfxContext& ctx) const;
    void drawWithTailAbove(GfxContext& ctx) const;

    const simple_string text;
    const int point_x; ///< The column of the tail's tip.
    bool tail_below = false;
};

/// Shows a UITooltip, and returns when it has been closed.
void showTooltip(const simple_string& text, GfxPoint point);

/// Tells a widget when the pointer has rested on it long enough for a tooltip.
class UITooltipTrigger {
public:
    explicit UITooltipTrigger(UIBaseWidget& widget) : widget(widget) {}

    /// To be given the widget's events. True if a tooltip is due, and again on every tick until something moves.
    bool handleEvent(const UIEvent& event);

    /// To be called from the widget's onStateChange.
    void onStateChange();

    GfxPoint getPosition() const { return position; }

private:
    UIBaseWidget& widget;
    bool hovering = false;
    GfxPoint position;
    int count = 0; ///< Tick events since the last key or mouse event.
};
