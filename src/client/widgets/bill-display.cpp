/*
 * Draws a bill as a list with a title line, and its total in a widget of its own. Both measure
 * their columns with the same constants, in widths of the letter "m", so the figures line up when
 * one stands below the other. Both keep a reference to the bill and read it at each drawing, but
 * the list copies the number of items, which is why update() must follow a change.
 */
#include "client/widgets/bill-display.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/translate.h"

#include <array>
#include <cstdint>

namespace {

// Positions in "m"s from the left edge.
constexpr int NAME_X = 3;
constexpr int NAME_WIDTH = 20;
// NAME_X + NAME_WIDTH, so that the line ends where a long name is cut.
constexpr int NAME_LINE_END = 23;
constexpr int COLUMN_WIDTH = 3; ///< Of the line under a column of figures.
// In pixels, unlike the positions, because it is added after em().
constexpr int INTERACTIVE_PAD = 5;

/// The right edges of the columns for money, tritanium, duranium and molybdenum.
constexpr std::array<int, 4> COLUMN_RIGHT = {27, 31, 35, 39};
// In the order of the columns after money, so MINERALS[i] stands at COLUMN_RIGHT[i + 1].
constexpr std::array<GElement, 3> MINERALS = {el_Tritanium, el_Duranium, el_Molybdenum};
constexpr const char* HEADINGS[] = {"mc", "Tri", "Dur", "Mol"};

int getLineHeight()
{
    return font_line_height[font_Normal];
}

int64_t getMoneyAndSupplies(const GCost& cost)
{
    // Widened before the addition, since two large amounts could overflow an int.
    return int64_t{cost.get(el_Money)} + cost.get(el_Supplies);
}

/// The amounts in column order: money with supplies, then the minerals.
std::array<int64_t, 4> getColumnAmounts(const GCost& cost)
{
    return {getMoneyAndSupplies(cost), cost.get(el_Tritanium), cost.get(el_Duranium), cost.get(el_Molybdenum)};
}

/// A figure dash for nothing, which keeps a column of small figures readable.
simple_string formatAmount(int64_t amount)
{
    return strFormat("%!d%0{\u2012%|%0$d%}", amount);
}

void drawAmounts(GfxContext& ctx, int x, int y, const GCost& cost)
{
    ctx.setTextAlign(align_Right, align_Top);
    const auto amounts = getColumnAmounts(cost);
    for (size_t i = 0; i < amounts.size(); ++i) {
        outText(ctx, x + em(COLUMN_RIGHT[i]), y, formatAmount(amounts[i]));
    }
}

/// Underlines the name and each column of figures, in the context's colour.
void drawColumnLines(const GfxContext& ctx, int x, int y)
{
    drawHLine(ctx, x, y, x + em(NAME_LINE_END));
    for (const int right : COLUMN_RIGHT) {
        drawHLine(ctx, x + em(right - COLUMN_WIDTH), y, x + em(right));
    }
}

GCost getTotal(const GBill& bill)
{
    GCost total;
    for (const GBillItem* item : bill) {
        total += item->cost;
    }
    return total;
}

} // namespace

WBillDisplay::WBillDisplay(int id, int lines, bool interactive, const GBill& bill)
    : UIListbox(id, lines, interactive ? em(COLUMN_RIGHT.back()) + INTERACTIVE_PAD : em(COLUMN_RIGHT.back()),
                static_cast<int>(bill.size())),
      bill(bill),
      interactive(interactive)
{
    header_height = getLineHeight();
    if (!interactive) {
        setState(st_Disabled, true);
    }
}

// Takes over the new length before normalize() and raises the signal after it, so that listeners
// find the list in its new state. The signal comes even if the first line was current before,
// because that line may now be another item.
void WBillDisplay::update()
{
    size = static_cast<int>(bill.size());
    current = 0;
    top = 0;
    normalize();
    sig_change.raise(getId());
    requestRedraw();
}

void WBillDisplay::drawContent(GfxCanvas& canvas)
{
    const GfxRect title(extent.x, extent.y, extent.w, header_height);
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]);
    ::drawBackground(ctx, title);

    ctx.setColor(skin_Text);
    outText(ctx.setTextAlign(align_Left, align_Top), extent.x, extent.y, translate("Item"));
    ctx.setTextAlign(align_Right, align_Top);
    // HEADINGS runs parallel to COLUMN_RIGHT, so both need the same length.
    for (size_t i = 0; i < COLUMN_RIGHT.size(); ++i) {
        outText(ctx, extent.x + em(COLUMN_RIGHT[i]), extent.y, HEADINGS[i]);
    }
    drawColumnLines(ctx, extent.x, extent.y + getLineHeight() - 2);
    canvas.update(title);

    UIListbox::drawContent(canvas);
}

void WBillDisplay::drawItems(GfxCanvas& canvas, int from, int to)
{
    GfxContext ctx(canvas);
    for (int line = from; line < to; ++line) {
        // Comes before the check below, so that a row past the end of the bill is prepared too and
        // just stays without text.
        const GfxRect rect = prepareItem(ctx, interactive ? look_Menu : look_Unmarked, line);
        const auto index = static_cast<size_t>(top) + static_cast<size_t>(line);
        if (index >= bill.size()) {
            continue;
        }

        const GBillItem& item = *bill[index];
        outTextFitted(ctx.setTextAlign(align_Left, align_Top), rect.x + em(NAME_X), rect.y, em(NAME_WIDTH), item.name);
        // Right-aligned at the point where the name starts, so "3 × " ends there and its last
        // blank serves as the gap.
        outText(ctx.setTextAlign(align_Right, align_Top), rect.x + em(NAME_X), rect.y,
                strFormat("%d %s ", item.count, "\u00D7"));
        drawAmounts(ctx, rect.x, rect.y, item.cost);
    }
}

WBillTotalDisplay::WBillTotalDisplay(const GBill& bill) : bill(bill), show_remaining(false) {}

WBillTotalDisplay::WBillTotalDisplay(const GCost& available, const GBill& bill)
    : bill(bill), available(available), show_remaining(true)
{}

void WBillTotalDisplay::setAvailable(const GCost& new_available)
{
    available = new_available;
    requestRedraw();
}

void WBillTotalDisplay::getLayoutInfo(UILayoutInfo& info) const
{
    // The two extra pixels hold the column lines, which are drawn at 1 above text that starts at
    // 2.
    info.setSize(em(COLUMN_RIGHT.back()), (show_remaining ? 2 : 1) * getLineHeight() + 2);
}

void WBillTotalDisplay::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]);
    ::drawBackground(ctx, extent);

    ctx.setColor(skin_Text);
    drawColumnLines(ctx, extent.x, extent.y + 1);

    const GCost total = getTotal(bill);
    outText(ctx.setTextAlign(align_Left, align_Top), extent.x, extent.y + 2, translate("Total:"));
    if (show_remaining) {
        // Draws the total as well as the rest, in colours and with 0 in place of a dash.
        drawRemaining(ctx, total);
    } else {
        drawAmounts(ctx, extent.x, extent.y + 2, total);
    }
    canvas.update(extent);
}

void WBillTotalDisplay::drawRemaining(GfxContext& ctx, const GCost& total) const
{
    const int y = extent.y + 2;
    const int y2 = y + getLineHeight();
    outText(ctx.setTextAlign(align_Left, align_Top), extent.x, y2, translate("Remaining:"));
    ctx.setTextAlign(align_Right, align_Top);

    // Supplies make up for missing money, but not the other way round.
    const int64_t money = available.get(el_Money);
    const int64_t supplies = available.get(el_Supplies);
    const int64_t money_needed = total.get(el_Money);
    const int64_t supplies_needed = total.get(el_Supplies);
    const int64_t left_in_all = money + supplies - money_needed - supplies_needed;
    simple_string text;
    if (left_in_all < 0) {
        // Short even with money and supplies put together. The lack is given in supplies, which
        // could fill either gap.
        ctx.setColor(skin_Red);
        text = strFormat(translate("(sup) %d"), left_in_all);
    } else if (supplies < supplies_needed) {
        // Enough in all, but money cannot replace supplies: 200 mc and 10 supplies against 50 and
        // 30 leave 130 in all, yet show -20.
        ctx.setColor(skin_Red);
        text = strFormat(translate("(sup) %d"), supplies - supplies_needed);
    } else {
        ctx.setColor(skin_Green);
        // With 100 mc and 50 supplies against 120 and 20, supplies pay the missing 20 mc and 10 of
        // them remain. If the money suffices, only the money left is shown.
        text = money < money_needed ? strFormat(translate("(sup) %d"), left_in_all)
                                    : strFormat(translate("(mc) %d"), money - money_needed);
    }
    const int money_x = extent.x + em(COLUMN_RIGHT[0]);
    outText(ctx, money_x, y2, text);
    outText(ctx, money_x, y, strFormat("%d", money_needed + supplies_needed));

    for (size_t i = 0; i < MINERALS.size(); ++i) {
        const int64_t needed = total.get(MINERALS[i]);
        const int64_t left = available.get(MINERALS[i]) - needed;
        ctx.setColor(left < 0 ? skin_Red : skin_Green);
        const int x = extent.x + em(COLUMN_RIGHT[i + 1]);
        outText(ctx, x, y, strFormat("%d", needed));
        outText(ctx, x, y2, strFormat("%d", left));
    }
}
