/*
 * The bar stores no position: it reads top, size and visible from the scrollable whenever it
 * draws, and redraws on the scrollable's sig_change. Mouse events only update the flags of the two
 * arrows, except that a short tap scrolls on release. Ticks read those flags and scroll while an
 * arrow is held. Scrolling is done by setting the current item just outside the view.
 */
#include "ui/widgets/scrollbar.h"

#include "gfx/draw.h"
#include "gfx/frame.h"
#include "tolvek/object-holder.h"
#include "ui/widgets/button.h"
#include "ui/widgets/frame-group.h"
#include "ui/widgets/scrollable.h"

#include <algorithm>

namespace {

constexpr int ARROW_SIZE = 20;
constexpr uint32_t POINTER_FLAGS = st_Selected | bs_Pressed;

constexpr uint32_t THUMB_COLOR = color_BlueRamp + 1;
constexpr uint32_t TRACK_COLOR = color_BlueRamp + 3;
constexpr uint32_t IDLE_TRACK_COLOR = color_BlueRamp + 5;

/// Draws a raised frame, and returns what lies inside it.
GfxRect drawRim(GfxCanvas& canvas, const GfxRect& rect)
{
    drawRaisedFrame(canvas, rect);
    return {rect.x + 1, rect.y + 1, std::max(rect.w - 2, 0), std::max(rect.h - 2, 0)};
}

} // namespace

UIScrollbar::UIScrollbar(UIScrollable& scrollable)
    : scrollable(scrollable), change_connection(scrollable.sig_change.add(this, &UIScrollbar::requestRedraw))
{
    updateArrowLook();
}

void UIScrollbar::updateArrowLook()
{
    arrow_flags.fill(scrollable.getVisible() >= scrollable.getSize() ? st_Disabled : 0);
    requestRedraw();
}

void UIScrollbar::setArrowFlags(Arrow arrow, uint32_t flags)
{
    if (arrow_flags[arrow] != flags) {
        arrow_flags[arrow] = flags;
        requestRedraw();
    }
}

GfxRect UIScrollbar::getArrowRect(Arrow arrow) const
{
    return {extent.x, arrow == UP ? extent.y : extent.getBottom() - ARROW_SIZE, extent.w, ARROW_SIZE};
}

void UIScrollbar::getLayoutInfo(UILayoutInfo& info) const
{
    // The two arrows take 40 pixels, which leaves 20 for the track at the minimum height and 40 at
    // the preferred one.
    info.setSize(ARROW_SIZE, 4 * ARROW_SIZE, li_GrowV);
    info.min_height = 3 * ARROW_SIZE;
}

void UIScrollbar::drawContent(GfxCanvas& canvas)
{
    drawButtonFrame(canvas, getArrowRect(UP), "↑", arrow_flags[UP]);
    drawButtonFrame(canvas, getArrowRect(DOWN), "↓", arrow_flags[DOWN]);
    const GfxRect track(extent.x, extent.y + ARROW_SIZE, extent.w, std::max(extent.h - 2 * ARROW_SIZE, 0));
    drawTrack(canvas, drawRim(canvas, track));
    canvas.update(extent);
}

void UIScrollbar::drawTrack(GfxCanvas& canvas, const GfxRect& inner) const
{
    const int size = scrollable.getSize();
    const int visible = scrollable.getVisible();
    if (visible >= size) {
        drawSolidBar(canvas, inner, standard_palette_pixels[IDLE_TRACK_COLOR]);
        return;
    }

    // The top may lie beyond the last full page, which would push the thumb out of the track.
    const int top = std::min(scrollable.getTop(), size - visible);
    const int start = inner.h * top / size;
    // The end is derived from the item, not from a rounded thumb height, so the last page ends
    // exactly at the bottom. For 100 pixels, 50 items, 10 visible and top 20, the thumb goes from
    // 40 to 60; for top 40, from 80 to 100.
    const int end = inner.h * (top + visible) / size;
    drawSolidBar(canvas, inner, standard_palette_pixels[TRACK_COLOR]);
    const GfxRect thumb(inner.x, inner.y + start, inner.w, end - start);
    drawSolidBar(canvas, drawRim(canvas, thumb), standard_palette_pixels[THUMB_COLOR]);
}

bool UIScrollbar::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Mouse) {
        const bool up_changed = trackPointer(UP, event);
        // Both arrows are tracked before either result is tested. When the pointer goes straight
        // from one to the other, both looks have to change.
        const bool down_changed = trackPointer(DOWN, event);
        if (up_changed || down_changed) {
            return true;
        }
    } else if (event.type == ev_Tick && hasState(st_Selected) && !second_pass) {
        if (arrow_flags[UP] & bs_Pressed) {
            scroll(UP);
        } else if (arrow_flags[DOWN] & bs_Pressed) {
            scroll(DOWN);
        }
    }
    return UIWidget::handleEvent(event, second_pass);
}

/// True if the arrow's look has changed.
bool UIScrollbar::trackPointer(Arrow arrow, const UIEvent& event)
{
    const uint32_t old_flags = arrow_flags[arrow];
    // Only the pointer bits are worked out anew, so st_Disabled survives.
    uint32_t flags = old_flags & ~POINTER_FLAGS;
    if (getArrowRect(arrow).contains(event.x, event.getY())) {
        requestSelect();
        flags |= event.isButtonDown() ? POINTER_FLAGS : st_Selected;
        // While the arrow is not pressed, the flag is kept clear for the next press. A tick during
        // the press sets it, and the release then adds no further line.
        if (!(old_flags & bs_Pressed)) {
            has_scrolled = false;
        } else if (!event.isButtonDown() && !has_scrolled) {
            // A tap that was over before the next tick.
            scroll(arrow);
        }
    }
    setArrowFlags(arrow, flags);
    return flags != old_flags;
}

void UIScrollbar::scroll(Arrow arrow)
{
    has_scrolled = true;
    scrollable.requestFocus();
    if (arrow == UP) {
        // Asks for the item just above the view, or below it in the other case. With top 20 and 10
        // visible, that is item 19 or item 30. The correction points the same way, so that a
        // heading is passed and not bounced off.
        scrollable.setCurrent(scrollable.getTop() - 1, -1);
    } else {
        scrollable.setCurrent(scrollable.getTop() + scrollable.getVisible(), +1);
    }
}

void UIScrollbar::onStateChange(uint32_t changed, bool set)
{
    // Without the selection, ticks no longer scroll, and an arrow must not go on looking pressed
    // or lit.
    if ((changed & st_Selected) && !set) {
        for (const Arrow arrow : {UP, DOWN}) {
            setArrowFlags(arrow, arrow_flags[arrow] & ~POINTER_FLAGS);
        }
    }
    UIWidget::onStateChange(changed, set);
}

UIFrameGroup& wrapWithScrollbar(ObjectHolder& holder, UIScrollable& scrollable)
{
    UIFrameGroup& frame = wrapInFrame(holder, scrollable);
    frame.add(*holder.add(new UIScrollbar(scrollable)));
    return frame;
}
