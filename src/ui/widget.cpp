/*
 * Passes drawing, events and changes of place through the widget tree. Drawing runs from a
 * widget's own content to its children, while a search for a canvas climbs from child to parent.
 * An event goes down until one handler returns true. A change of extent also goes down: a plain
 * widget shifts its children, and a layoutable one has its layout manager place them.
 */
#include "ui/widget.h"

#include "gfx/clip.h"
#include "gfx/null-canvas.h"
#include "tolvek/assert.h"
#include "tolvek/object-holder.h"
#include "ui/draw-pass.h"
#include "ui/layout.h"

#include <algorithm>

void UIBaseComplexWidget::draw(GfxCanvas& canvas)
{
    drawContent(canvas);
    for (UIBaseWidget* child = getFirstChild(); child; child = child->getNext()) {
        child->draw(canvas);
    }
}

void UIBaseComplexWidget::drawBackground(UIBaseWidget&, GfxCanvas& canvas)
{
    drawContent(canvas);
}

GfxCanvas& UIBaseComplexWidget::getChildCanvas(UIBaseWidget&, ObjectHolder& holder)
{
    // Each level names itself as the child, so the request climbs until an override answers it. A
    // widget without a parent puts a null canvas into the holder, so the holder must outlive the
    // use of the reference.
    return getParent() ? getParent()->getChildCanvas(*this, holder) : *holder.add(new GfxNullCanvas());
}

bool UIBaseComplexWidget::handleEvent(const UIEvent& event, bool second_pass)
{
    UIBaseWidget* const selected = getSelectedChild();
    if (selected && selected->handleEvent(event, second_pass)) {
        return true;
    }
    for (UIBaseWidget* child = getFirstChild(); child; child = child->getNext()) {
        // The selected child has had its turn and must not get the same event twice.
        if (child != selected && child->handleEvent(event, second_pass)) {
            return true;
        }
    }
    return false;
}

void UIBaseComplexWidget::onChildListChange(UIBaseWidget&, bool)
{
    requestRedraw();
}

void UIBaseComplexWidget::onChildExtentChange(UIBaseWidget& child, const GfxRect& old_extent)
{
    if (!hasState(st_Visible)) {
        return;
    }
    // A child that still covers its old extent can paint over all of it alone. Otherwise the part
    // it has left needs this widget's content, so both are drawn, clipped to the old and the new
    // place.
    if (child.getExtent().contains(old_extent)) {
        child.requestImmediateRedraw();
    } else if (getParent()) {
        ObjectHolder holder;
        GfxMultiClip clip(getParent()->getChildCanvas(*this, holder));
        clip.add(child.getExtent());
        clip.add(old_extent);
        runDrawPass(clip, [this](GfxCanvas& canvas) { draw(canvas); });
    }
}

void UIWidget::addAt(UIBaseWidget& the_widget, const GfxRect& rect)
{
    the_widget.setExtent(rect);
    add(the_widget);
}

void UIWidget::onExtentChange(const GfxRect& old_extent, bool)
{
    // A move from (10, 10) to (15, 8) shifts each child by (5, -2). A change of size alone gives a
    // distance of zero and leaves them where they are.
    const GfxPoint distance = extent.getPosition() - old_extent.getPosition();
    for (UIBaseWidget* child = getFirstChild(); child; child = child->getNext()) {
        child->setExtent(child->getExtent().movedBy(distance), true);
    }
}

void UILayoutableWidget::relayout()
{
    onExtentChange(extent, true);
    requestRedraw();
}

void UILayoutableWidget::getLayoutInfo(UILayoutInfo& info) const
{
    ASSERT(layout != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    layout->computeLayoutInfo(*this, info);

    // Sizes grow by the frame: with a pad of 5 on every side, 100 x 20 becomes 110 x 30.
    const auto addFrame = [this](int& width, int& height) {
        GfxRect rect(0, 0, width, height);
        adjustArea(rect, false);
        width = rect.w;
        height = rect.h;
    };
    addFrame(info.pref_width, info.pref_height);
    addFrame(info.min_width, info.min_height);
}

void UILayoutableWidget::onExtentChange(const GfxRect& old_extent, bool)
{
    ASSERT(layout != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    GfxRect old_area = old_extent;
    GfxRect new_area = extent;
    adjustArea(old_area, true);
    adjustArea(new_area, true);
    layout->doLayout(*this, old_area, new_area);
}

void UILayoutableWidget::applyPad(GfxRect& rect, int pad, bool inward)
{
    const int step = inward ? pad : -pad;
    // A 20 x 6 area at (10, 10) with a pad of 4 becomes 12 x 0 at (14, 14). Once a side is cut to
    // zero, padding outward no longer restores the old size.
    rect = GfxRect(rect.x + step, rect.y + step, std::max(rect.w - 2 * step, 0), std::max(rect.h - 2 * step, 0));
}
