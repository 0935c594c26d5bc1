/*
 * Paints a container according to its focus and disabled flags, and uses the same flags to filter
 * the events that go to its children. onStateChange turns a change of either flag into a redraw
 * request; draw, drawContent and handleEvent then read the flags afresh.
 */
#include "ui/widgets/focus-group.h"

#include "gfx/draw.h"
#include "ui/skin.h"

namespace {

constexpr uint8_t VEIL_ALPHA = 192;
constexpr int MIN_BITS_FOR_BLENDING = 16;

} // namespace

void UIFocusGroup::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    if (getFocusState() != fs_None) {
        drawRectangle(ctx.setColor(skin_Contrast), extent);
    } else if (!extent.isEmpty()) {
        // Four strips one pixel wide paint background over a former outline. The inside is left
        // alone here.
        const GfxRect edges[] = {
            {extent.x, extent.y, extent.w, 1},
            {extent.x, extent.getBottom() - 1, extent.w, 1},
            {extent.x, extent.y, 1, extent.h},
            {extent.getRight() - 1, extent.y, 1, extent.h},
        };
        for (const GfxRect& edge : edges) {
            ::drawBackground(ctx, edge);
        }
    }
    canvas.update(extent);
}

void UIFocusGroup::draw(GfxCanvas& canvas)
{
    // The children must be painted before the veil, which would otherwise lie beneath them.
    UILayoutableWidget::draw(canvas);
    if (hasState(st_Disabled)) {
        // Below 16 bits per pixel the veil is an opaque GRAY50 pattern instead of a blend.
        const bool blend = canvas.getBitsPerPixel() >= MIN_BITS_FOR_BLENDING;
        canvas.drawBar(extent, skin->getColor(skin_Background), TRANSPARENT_COLOR,
                       blend ? GfxFillPattern::SOLID : GfxFillPattern::GRAY50, blend ? VEIL_ALPHA : OPAQUE_ALPHA);
        canvas.update(extent);
    }
}

bool UIFocusGroup::handleEvent(const UIEvent& event, bool second_pass)
{
    if (hasState(st_Disabled)) {
        return false;
    }
    if (!hasState(st_Focused)) {
        if (event.type == ev_Key) {
            return false;
        }
        if (isUnderPointer(event) && event.isButtonDown()) {
            // The press is not consumed: it goes on to the children, so one click both focuses the
            // group and works the child.
            requestSelect();
            requestFocus();
        }
    }
    return UILayoutableWidget::handleEvent(event, second_pass);
}

void UIFocusGroup::onStateChange(uint32_t changed, bool set)
{
    if (changed & (st_Focused | st_Disabled)) {
        requestRedraw();
    }

    // A child that was redrawn alone would lie on top of the veil.
    if (set && (changed & st_ChildDirty) && hasState(st_Disabled)) {
        state |= st_Dirty;
    }
    UILayoutableWidget::onStateChange(changed, set);
}
