/*
 * Draws layout aids over a tree of widgets. Both entry points recurse through getShownChildren()
 * and skip invisible widgets along with all that is in them. The colour tells the kind of widget,
 * and the two outline patterns tell preferred from actual size.
 */
#include "ui/inspector.h"

#include "gfx/draw.h"
#include "ui/widget.h"

#include <vector>

namespace {

constexpr uint8_t MINIMUM_ALPHA = 64;

// Where the two outlines coincide, they make a solid line.
constexpr uint8_t PREFERRED_PATTERN = 0x77;
// The bits complement each other: 0x77 | 0x88 is 0xFF, and 0x77 & 0x88 is 0.
constexpr uint8_t EXTENT_PATTERN = 0x88;

bool isSpacer(const UIBaseWidget& widget)
{
    return dynamic_cast<const UISpacer*>(&widget) != nullptr;
}

std::vector<const UIBaseWidget*> getShownChildren(const UIBaseWidget& widget)
{
    std::vector<const UIBaseWidget*> children;
    for (const UIBaseWidget* child = widget.getFirstChild(); child; child = child->getNext()) {
        // Of a container that shows its focused child only, the others are left out, as their
        // frames would cover what is really on the screen.
        if (!widget.showsFocusedChildOnly() || child == widget.getFocusedChild()) {
            children.push_back(child);
        }
    }
    return children;
}

GfxStandardColor getKindColor(const UIBaseWidget& widget)
{
    // This test comes before the one for children, or such a container would turn red like any
    // other parent.
    if (widget.showsFocusedChildOnly()) {
        return color_White;
    }
    if (widget.getFirstChild()) {
        return color_Red;
    }
    return isSpacer(widget) ? color_Green : color_Yellow;
}

} // namespace

void drawWidgetFrames(GfxCanvas& canvas, const UIBaseWidget& widget)
{
    if (!widget.hasState(st_Visible)) {
        return;
    }
    // Children come first, so that the parent's frame lies on top where edges coincide.
    for (const UIBaseWidget* child : getShownChildren(widget)) {
        drawWidgetFrames(canvas, *child);
    }

    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setColor(getKindColor(widget));
    if (isSpacer(widget)) {
        drawBar(ctx.setFillPattern(GfxFillPattern::DIAGONAL), widget.getExtent());
    }
    drawRectangle(ctx, widget.getExtent());
}

bool showLayoutInfo(GfxCanvas& canvas, const UIBaseWidget& widget, int x, int y)
{
    // A spacer declines, and so the container around it shows its own sizes instead.
    if (!widget.hasState(st_Visible) || !widget.containsPoint(x, y) || isSpacer(widget)) {
        return false;
    }
    bool shown = false;
    for (const UIBaseWidget* child : getShownChildren(widget)) {
        // The call stands left of `||` so that it is made for the remaining children even after
        // one has shown something.
        shown = showLayoutInfo(canvas, *child, x, y) || shown;
    }
    if (shown) {
        return true;
    }

    const UILayoutInfo info = widget.measure();
    const GfxPoint corner = widget.getExtent().getPosition();
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setColor(getKindColor(widget));
    canvas.drawBar({corner, info.min_width, info.min_height}, ctx.color, TRANSPARENT_COLOR, GfxFillPattern::GRAY50,
                   MINIMUM_ALPHA);
    ctx.line_pattern = PREFERRED_PATTERN;
    drawRectangle(ctx, {corner, info.pref_width, info.pref_height});
    ctx.line_pattern = EXTENT_PATTERN;
    drawRectangle(ctx, widget.getExtent());
    return true;
}
