/*
 * Paints the tail of a console's log and follows the log through a signal. Lines are counted by
 * age from the newest, which is 0, so scroll is the age of the line in the bottom row, and
 * drawContent turns rows into ages. scrollBy and onConsoleChange move scroll and then call
 * clampScroll at once, which limits it to the lines that do not fit. The derived class maps Up and
 * Down to scrollBy.
 */
#include "ui/widgets/console-view.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/console.h"
#include "util/string-utils.h"

#include <algorithm>

namespace {

constexpr int WIDTH_IN_EMS = 30;
constexpr int LEVEL_CHATTER = 0; // Below lvl_Info.

uint32_t getLineColor(const Console::Entry& entry)
{
    // The mask lets through values up to 31, beyond the skin colours, hence the upper bound as
    // well.
    const uint32_t color = entry.flags & con_ColorMask;
    if (color > skin_Text && color < skin_Black) {
        return color;
    }
    switch (entry.level) {
    case LEVEL_CHATTER:
        return skin_Faded;
    case lvl_Error:
        return skin_Red;
    default:
        return skin_Text;
    }
}

void drawEntry(GfxContext& ctx, const GfxRect& row, const Console::Entry& entry)
{
    const bool bold = (entry.flags & (con_Bold | con_Right)) == con_Bold;
    ctx.setFont(*font_table[bold ? font_Bold : font_Normal]).setColor(getLineColor(entry));
    // x is the point the alignment refers to, so it is the right edge for align_Right and the
    // middle for align_Center.
    const auto draw = [&](GfxAlignment align, int x, int width, const simple_string& text) {
        outTextFitted(ctx.setTextAlign(align, align_Top), x, row.y, width, text);
    };

    const int center = row.getCenter().x;
    simple_string left;
    simple_string right;
    // Tested first, so con_Right wins over con_Center.
    if (entry.flags & con_Right) {
        draw(align_Right, row.getRight(), row.w, entry.text);
    } else if (!(entry.flags & con_Center)) {
        draw(align_Left, row.x, row.w, entry.text);
    } else if (strSplit(entry.text, left, right, "\t")) {
        draw(align_Right, center, row.w / 2, left);
        draw(align_Left, center, row.w / 2, right);
    } else {
        draw(align_Center, center, row.w, entry.text);
    }
}

} // namespace

WConsoleView::WConsoleView(Console& log, int lines)
    : log(log), connection(log.sig_change.add(this, &WConsoleView::onConsoleChange)), lines(lines)
{}

int WConsoleView::getNumRows() const
{
    return extent.h / font_line_height[font_Normal];
}

void WConsoleView::clampScroll()
{
    // With 100 lines and 20 rows, scroll is at most 80. With fewer lines than rows the difference
    // is negative, and the outer max makes it 0.
    scroll = std::max(std::min(scroll, log.getNumLines() - getNumRows()), 0);
}

void WConsoleView::scrollBy(int n)
{
    const int old_scroll = scroll;
    scroll += n;
    clampScroll();
    if (scroll != old_scroll) {
        requestRedraw();
    }
}

void WConsoleView::setRedrawImmediately(bool flag)
{
    const bool switched_on = flag && !redraw_immediately;
    redraw_immediately = flag;
    // Catches up on a redraw that was still pending when the flag was switched on.
    if (switched_on && hasState(st_Dirty)) {
        requestImmediateRedraw();
    }
}

void WConsoleView::onConsoleChange(const Console&, int added)
{
    // A view that is scrolled back moves along with the log: at 5, two new lines give 7, and the
    // same text stays in place. At 0 it keeps following the newest line, and a change that adds
    // nothing sends it back there.
    scroll = added == 0 || scroll == 0 ? 0 : scroll + added;
    clampScroll();
    if (redraw_immediately) {
        requestImmediateRedraw();
    } else {
        requestRedraw();
    }
}

void WConsoleView::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]);

    const int rows = getNumRows();
    const int line_height = font_line_height[font_Normal];
    for (int i = 0; i < rows; ++i) {
        const GfxRect row(extent.x, extent.y + i * line_height, extent.w, line_height);
        ::drawBackground(ctx, row);
        // With 20 rows and only 5 lines, rows 0 to 14 ask for ages 19 to 5 and stay blank, so a
        // short log sits at the bottom.
        if (const int age = rows - 1 - i + scroll; age < log.getNumLines()) {
            drawEntry(ctx, row, log.getLine(age));
        }
    }
    if (scroll > 0) {
        drawScrollMarker(ctx);
    }
    canvas.update(extent);
}

void WConsoleView::drawScrollMarker(GfxContext& ctx) const
{
    const simple_string text = strFormat("[-%d]", scroll);
    const int width = ctx.font->getTextWidth(text);
    const GfxRect marker(extent.getRight() - width, extent.y, width, font_line_height[font_Normal]);
    drawSolidBar(ctx, marker, skin_Red);
    outText(ctx.setColor(skin_White).setTextAlign(align_Left, align_Top), marker.x, marker.y, text);
}

void WConsoleView::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(em(WIDTH_IN_EMS), lines * font_line_height[font_Normal], li_GrowH);
}

bool WConsoleViewWithHandler::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.isKey(key_Up) || event.isKey(key_Down)) {
        requestSelect();
        scrollBy(event.key == key_Up ? +1 : -1);
        return true;
    }
    return WConsoleView::handleEvent(event, second_pass);
}
