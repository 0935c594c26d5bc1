#include "ui/widgets/listbox.h"

#include "gfx/clip.h"
#include "gfx/draw.h"
#include "tolvek/assert.h"
#include "tolvek/object-holder.h"
#include "ui/fonts.h"
#include "ui/root.h"
#include "ui/skin.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MIN_LINES = 3;
constexpr int LINES_LEFT_TO_WINDOW = 10; // For the title, the buttons and some air around a list of default height.
constexpr int DRAG_MARGIN = 8;           // Dragging this far above or below the list scrolls it.
constexpr int POPUP_INDENT = 10;
constexpr int MAX_TURNS = 3; // By the third turn at an end, a search has seen every item.

/// For the current line of the menu look.
UISkin& getMarkSkin(UIFocusState focus)
{
    static UISkin unfocused({15, 3, 9, 4, 15, 15, 2, 7, 1, 15, 8, 0, 2, 68, 75, 72, 0});
    static UIWindowSkin focused(wsk_Black);
    return focus == fs_None ? unfocused : focused;
}

} // namespace

UIListbox::UIListbox(int id, int lines, int width, int item_count)
    : UIScrollable(id), lines(lines), width(width), item_height(font_line_height[font_Normal])
{
    size = item_count;
    if (lines < 0) {
        setDefaultHeight();
    }
}

void UIListbox::setDefaultHeight()
{
    const int room = (ui_root->getExtent().h - header_height) / item_height - LINES_LEFT_TO_WINDOW;
    lines = std::max(std::min(size, room), MIN_LINES);
}

void UIListbox::getLayoutInfo(UILayoutInfo& info) const
{
    const int pref_lines = std::max(lines, 1);
    info.setSize(width, pref_lines * item_height + header_height, li_GrowH | li_GrowV);
    info.min_height = std::min(pref_lines, MIN_LINES) * item_height + header_height;
}

void UIListbox::onExtentChange(const GfxRect& old_extent, bool silent)
{
    UIScrollable::onExtentChange(old_extent, silent);
    popup_point.reset();
    visible = std::max((extent.h - header_height) / item_height, 1);
    top = size <= visible ? 0 : std::max(current - visible / 2, 0);
    normalize();
    sig_change.raise(getId());
}

void UIListbox::onStateChange(uint32_t changed, bool set)
{
    UIScrollable::onStateChange(changed, set);
    if (changed & st_Focused) {
        redrawCurrentItem();
    }
}

void UIListbox::setCurrent(int pos, int corr)
{
    ASSERT(corr);
    const std::optional<int> found = findAccessible(pos, corr);
    if (!found) {
        return;
    }
    pos = *found;
    ASSERT(pos >= 0 && pos < getSize() && isAccessible(pos));

    const int old_top = top;
    const int old_current = std::exchange(current, pos);
    normalize();
    if ((top == old_top && current == old_current) || !isShown()) {
        return;
    }

    sig_change.raise(getId());
    if (top != old_top) {
        requestRedraw();
    } else {
        redrawItems(std::min(old_current, current), std::max(old_current, current));
    }
}

std::optional<int> UIListbox::findAccessible(int pos, int corr) const
{
    if (size <= 0) {
        return std::nullopt;
    }
    const int last = size - 1;
    pos = std::clamp(pos, 0, last);
    for (int turns = 0; !isAccessible(pos); pos = std::clamp(pos + corr, 0, last)) {
        if (pos == 0 || pos == last) {
            corr = pos == 0 ? +1 : -1;
            if (++turns == MAX_TURNS) {
                return std::nullopt;
            }
        }
    }
    return pos;
}

/// Whether there is such an item, and it cannot be chosen.
bool UIListbox::isBarred(int index) const
{
    return index >= 0 && index < size && !isAccessible(index);
}

/// An empty list has no current item, though `current` is 0.
bool UIListbox::isCurrentItem(int index) const
{
    return index == current && index < size;
}

int UIListbox::getItemAt(int y) const
{
    return top + (y - extent.y - header_height) / item_height;
}

GfxRect UIListbox::getLineRect(int line, int count) const
{
    return {extent.x, extent.y + header_height + line * item_height, extent.w, count * item_height};
}

// Drawing

void UIListbox::drawContent(GfxCanvas& canvas)
{
    const bool has_partial_line = extent.h - header_height > visible * item_height;
    drawLines(canvas, 0, has_partial_line ? visible + 1 : visible);
    canvas.update(extent);
}

void UIListbox::drawLines(GfxCanvas& canvas, int from, int to)
{
    GfxClipRect clipped(extent, canvas);
    drawItems(clipped, from, to);
}

void UIListbox::redrawCurrentItem()
{
    redrawItems(current, current);
}

void UIListbox::redrawItems(int first, int last)
{
    const int from = std::max(first - top, 0);
    const int to = std::min(last - top + 1, visible);
    if (!isShown() || from >= to) {
        return;
    }

    ObjectHolder holder;
    GfxCanvas& canvas = getParent()->getChildCanvas(*this, holder);
    if (const GfxLock lock(canvas); lock) {
        drawLines(canvas, from, to);
    }
    canvas.update(getLineRect(from, to - from));
}

GfxRect UIListbox::prepareItem(GfxContext& ctx, UIListLook look, int line) const
{
    if (!ctx.font) {
        ctx.setFont(*font_table[font_Normal]);
    }
    const GfxRect rect = getLineRect(line, 1);
    if (look == look_Skin) {
        prepareInSkin(ctx, rect, top + line);
    } else {
        prepareAsMenu(ctx, rect, top + line, look == look_Menu);
    }
    return rect;
}

void UIListbox::prepareInSkin(GfxContext& ctx, const GfxRect& rect, int index) const
{
    ctx.color_scheme = skin;
    const bool faded = hasState(st_Disabled) || isBarred(index);
    const bool is_current = !faded && isCurrentItem(index);
    if (is_current && getFocusState() != fs_None) {
        drawSolidBar(ctx, rect, skin_Text);
        ctx.setColor(skin_Inverse);
        return;
    }

    ::drawBackground(ctx, rect);
    ctx.setColor(faded ? skin_Faded : skin_Text);
    if (is_current) {
        drawRectangle(ctx, rect);
    }
}

void UIListbox::prepareAsMenu(GfxContext& ctx, const GfxRect& rect, int index, bool marked) const
{
    ctx.color_scheme = marked && isCurrentItem(index) ? &getMarkSkin(getFocusState()) : &getDefaultSkin();
    ctx.setColor(isBarred(index) || (marked && hasState(st_Disabled)) ? skin_Faded : skin_Text);
    ::drawBackground(ctx, rect);
}

// Input

bool UIListbox::handleEvent(const UIEvent& event, bool second_pass)
{
    if (!hasState(st_Disabled)) {
        if (event.type == ev_Key && hasState(st_Focused) && handleKey(event.key)) {
            return true;
        }
        if (event.type == ev_Mouse && handleMouse(event, second_pass)) {
            return true;
        }
    }
    return UIScrollable::handleEvent(event, second_pass);
}

bool UIListbox::handleKey(int key)
{
    if (hasState(lb_MenuKeys) && (key == '#' || key == '\\' || key == key_Menu)) {
        requestSelect();
        sig_menu.raise(getId());
        return true;
    }
    if (hasState(lb_NoPageKeys) && (key == key_PageUp || key == key_PageDown)) {
        return false;
    }
    return moveByKey(key);
}

bool UIListbox::moveByKey(int key)
{
    const struct {
        int key, other_key, pos, corr;
    } moves[] = {
        {key_Up, key_WheelUp, current - 1, -1},
        {key_Down, key_WheelDown, current + 1, +1},
        {key_Home, key_Home, 0, +1},
        {key_End, key_End, size - 1, -1},
        {key_PageUp, key_PageUp | km_Shift, current - visible, -1},
        {key_PageDown, key_PageDown | km_Shift, current + visible, -1},
    };
    for (const auto& move : moves) {
        if (key == move.key || key == move.other_key) {
            requestSelect();
            setCurrent(move.pos, move.corr);
            return true;
        }
    }
    return false;
}

bool UIListbox::handleMouse(const UIEvent& event, bool second_pass)
{
    const bool is_menu = hasState(lb_MenuMode);
    const int margin = second_pass && !is_menu ? DRAG_MARGIN : 0;
    const int y = event.getY();
    const bool in_reach = event.x >= extent.x && event.x < extent.getRight() && y >= extent.y + header_height - margin
                          && y < extent.getBottom() + margin;
    if (!in_reach || !(is_menu || event.isButtonDown() || event.isDoubleClick())) {
        finishClick(event);
        return false;
    }

    requestSelect();
    requestFocus();
    if (is_menu) {
        handleMenuButtons(event);
    } else {
        followPointer(y);
        handleButtons(event);
    }
    return true;
}

void UIListbox::followPointer(int y)
{
    if (y < extent.y + header_height) {
        setCurrent(top - 1, -1);
    } else if (y >= extent.getBottom()) {
        setCurrent(top + visible, +1);
    } else if (const int index = getItemAt(y); !isBarred(index)) {
        setCurrent(index, +1);
    }
}

void UIListbox::handleButtons(const UIEvent& event)
{
    if (event.getButtons() & mb_Right) {
        popup_point = GfxPoint(event.x, event.getY());
        sig_menu.raise(getId());
    } else if (event.isDoubleClick()) {
        mouse_pressed = false;
        sig_double_click.raise(getId());
    } else {
        mouse_pressed = true;
    }
}

void UIListbox::handleMenuButtons(const UIEvent& event)
{
    const bool was_pressed = std::exchange(mouse_pressed, event.isButtonDown());

    // Each notch of the wheel ends in a release, which must not pull the current item back under the pointer.
    if (event.info == ma_Release && !was_pressed) {
        return;
    }
    followPointer(event.getY());
    if (was_pressed && !mouse_pressed) {
        sig_double_click.raise(getId());
    }
}

void UIListbox::finishClick(const UIEvent& event)
{
    if (!std::exchange(mouse_pressed, false) || !isUnderPointer(event)) {
        return;
    }
    requestSelect();
    const int index = getItemAt(event.getY());
    if (event.getY() >= extent.y + header_height && index < size && isAccessible(index)) {
        setCurrent(index, +1);
        onItemClick(index, event.x - extent.x);
    }
}

bool UIListbox::handleCommand(const UICommand& cmd, UIBaseWidget& sender)
{
    if (cmd.code != cm_GetPopupPosition) {
        return UIScrollable::handleCommand(cmd, sender);
    }
    ASSERT(cmd.infop);
    const GfxPoint point = popup_point.value_or(GfxPoint(extent.x + POPUP_INDENT, extent.getCenter().y));
    cmd.infop[0] = point.x;
    cmd.infop[1] = point.y;
    return true;
}
