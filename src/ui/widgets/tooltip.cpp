/*
 * The constructor places the box for its text and point, and showTooltip() runs it modally until a
 * key or mouse event stops it and is put back. UITooltipTrigger is separate: it watches a widget's
 * events, counts ticks while the pointer rests there, and reports when a tooltip is due. Showing
 * it is left to the caller.
 */
#include "ui/widgets/tooltip.h"

#include "gfx/clip.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/root.h"

namespace {

constexpr UIFont FONT = font_Small;
constexpr int PAD = 2;
constexpr int TAIL_SIZE = 10;
constexpr int RIGHT_OF_TIP = 10; ///< How far the box reaches beyond the tip of its tail.
constexpr int REST_TICKS = 25;

constexpr uint32_t BODY_COLOR = color_FireRamp + 29;
constexpr uint32_t LIGHT_COLOR = color_FireRamp + 30;
constexpr uint32_t DARK_COLOR = color_Assorted + 11;

} // namespace

UITooltip::UITooltip(const simple_string& text, int x, int y) : text(text), point_x(x - 1)
{
    const GfxFont& font = *font_table[FONT];
    const int max_width = ui_root->getExtent().w * 9 / 10;
    const int width = getWrappedTextWidth(font, max_width, text) + 2 * PAD;
    const int height = countWrappedLines(font, max_width, text) * font_line_height[FONT] + 2 * PAD + TAIL_SIZE;
    // The box goes above the point if it fits there, tail included. With a height of 40 and y at
    // 100 it covers rows 59 to 98; with y at 30 it starts at row 31 instead.
    tail_below = y >= height;

    GfxRect box(point_x + RIGHT_OF_TIP - width, tail_below ? y - 1 - height : y + 1, width, height);
    // This may shift the box sideways, but point_x stays, so the tail is still drawn at the right
    // column.
    box.moveIntoRect(ui_root->getExtent());
    setExtent(box);
}

void UITooltip::drawContent(GfxCanvas& canvas)
{
    // The tail of a narrow box, or of one at the left of the screen, would stick out and never be erased.
    GfxClipRect clip(extent, canvas);
    GfxContext ctx(clip, standard_color_scheme);
    if (tail_below) {
        drawWithTailBelow(ctx);
    } else {
        drawWithTailAbove(ctx);
    }
    ctx.setFont(*font_table[FONT]).setColor(color_Black);
    outWrappedText(ctx, extent.x + PAD, extent.y + PAD + (tail_below ? 0 : TAIL_SIZE), extent.w, text);
    canvas.update(extent);
}

bool UITooltip::handleEvent(const UIEvent& event, bool second_pass)
{
    if (event.type == ev_Key || event.type == ev_Mouse) {
        stop(0);
        putBackEvent(event);
        return true;
    }
    return UIFixedWidget::handleEvent(event, second_pass);
}

void UITooltip::drawWithTailBelow(GfxContext& ctx) const
{
    const int right = extent.getRight() - 1;
    const int base = extent.getBottom() - TAIL_SIZE;
    const int tail_left = point_x - TAIL_SIZE;

    drawSolidBar(ctx, GfxRect(extent.x, extent.y, extent.w, extent.h - TAIL_SIZE), BODY_COLOR);
    ctx.setColor(LIGHT_COLOR);
    drawHLine(ctx, extent.x, extent.y, right);
    drawVLine(ctx, extent.x, extent.y + 1, base);
    ctx.setColor(DARK_COLOR);
    drawVLine(ctx, right, extent.y, base);
    // The lower edge leaves a gap between tail_left and point_x, where the box opens into the
    // tail.
    drawHLine(ctx, extent.x, base, tail_left);
    drawHLine(ctx, point_x, base, right);
    drawVLine(ctx, point_x, base, extent.getBottom() - 1);
    // Each row has one dark pixel on the slanted edge and body colour from there to the upright
    // edge at point_x. Row 0 has 9 body pixels and row 9 has none.
    for (int i = 0; i < TAIL_SIZE; ++i) {
        drawPixel(ctx, {tail_left + i, base + i});
        drawSolidBar(ctx, GfxRect(tail_left + i + 1, base + i, TAIL_SIZE - 1 - i, 1), BODY_COLOR);
    }
}

void UITooltip::drawWithTailAbove(GfxContext& ctx) const
{
    const int right = extent.getRight() - 1;
    const int bottom = extent.getBottom() - 1;
    const int base = extent.y + TAIL_SIZE;

    drawSolidBar(ctx, GfxRect(extent.x, base, extent.w, extent.h - TAIL_SIZE), BODY_COLOR);
    ctx.setColor(LIGHT_COLOR);
    drawHLine(ctx, extent.x, base, point_x - TAIL_SIZE);
    drawHLine(ctx, point_x, base, right);
    drawVLine(ctx, extent.x, base, bottom);
    // Here the tail widens downwards: row 0 is the edge pixel alone, and row 9 has 9 body pixels
    // beside it.
    for (int i = 0; i < TAIL_SIZE; ++i) {
        drawPixel(ctx, {point_x - 1 - i, extent.y + i});
        drawSolidBar(ctx, GfxRect(point_x - i, extent.y + i, i, 1), BODY_COLOR);
    }
    // The dark edges come last, as they share corner pixels with the light ones and have to win
    // there.
    ctx.setColor(DARK_COLOR);
    drawVLine(ctx, right, base + 1, bottom);
    drawHLine(ctx, extent.x, bottom, right);
    drawVLine(ctx, point_x, extent.y, base);
}

void showTooltip(const simple_string& text, GfxPoint point)
{
    UITooltip tooltip(text, point.x, point.y);
    tooltip.setState(st_Modal, true);
    ui_root->runModal(tooltip);
}

bool UITooltipTrigger::handleEvent(const UIEvent& event)
{
    if (event.type == ev_Tick) {
        // The widget may have lost the selection since the last mouse event.
        onStateChange();
        // Ticks count only while hovering. The 26th one in a row is the first to return true, and
        // the count is not reset by that.
        return hovering && ++count > REST_TICKS;
    }
    if (event.type == ev_Mouse) {
        count = 0;
        position = {event.x, event.getY()};
        hovering = widget.isUnderPointer(event);
        if (hovering) {
            // Hovering lasts only as long as the widget is selected; without this, the next tick
            // could end it.
            widget.requestSelect();
        }
    } else if (event.type == ev_Key) {
        // A key restarts the wait but does not end the hovering, so a tooltip can still come up
        // with the pointer at rest.
        count = 0;
    }
    return false;
}

void UITooltipTrigger::onStateChange()
{
    if (!widget.hasState(st_Selected)) {
        hovering = false;
    }
}
