/*
 * Shows a row of titled tabs and moves the focus among the cards of a group. The current tab is
 * not stored but worked out from the group's focused child, so a change of focus from elsewhere
 * shows too, after the redraw that sig_focus_change requests. Input becomes a tab index, then a
 * card id, then a request for focus. Drawing, measuring and finding the tab under the pointer
 * share the same width functions and must stay in step.
 */
#include "ui/widgets/card-group-tab.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "ui/widgets/card-group.h"

#include <algorithm>

namespace {

// From left to right, a tab's slot has a gap, the title between two pads, and a slope.
constexpr int GAP = 10;
constexpr int TITLE_PAD = 10;
constexpr int SLOPE = 6;
constexpr int EDGE = 2; // The thickness of all lines.

int getBodyWidth(const simple_string& title)
{
    return font_table[font_Big]->getTextWidth(title) + 2 * TITLE_PAD;
}

int getSlotWidth(const simple_string& title)
{
    // A title 50 pixels wide has a body of 70 and a slot of 10 + 70 + 6 = 86.
    return GAP + getBodyWidth(title) + SLOPE;
}

void fill(GfxCanvas& canvas, const GfxRect& rect, GfxStandardColor color)
{
    drawSolidBar(canvas, rect, standard_palette_pixels[color]);
}

/// A horizontal edge that faces the light.
void drawLitEdge(GfxCanvas& canvas, int x, int y, int length)
{
    fill(canvas, GfxRect(x, y, length, 1), color_White);
    fill(canvas, GfxRect(x, y + 1, length, 1), color_LightGray);
}

} // namespace

UICardGroupTab::UICardGroupTab(UICardGroup& group)
    : group(group), conn(group.sig_focus_change.add(this, &UICardGroupTab::requestRedraw))
{}

void UICardGroupTab::addTab(int card_id, const simple_string& title, int key)
{
    tabs.push_back({card_id, title, key});
    requestRedraw();
}

int UICardGroupTab::getCurrentCardId() const
{
    const UIBaseWidget* card = group.getFocusedChild();
    return card ? card->getId() : -1;
}

int UICardGroupTab::getCurrentIndex() const
{
    // The focused card may have no tab, which gives -1 just as having no focused card does.
    const auto tab = std::ranges::find(tabs, getCurrentCardId(), &Entry::id);
    return tab == tabs.end() ? -1 : static_cast<int>(tab - tabs.begin());
}

bool UICardGroupTab::selectCard(int card_id)
{
    // The bar asks to be selected even if the card turns out to be absent or shown already.
    requestSelect();
    UIBaseWidget* card = group.findById(card_id);
    if (!card || (group.getFocusedChild() && card->hasState(st_Focused))) {
        return false;
    }
    card->requestFocus();
    return true;
}

bool UICardGroupTab::selectIndex(int index)
{
    return index >= 0 && index < getNumTabs() && selectCard(tabs[index].id);
}

bool UICardGroupTab::handleEvent(const UIEvent& event, bool second_pass)
{
    int index = -1;
    // findTabForKey() divides by the number of tabs, so it must not be called without any.
    if (event.type == ev_Key && !tabs.empty()) {
        index = findTabForKey(event.key);
    } else if (isUnderPointer(event) && event.isButtonDown()) {
        index = findTabAt(event.x);
    }
    // Once a tab is found, the result of selectIndex() is final: the key of the card already shown
    // returns false, and the base class is not asked.
    return index >= 0 ? selectIndex(index) : UIWidget::handleEvent(event, second_pass);
}

int UICardGroupTab::findTabForKey(int key) const
{
    // With three tabs, Tab goes from index 2 to 3 % 3 = 0, and Shift+Tab from 0 to 2. If no tab is
    // current, the -1 leads Tab to the first and Shift+Tab to the last.
    const int shown = getCurrentIndex();
    if (key == key_Tab) {
        return (shown + 1) % getNumTabs();
    }
    if (key == (key_Tab | km_Shift)) {
        return (shown > 0 ? shown : getNumTabs()) - 1;
    }
    // Alt is removed from the pressed key only, so a tab's key has to be stored without it. If two
    // tabs share a key, the first wins.
    const auto tab = std::ranges::find(tabs, key & ~km_Alt, &Entry::key);
    return tab == tabs.end() ? -1 : static_cast<int>(tab - tabs.begin());
}

int UICardGroupTab::findTabAt(int x) const
{
    int body_x = extent.x + GAP;
    // Gaps and slopes belong to no tab. With the bar at 0 and titles 50 pixels wide, the first
    // body covers 10 to 79 and the second starts at 96, so 80 to 95 find nothing. The caller has
    // checked the height.
    for (int index = 0; index < getNumTabs() && x >= body_x; ++index) {
        if (x < body_x + getBodyWidth(tabs[index].title)) {
            return index;
        }
        body_x += getSlotWidth(tabs[index].title);
    }
    return -1;
}

void UICardGroupTab::getLayoutInfo(UILayoutInfo& info) const
{
    int width = 0;
    for (const Entry& tab : tabs) {
        width += getSlotWidth(tab.title);
    }
    info.setSize(width, 1 + font_line_height[font_Big] + EDGE, li_GrowH);
}

void UICardGroupTab::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *group.getSkin());
    ctx.setFont(*font_table[font_Big]);

    // The line under the whole bar comes first, because the shown tab then wipes its own stretch
    // of it.
    drawLitEdge(canvas, extent.x, extent.getBottom() - EDGE, extent.w);
    if (extent.h > EDGE) {
        int x = extent.x;
        for (const Entry& tab : tabs) {
            drawTab(ctx, x + GAP, tab.title, tab.id == getCurrentCardId());
            x += getSlotWidth(tab.title);
        }
    }
    canvas.update(extent);
}

void UICardGroupTab::drawTab(GfxContext& ctx, int x, const simple_string& title, bool shown) const
{
    GfxCanvas& canvas = *ctx.canvas;
    const int y = extent.y;
    const int width = getBodyWidth(title);
    const int height = extent.h - EDGE;

    // The shown tab opens onto its card.
    if (shown) {
        ::drawBackground(ctx, GfxRect(x, y + height, width + SLOPE, EDGE));
    }

    fill(canvas, GfxRect(x - 1, y, 1, height), color_White);
    // This column reaches one row lower than the white one, into the line under the tabs.
    fill(canvas, GfxRect(x, y + 1, 1, height), color_LightGray);
    drawLitEdge(canvas, x, y, width);
    for (int row = 1; row < height; ++row) {
        // The right edge leans outward by less than SLOPE: at a height of 24, row 12 is 3 pixels
        // wider and row 23 is 5.
        const int row_width = width + row * SLOPE / height;
        fill(canvas, GfxRect(x + row_width, y + row, EDGE, 1), color_Black);
        // Row 1 still belongs to the lit top edge and must not be painted over.
        if (row >= EDGE) {
            ::drawBackground(ctx, GfxRect(x + 1, y + row, row_width - 1, 1));
        }
    }

    // The title comes last, since the rows of background would cover it.
    outText(ctx.setColor(shown ? skin_Heading : skin_Text), x + TITLE_PAD, y + 1, title);
}
