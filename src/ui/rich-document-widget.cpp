/*
 * Shows a RichDocument that scrolls by lines and whose links can be used by mouse and keyboard.
 * `current` is the first line in view, and drawing and hit tests turn it into pixels through
 * getTopPixel(). Hovered and selected link are indices into the document, so they are dropped when
 * it changes, and also when they scroll out of view. Following a link means raising sig_link with
 * its target; what happens then is up to the receiver.
 */
#include "ui/rich-document-widget.h"

#include "gfx/clip.h"
#include "gfx/draw.h"
#include "ui/fonts.h"
#include "ui/skin.h"

#include <algorithm>

namespace {

constexpr int NO_LINK = RichDocument::NO_LINK;

int getScrollUnit()
{
    // At least 1, because callers divide by it.
    return std::max(font_line_height[font_Normal], 1);
}

} // namespace

UIRichDocument::UIRichDocument(int pref_width, int pref_height, int options)
    : pref_width(pref_width), pref_height(pref_height), options(options)
{
    // A scroll bar that finds nothing to scroll when it is made keeps grey arrows, whatever is shown later.
    size = visible + 1;
}

void UIRichDocument::handleDocumentChange()
{
    resetScrollRange();
    setHoveredLink(NO_LINK);
    setSelectedLink(NO_LINK);
    requestRedraw();

    // A link may have come to lie under the pointer.
    postMouseState();
}

int UIRichDocument::getTopPixel() const
{
    return current * getScrollUnit();
}

void UIRichDocument::drawContent(GfxCanvas& canvas)
{
    GfxClipRectFilter clipped(extent, canvas);
    GfxContext ctx(clipped, *skin);
    ::drawBackground(ctx, extent);
    document.draw(ctx, extent, getTopPixel());
    canvas.update(extent);
}

bool UIRichDocument::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Mouse && handleMouse(event)) {
        return true;
    }
    // Links come before scrolling, since Space can serve both: with rd_SpaceFollows it never
    // reaches the scroll keys.
    if (event.type == ev_Key && (handleLinkKey(event.key) || handleScrollKey(event.key))) {
        return true;
    }
    return UIScrollable::handleEvent(event, second_pass);
}

void UIRichDocument::onStateChange(uint32_t changed, bool set)
{
    // The press is forgotten too, so a later release of the button follows no link. The selected
    // link stays.
    if ((changed & st_Selected) && !set) {
        setHoveredLink(NO_LINK);
        pressed = false;
    }
    UIScrollable::onStateChange(changed, set);
}

void UIRichDocument::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(pref_width, pref_height, li_GrowH | li_GrowV);
}

void UIRichDocument::onExtentChange(const GfxRect& old_extent, bool silent)
{
    document.page_width = extent.w;
    // This also returns to the top of the document.
    resetScrollRange();
    UIScrollable::onExtentChange(old_extent, silent);
}

void UIRichDocument::setCurrent(int pos, int)
{
    // The maximum is taken last because `size` can be 0 or less for a short document, and the
    // position must still be 0.
    pos = std::max(std::min(pos, size - 1), 0);
    if (pos == current) {
        return;
    }
    current = top = pos;
    if (!isLinkInView(selected_link)) {
        setSelectedLink(NO_LINK);
    }
    if (!isLinkInView(hovered_link)) {
        setHoveredLink(NO_LINK);
    }
    requestRedraw();
    sig_change.raise(getId());
}

bool UIRichDocument::handleMouse(const UIEvent& event)
{
    if (!isUnderPointer(event)) {
        // A press survives while the button is held outside, and ends when it is released there.
        pressed = pressed && event.isButtonDown();
        return false;
    }
    requestSelect();
    const int link = document.findLinkAt(event.x - extent.x, event.getY() - extent.y + getTopPixel());
    // Pressing on a link selects it, and releasing over the selected link follows it. Dragging to
    // another link with the button down selects that one instead. Releasing beside the links does
    // nothing.
    const bool was_pressed = std::exchange(pressed, event.isButtonDown());
    setHoveredLink(pressed ? NO_LINK : link);
    if (pressed && link != NO_LINK) {
        setSelectedLink(link);
    } else if (was_pressed && link != NO_LINK && link == selected_link) {
        // This comes last, because afterwards `link` may be an index into a document that is gone.
        sig_link.raise(document.getLinkTarget(link));
    }
    return true;
}

bool UIRichDocument::handleLinkKey(int key)
{
    const bool follows =
        (key == key_Space && (options & rd_SpaceFollows)) || (key == key_Enter && (options & rd_EnterFollows));
    // Shift is masked out, so that Shift-Tab gets here as well and then searches backwards.
    const bool selects = (key & ~km_Shift) == key_Tab && (options & rd_TabLinks);
    if (!follows && !selects) {
        return false;
    }
    requestSelect();
    pressed = false;
    if (selects) {
        selectAdjacentLink(key == key_Tab);
    } else if (document.isLink(selected_link)) {
        sig_link.raise(document.getLinkTarget(selected_link));
    }
    // The key is used up even if no link is selected, so Space does not scroll instead.
    return true;
}

bool UIRichDocument::handleScrollKey(int key)
{
    if (!(options & rd_ScrollKeys)) {
        return false;
    }
    // Whole lines only: a height of 100 with lines of 16 moves by 6, and the line that was cut off
    // at the bottom is seen in full.
    const int page = extent.h / getScrollUnit();
    // The positions may lie out of range, as setCurrent() clamps them; `size` ends up as `size -
    // 1`.
    const struct {
        int key, position;
    } moves[] = {
        {key_Up, current - 1},
        {key_WheelUp, current - 1},
        {key_Down, current + 1},
        {key_WheelDown, current + 1},
        {key_PageUp, current - page},
        {key_PageDown, current + page},
        {key_Space, current + page},
        {'<', 0},
        {km_Ctrl | key_Home, 0},
        {km_Ctrl | key_PageUp, 0},
        {'>', size},
        {km_Ctrl | key_End, size},
        {km_Ctrl | key_PageDown, size},
    };
    for (const auto& move : moves) {
        if (move.key == key) {
            setCurrent(move.position, 0);
            return true;
        }
    }
    return false;
}

void UIRichDocument::selectAdjacentLink(bool forward)
{
    const auto find_from = [&](int from) {
        return forward ? document.findNextLink(from, getShownRect()) : document.findPreviousLink(from, getShownRect());
    };
    const int link = find_from(selected_link);
    // After the last link in this direction the search starts over from no link.
    setSelectedLink(link != NO_LINK ? link : find_from(NO_LINK));
}

void UIRichDocument::changeLink(int& link, int index)
{
    // `link` is the hovered or the selected member itself. It must change before the refreshes,
    // because refreshLink() reads both members to choose a look.
    const int old_index = std::exchange(link, document.isLink(index) ? index : NO_LINK);
    if (link != old_index) {
        refreshLink(old_index);
        refreshLink(link);
        requestRedraw();
    }
}

void UIRichDocument::refreshLink(int index)
{
    // Selection wins over hovering when a link is both.
    document.setLinkState(index, index == selected_link  ? word_SelectedLink
                                 : index == hovered_link ? word_HoveredLink
                                                         : word_Link);
}

void UIRichDocument::resetScrollRange()
{
    const int unit = getScrollUnit();
    // Rounded up, so a line that is partly in view counts.
    const int lines_in_view = (extent.h + unit - 1) / unit;
    current = top = 0;
    visible = 1;
    // This is the number of scroll positions, not of lines, which is why `visible` is 1. With
    // lines of 16, a height of 100 and `pen_y` 320 it is 20 + 2 - 7 = 15. The last position, 14,
    // starts at pixel 224 and shows up to 324, just past the end.
    size = document.pen_y / unit + 2 - lines_in_view;
    sig_change.raise(getId());
}
