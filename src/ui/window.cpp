/*
 * crossFrame() holds the geometry of the frame, and both drawing and layout rely on it, so the
 * content area matches what is painted. UIWindow passes its own settings to drawWindow(), which
 * can also be called for a plain rectangle without a widget. The frame pictures are loaded when
 * first drawn and shared by all windows until releaseWindowFrames().
 */
#include "ui/window.h"

#include "gfx/draw.h"
#include "gfx/frame.h"
#include "gfx/pixmap.h"
#include "gfx/text.h"
#include "resmgr/manager.h"
#include "ui/fonts.h"
#include "ui/layout.h"

#include <algorithm>

namespace {

// From the outside in, a frame is a raised line, the tiled bars and a lowered line.
constexpr int BAR_WIDTH = 2;
constexpr int TITLE_BAR_HEIGHT = 22;
constexpr int TILE_SHIFT = 16;
constexpr int TITLE_TOP = 2;
constexpr int TITLE_MARGIN = 3;

// Indexed by UIFrameColor, so the order must match. at() throws for a colour without a name.
constexpr std::array frame_picture_names = {"winblue", "wingreen", "winred"};

std::array<Ptr<GfxPixmap>, frame_picture_names.size()> window_frames;

const Ptr<GfxPixmap>& getFramePicture(UIFrameColor color)
{
    Ptr<GfxPixmap>& picture = window_frames.at(color);
    if (!picture) {
        picture = res_manager.getPixmap(ResId(frame_picture_names.at(color)));
    }
    return picture;
}

/// What lies `depth` pixels inside the tiled bars of a window; the lowered line is at depth 0. Or the way back.
GfxRect crossFrame(const GfxRect& rect, int depth, bool inward = true)
{
    // A negative sign turns the insets into growth. At depth 1 a side takes 4 pixels and the top
    // 24, so 100 by 100 becomes 92 by 72, and the way back gives 100 by 100 again. A size that was
    // cut to 0 cannot be restored.
    const int sign = inward ? 1 : -1;
    const int side = sign * (1 + BAR_WIDTH + depth);
    const int top = sign * (1 + TITLE_BAR_HEIGHT + depth);
    return {rect.x + side, rect.y + top, std::max(rect.w - 2 * side, 0), std::max(rect.h - top - side, 0)};
}

} // namespace

UIWindow::UIWindow(const simple_string& title, UIFrameColor frame_color, UISkinType skin_type, int border)
    : UILayoutableWidget(null_layout),
      window_skin(skin_type),
      title(title),
      frame_color(frame_color),
      skin_type(skin_type),
      border(border)
{
    setSkin(window_skin);
    setState(st_Modal, true);
}

void UIWindow::drawContent(GfxCanvas& canvas)
{
    drawWindow(canvas, extent, frame_color, skin_type, title, true);
    canvas.update(extent);
}

void UIWindow::adjustArea(GfxRect& rect, bool inward) const
{
    // The 1 is the lowered line, which the content must not cover.
    rect = crossFrame(rect, 1 + border, inward);
    if (!inward) {
        // On the way out, a narrow content still gets a window wide enough for its title. On the
        // way in, the outer size is already fixed.
        rect.w = std::max<int>(rect.w, font_table[font_Big]->getTextWidth(title) + 2 * TITLE_MARGIN);
    }
}

void drawWindow(GfxCanvas& canvas, const GfxRect& rect, UIFrameColor frame_color, UISkinType skin_type,
                const simple_string& title, bool fill)
{
    const GfxRect inner = crossFrame(rect, 0);
    // A rectangle of up to 6 pixels in width or 26 in height is all frame, and nothing of it is
    // drawn.
    if (inner.isEmpty()) {
        return;
    }
    // The top and bottom bars run the full width inside the raised line, and the side bars fit
    // between them, so no corner is tiled twice.
    const GfxRect bars[] = {
        {rect.x + 1, rect.y + 1, rect.w - 2, TITLE_BAR_HEIGHT},
        {rect.x + 1, inner.y, BAR_WIDTH, inner.h},
        {inner.getRight(), inner.y, BAR_WIDTH, inner.h},
        {rect.x + 1, inner.getBottom(), rect.w - 2, BAR_WIDTH},
    };

    drawRaisedFrame(canvas, rect);
    const Ptr<GfxPixmap>& tile = getFramePicture(frame_color);
    for (const GfxRect& bar : bars) {
        drawTiledArea(canvas, bar, tile, standard_palette_pixels[color_BlueGray], TILE_SHIFT);
    }
    drawLoweredFrame(canvas, inner);
    if (fill) {
        // Depth 1 spares the lowered line that has just been drawn.
        drawSolidBar(canvas, crossFrame(rect, 1), UIWindowSkin(skin_type).getColor(skin_Background));
    }

    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setColor(color_White).setTextAlign(align_Center, align_Top).setFont(*font_table[font_Big]);
    outTextFitted(ctx, rect.getCenter().x, rect.y + TITLE_TOP, rect.w, title);
}

void releaseWindowFrames()
{
    // Empty entries make getFramePicture() load the pictures again, so windows can still be drawn
    // afterwards.
    window_frames.fill(nullptr);
}
