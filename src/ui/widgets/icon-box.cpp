/*
 * Draws a row of items, finds the one under the pointer and slides the row a step per tick.
 * scrollToCurrent sets `scroll_target`, and slide moves `scroll` towards it. Drawing and hit
 * testing both start at extent.x - scroll, so a click finds what is drawn there even in mid-slide.
 * Widths and the number of items are asked for afresh each time, so the items may change between
 * calls.
 */
#include "ui/widgets/icon-box.h"

#include "gfx/clip.h"
#include "gfx/draw.h"
#include "ui/skin.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How much of the next item stays in view.
constexpr int NEIGHBOR_WIDTH = 20;
constexpr int RIGHT_ALIGNED_NEIGHBOR_WIDTH = 10;

} // namespace

UIIconBox::UIIconBox(int width, int height) : width(width), height(height) {}

void UIIconBox::setCurrent(int index)
{
    if (getNumItems() == 0) {
        if (current > 0 || scroll > 0) {
            requestRedraw();
        }
        // An empty row resets without raising sig_change, as there is no index to report.
        current = scroll = scroll_target = scroll_speed = 0;
        return;
    }
    index = std::clamp(index, 0, getNumItems() - 1);
    if (index != current) {
        current = index;
        scrollToCurrent();
        requestRedraw();
        sig_change.raise(current);
    }
}

void UIIconBox::setCurrentRightAligned(int index)
{
    setCurrent(index);
    if (getNumItems() > 0) {
        // The item's right edge, plus a strip of the next item if there is one, goes to the right
        // edge of the box. With items 50 wide, index 5 and a box of 200, `right` is 300 + 10 and
        // the target 110.
        const int right = getItemOffset(current + 1) + (current + 1 < getNumItems() ? RIGHT_ALIGNED_NEIGHBOR_WIDTH : 0);
        scroll_target = std::max(right - extent.w, 0);
    }
    // `pressed` is still set while pick raises sig_change. If the listener rebuilds the items and
    // calls this, the held button must not pick whatever now lies under the pointer.
    if (pressed) {
        ignore_press = true;
    }
}

bool UIIconBox::scrollToCurrent()
{
    const int left = getItemOffset(current);
    const int excess = getItemOffset(current + 1) - extent.w;
    // Moves no further than needed. With ten items 50 wide, a box of 120 and scroll 0, item 3 has
    // `left` 150 and `excess` 80. The neighbour raises the target to 100, so the item shows at 50
    // to 100 with 20 pixels of item 4 after it.
    int target = scroll > left ? left : std::max(scroll, excess);
    if (current + 1 < getNumItems()) {
        target = std::max(target, excess + NEIGHBOR_WIDTH);
    }
    if (current > 0 && target >= left - NEIGHBOR_WIDTH) {
        target = std::max(target - NEIGHBOR_WIDTH, 0);
    }

    scroll_pending = false;
    if (target == scroll_target) {
        return false;
    }
    scroll_target = target;
    // A hidden box has no slide to show, so it jumps.
    if (!hasState(st_Visible)) {
        scroll = target;
        scroll_speed = 0;
    }
    return true;
}

void UIIconBox::drawContent(GfxCanvas& canvas)
{
    int x = extent.x - scroll;
    for (int index = 0; index < getNumItems() && x < extent.getRight(); ++index) {
        const int item_width = getItemWidth(index);
        if (x + item_width > extent.x) {
            const GfxRect area(x, extent.y, item_width, extent.h);
            GfxClipRect clip(area.getIntersection(extent), canvas);
            drawItem(index, clip, area, index == current ? im_Current : index == hover ? im_Hovered : im_Normal);
        }
        x += item_width;
    }

    // When the row has just become shorter, it may end before the box begins.
    x = std::max<int>(x, extent.x);
    if (x < extent.getRight()) {
        GfxContext ctx(canvas, *skin);
        ::drawBackground(ctx, GfxRect(x, extent.y, extent.getRight() - x, extent.h));
    }
    canvas.update(extent);
}

bool UIIconBox::handleEvent(const UIEvent& event, bool second_pass)
{
    if (isUnderPointer(event)) {
        requestSelect();
        if (event.isButtonDown()) {
            handlePress(findItemAt(event.x));
        } else {
            handleRelease(findItemAt(event.x));
        }
        return true;
    }
    if (event.type == ev_Mouse) {
        ignore_press = false;
        // A press that began inside survives leaving the box for as long as the button is held, so
        // coming back and releasing still picks.
        pressed = pressed && event.isButtonDown();
        setHover(NO_ITEM);
    } else if (event.type == ev_Tick && scroll != scroll_target) {
        slide();
    }
    return UIWidget::handleEvent(event, second_pass);
}

void UIIconBox::onStateChange(uint32_t changed, bool set)
{
    if ((changed & st_Selected) && !set) {
        setHover(NO_ITEM);
        finishPendingScroll();
        pressed = false;
    }
    UIWidget::onStateChange(changed, set);
}

void UIIconBox::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(width, height, li_GrowH);
}

void UIIconBox::handlePress(int item)
{
    if (select_on_release) {
        setHover(item);
        pressed = true;
    } else {
        setHover(NO_ITEM);
        // This runs for every mouse event with a button down, so dragging along the row picks one
        // item after another.
        if (!ignore_press) {
            pick(item);
        }
    }
}

void UIIconBox::handleRelease(int item)
{
    ignore_press = false;
    if (!select_on_release) {
        setHover(item);
        finishPendingScroll();
    } else if (pressed) {
        pick(item);
    }
}

void UIIconBox::pick(int item)
{
    if (item != NO_ITEM && item != current) {
        current = item;
        pressed = true;
        sig_change.raise(current);
        // Set after the signal, because a listener that calls scrollToCurrent clears it.
        scroll_pending = true;
        requestRedraw();
    }
    pressed = false;
}

void UIIconBox::setHover(int item)
{
    if (item != hover) {
        hover = item;
        requestRedraw();
    }
}

void UIIconBox::finishPendingScroll()
{
    if (scroll_pending && scrollToCurrent()) {
        requestRedraw();
    }
}

/// Speeds up while the target is far, and slows down as it comes near.
void UIIconBox::slide()
{
    const int distance = std::abs(scroll_target - scroll);
    // The square of the speed is held near the distance left. From rest at distance 100 the steps
    // grow from 1 to 8; then 64 pixels are left, 8 * 8 is no longer below that, and the next step
    // is 7.
    if (scroll_speed * scroll_speed < distance) {
        ++scroll_speed;
    } else if (scroll_speed > 1) {
        --scroll_speed;
    }

    if (scroll_speed < distance) {
        scroll += scroll < scroll_target ? scroll_speed : -scroll_speed;
    } else {
        scroll = scroll_target;
        scroll_speed = 0;
        // The row has moved under a pointer that may be still, so the hovered item may be another
        // one now.
        postMouseState();
    }
    requestRedraw();
}

/// The width of the items before this one.
int UIIconBox::getItemOffset(int index) const
{
    int offset = 0;
    // Capping the index lets callers pass current + 1 for the last item and get the width of the
    // whole row.
    for (int i = 0; i < std::min(index, getNumItems()); ++i) {
        offset += getItemWidth(i);
    }
    return offset;
}

int UIIconBox::findItemAt(int x) const
{
    int right = extent.x - scroll;
    for (int index = 0; index < getNumItems(); ++index) {
        right += getItemWidth(index);
        if (x < right) {
            return index;
        }
    }
    return NO_ITEM;
}
