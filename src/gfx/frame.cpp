/*
 * Draws frames directly on a canvas with opaque pixels, without a context. The raised and lowered
 * frames are the same bevel with black and white exchanged, and the dashed frame is one continuous
 * walk round the edge.
 */
#include "gfx/frame.h"

#include "gfx/draw.h"
#include "gfx/pixmap.h"

namespace {

/// Shrinking a rectangle that is too small for it gives a negative size, which has wrapped.
bool hasPositiveSize(const GfxRect& rect)
{
    // Casting back to signed recovers the sign: a width of 10 - 12 is stored as 65534 and read
    // here as -2. Widths above 32767 therefore count as negative too.
    return static_cast<int16_t>(rect.w) > 0 && static_cast<int16_t>(rect.h) > 0;
}

void drawBevel(GfxCanvas& canvas, const GfxRect& rect, GfxStandardColor top_left, GfxStandardColor bottom_right)
{
    if (!hasPositiveSize(rect)) {
        return;
    }
    const uint32_t upper = standard_palette_pixels[top_left];
    const uint32_t lower = standard_palette_pixels[bottom_right];
    canvas.drawHLine({rect.x, rect.y}, rect.w - 1, upper, SOLID_LINE, OPAQUE_ALPHA);
    canvas.drawVLine({rect.x, rect.y + 1}, rect.h - 1, upper, SOLID_LINE, OPAQUE_ALPHA);
    // The order decides the corners. This line paints over the lower left pixel of the left edge,
    // and the right edge takes both of its corners, so the lower colour owns three of the four.
    canvas.drawHLine({rect.x, rect.getBottom() - 1}, rect.w - 1, lower, SOLID_LINE, OPAQUE_ALPHA);
    canvas.drawVLine({rect.getRight() - 1, rect.y}, rect.h, lower, SOLID_LINE, OPAQUE_ALPHA);
}

} // namespace

void drawRaisedFrame(GfxCanvas& canvas, const GfxRect& rect)
{
    drawBevel(canvas, rect, color_White, color_Black);
}

void drawLoweredFrame(GfxCanvas& canvas, const GfxRect& rect)
{
    drawBevel(canvas, rect, color_Black, color_White);
}

void drawDashedFrame(GfxCanvas& canvas, const GfxRect& rect, int phase, uint32_t color_a, uint32_t color_b)
{
    constexpr uint8_t DASHES = 0xF0;
    if (!hasPositiveSize(rect)) {
        return;
    }
    const struct {
        GfxPoint step;
        // Each side stops one pixel short and leaves the corner to the next. A 5 x 4 frame has
        // sides of 4, 3, 4 and 3, which are its 14 edge pixels.
        int length;
    } sides[] = {{{1, 0}, rect.w - 1}, {{0, 1}, rect.h - 1}, {{-1, 0}, rect.w - 1}, {{0, -1}, rect.h - 1}};

    GfxPoint pt = rect.getPosition();
    // The counter may wrap at 256 without breaking the dashes, as that is a multiple of the
    // pattern's eight pixels. It also makes negative phases usable.
    auto counter = static_cast<uint8_t>(phase);
    for (const auto& side : sides) {
        for (int i = 0; i < side.length; ++i, ++counter) {
            canvas.drawPixel(pt, (DASHES & getPatternBit(counter)) != 0 ? color_a : color_b, OPAQUE_ALPHA);
            pt = pt + side.step;
        }
    }
}

void drawTiledArea(GfxCanvas& canvas, const GfxRect& rect, const Ptr<GfxPixmap>& tile, uint32_t pixel, int shift)
{
    if (tile) {
        tile->blitTiled(canvas, rect, shift);
    } else {
        drawSolidBar(canvas, rect, pixel);
    }
}
