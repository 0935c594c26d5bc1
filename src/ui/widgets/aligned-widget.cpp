/*
 * Fits a single child into a cell, each axis on its own. The child's measured sizes plus the pads
 * are reported to the layout, and when the cell is known the child is measured again and placed by
 * alignAxis().
 */
#include "ui/widgets/aligned-widget.h"

UISpan alignAxis(int available, int minimum, int preferred, GfxAlignment alignment, int pad)
{
    const int room = available - 2 * pad;
    if (preferred <= room) {
        // With 100 available, a preferred 40 and a pad of 10, the room is 80, and alignment values
        // 0, 1 and 2 give offsets 10, 30 and 50.
        return {pad + alignment * (room - preferred) / 2, preferred};
    }
    if (minimum <= room) {
        return {pad, room};
    }
    if (minimum <= available) {
        // The pads shrink evenly: 50 available and a minimum of 40 leave 5 on each side.
        return {(available - minimum) / 2, minimum};
    }
    return {0, available};
}

UIAlignedWidget::UIAlignedWidget(UIBaseWidget& child, GfxAlignment h_align, GfxAlignment v_align, int h_pad, int v_pad)
    : UIBaseComplexWidget(0), h_align(h_align), v_align(v_align), h_pad(h_pad), v_pad(v_pad)
{
    add(child);
}

void UIAlignedWidget::getLayoutInfo(UILayoutInfo& info) const
{
    if (!getFirstChild()) {
        info.setSize(0, 0, li_Ignore);
        return;
    }
    // The child's layout flags are passed on unchanged.
    info = getFirstChild()->measure();
    info.min_width += 2 * h_pad;
    info.pref_width += 2 * h_pad;
    info.min_height += 2 * v_pad;
    info.pref_height += 2 * v_pad;
}

void UIAlignedWidget::onExtentChange(const GfxRect&, bool silent)
{
    if (UIBaseWidget* child = getFirstChild()) {
        const UILayoutInfo info = child->measure();
        const UISpan h = alignAxis(extent.w, info.min_width, info.pref_width, h_align, h_pad);
        const UISpan v = alignAxis(extent.h, info.min_height, info.pref_height, v_align, v_pad);
        child->setExtent(GfxRect(extent.x + h.offset, extent.y + v.offset, h.size, v.size), silent);
    }
}
