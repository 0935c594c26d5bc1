/*
 * Keeps the cards at the extent of the group and lets just the focused one through: draw,
 * handleEvent and getChildCanvas each ask getFocusedChild() afresh, so the group stores no current
 * card of its own. Changes of focus, of the child list and of the extent lead to requestRedraw(),
 * and draw() paints the background before the card.
 */
#include "ui/widgets/card-group.h"

#include "gfx/draw.h"
#include "gfx/null-canvas.h"
#include "tolvek/object-holder.h"
#include "ui/skin.h"

#include <algorithm>

UICardGroup::UICardGroup() : UIBaseWidget(0)
{
    sig_focus_change.add(this, &UICardGroup::requestRedraw);
}

void UICardGroup::add(UIBaseWidget& card)
{
    card.setExtent(extent);
    UIBaseWidget::add(card);
}

void UICardGroup::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ::drawBackground(ctx, extent);
    canvas.update(extent);
}

void UICardGroup::draw(GfxCanvas& canvas)
{
    drawContent(canvas);
    if (UIBaseWidget* card = getFocusedChild()) {
        card->draw(canvas);
    }
}

GfxCanvas& UICardGroup::getChildCanvas(UIBaseWidget& child, ObjectHolder& holder)
{
    // A hidden card, or any card of a group without a parent, gets a null canvas, which the holder
    // keeps.
    if (&child == getFocusedChild() && getParent()) {
        return getParent()->getChildCanvas(*this, holder);
    }
    return *holder.add(new GfxNullCanvas);
}

bool UICardGroup::handleEvent(const UIEvent& event, bool second_pass)
{
    UIBaseWidget* card = getFocusedChild();
    return card && card->handleEvent(event, second_pass);
}

void UICardGroup::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(1, 1, li_GrowH | li_GrowV);
    for (const UIBaseWidget* card = getFirstChild(); card; card = card->getNext()) {
        const UILayoutInfo own = card->measure();
        // A grow flag survives only if every card has it, while sizes take the maximum: cards 30
        // and 50 wide need 50.
        info.flags &= own.flags;
        info.min_width = std::max(info.min_width, own.min_width);
        info.min_height = std::max(info.min_height, own.min_height);
        info.pref_width = std::max(info.pref_width, own.pref_width);
        info.pref_height = std::max(info.pref_height, own.pref_height);
    }
}

void UICardGroup::onExtentChange(const GfxRect&, bool silent)
{
    for (UIBaseWidget* card = getFirstChild(); card; card = card->getNext()) {
        card->setExtent(extent, true);
    }
    if (!silent) {
        requestRedraw();
    }
}

void UICardGroup::onChildExtentChange(UIBaseWidget& child, const GfxRect&)
{
    if (&child == getFocusedChild()) {
        requestRedraw();
    }
}
