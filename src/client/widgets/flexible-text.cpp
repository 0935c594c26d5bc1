/*
 * Draws a single line of text, centred in height and cut to the width at hand on each drawing,
 * while the stored text stays whole.
 */
#include "client/widgets/flexible-text.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/skin.h"

namespace {

constexpr int MIN_WIDTH = 10; ///< In "m"s.

} // namespace

void WFlexibleText::setText(const simple_string& new_text)
{
    text = new_text;
    requestRedraw();
}

void WFlexibleText::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ::drawBackground(ctx, extent);
    ctx.setFont(*font_table[font_Normal]);
    ctx.setColor(skin_Text).setTextAlign(align_Left, align_Middle);
    outTextFitted(ctx, extent.x, extent.y + extent.h / 2, extent.w, text);
    canvas.update(extent);
}

void WFlexibleText::getLayoutInfo(UILayoutInfo& info) const
{
    // The text plays no part in this, so setText() needs a new drawing but no new layout.
    info.setSize(em(MIN_WIDTH), font_line_height[font_Normal], li_GrowH);
}
