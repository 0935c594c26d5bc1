/*
 * Shows a message box whose dashed border moves while a computation keeps the event loop from
 * running. show() puts it up and draws it at once; after that the computation calls animate(),
 * which paints the border straight onto the parent's canvas without asking for a redraw.
 */
#include "ui/widgets/busy-widget.h"

#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/text.h"
#include "tolvek/object-holder.h"
#include "ui/fonts.h"
#include "ui/root.h"
#include "ui/ticks.h"
#include "util/translate.h"

#include <SDL.h>

namespace {

constexpr UIFont FONT = font_Big;
constexpr GfxPoint PAD(8, 4);
constexpr int BORDER_INSET = 3;
constexpr int TICKS_PER_STEP = 3;
constexpr uint32_t BACKGROUND_COLOR = color_GrayRamp + 3;

simple_string getMessage()
{
    return translate("Wait...");
}

GfxRect shrink(const GfxRect& rect, int inset)
{
    return {rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset};
}

} // namespace

UIBusyWidget::UIBusyWidget()
{
    setSize(font_table[FONT]->getTextWidth(getMessage()) + 2 * PAD.x, font_line_height[FONT] + 2 * PAD.y);
    ui_root->centerWidget(*this);
}

void UIBusyWidget::show()
{
    ui_root->addWindow(*this);
    // No event loop will come round to do the deferred redraws, so they are done here.
    ui_root->performDeferredRedraws();
}

void UIBusyWidget::animate()
{
    const int now = getTickCounter();
    // Missed steps are not made up: after a gap of 30 ticks the border still moves by one step.
    if (now - last_tick < TICKS_PER_STEP) {
        return;
    }
    last_tick = now;
    // The phase is unsigned and wraps from 0 to 255.
    --phase;
    if (!getParent()) {
        return;
    }

    ObjectHolder holder;
    GfxCanvas& canvas = getParent()->getChildCanvas(*this, holder);
    // The lock ends with this statement, because SDL surfaces must not be updated while they are
    // locked.
    if (const GfxLock lock{canvas}) {
        drawBorder(canvas);
    }
    canvas.update(extent);

    // sdl12-compat shows a partial update only when events are pumped. They all stay in the queue.
    SDL_PumpEvents();
}

void UIBusyWidget::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, standard_color_scheme);
    // An inset of 1 keeps the bar from covering the raised frame drawn before it.
    const GfxRect inside = shrink(extent, 1);
    drawRaisedFrame(canvas, extent);
    drawSolidBar(ctx, inside, BACKGROUND_COLOR);
    ctx.setFont(*font_table[FONT]).setColor(color_White).setTextAlign(align_Center, align_Middle);
    outText(ctx, inside.getCenter().x, inside.getCenter().y, getMessage());
    drawBorder(canvas);
    canvas.update(extent);
}

void UIBusyWidget::drawBorder(GfxCanvas& canvas) const
{
    // The gaps are painted too, in the background colour, so each step covers the dashes of the
    // last one without clearing the box.
    drawDashedFrame(canvas, shrink(extent, BORDER_INSET), phase, standard_palette_pixels[color_Yellow],
                    standard_palette_pixels[BACKGROUND_COLOR]);
}
