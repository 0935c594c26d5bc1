/*
 * Paints a container with a title on a background picture, using a skin of its own that refers
 * back to the panel. The skin draws the part of the picture that belongs to the rectangle asked
 * for, and adjustArea keeps the children clear of the title and the margin.
 */
#include "ui/widgets/image-panel.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/layout.h"

#include <algorithm>

namespace {

constexpr int MARGIN = 5;
constexpr UISkin::Colors PANEL_COLORS = {78, 3, 9, 4, 15, 78, 2, 7, 73, 79, 9, 0, 0, 68, 72, 75, 0};

} // namespace

WImagePanel::WImagePanel(const simple_string& title, const Ptr<GfxPixmap>& background)
    : UILayoutableWidget(hbox_layout_5), title(title), background(background)
{
    setSkin(picture_skin);
}

void WImagePanel::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, picture_skin);
    ctx.setFont(*font_table[font_BigBold]).setColor(skin_Heading);
    ::drawBackground(ctx, extent);
    outText(ctx, extent.x + MARGIN, extent.y + MARGIN, title);
    canvas.update(extent);
}

void WImagePanel::adjustArea(GfxRect& rect, bool inward) const
{
    // Inward, the top moves down by the title's band and the height shrinks by as much; outward,
    // the negative shift undoes this.
    const int band = title.empty() ? 0 : font_line_height[font_Big] + MARGIN;
    const int shift = inward ? band : -band;
    rect = GfxRect(rect.x, rect.y + shift, rect.w, std::max(rect.h - shift, 0));
    applyPad(rect, MARGIN, inward);
}

WImagePanel::PictureSkin::PictureSkin(const WImagePanel& panel) : UISkin(PANEL_COLORS), panel(panel) {}

void WImagePanel::PictureSkin::drawBackground(GfxContext& ctx, GfxRect rect)
{
    // The picture may be too small, or have holes.
    UISkin::drawBackground(ctx, rect);
    if (panel.background) {
        // Subtracting the panel's position gives picture coordinates. For a panel at (100, 50), a
        // rectangle at (120, 80) shows the picture from (20, 30), so the pieces join up.
        panel.background->blitPartTo(*ctx.canvas, rect.x, rect.y, rect.movedBy(-panel.extent.getPosition()));
    }
}
