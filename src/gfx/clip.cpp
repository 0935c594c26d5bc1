/*
 * Cuts each drawing call into the pieces that lie inside the clip rectangles and passes those to
 * the parent canvas. The subclasses supply the rectangles and say how far drawing can reach. The
 * rectangles must be disjoint, or a translucent colour would be blended twice where they overlap.
 */
#include "gfx/clip.h"

#include <algorithm>

template <typename Draw>
void GfxClipFilter::forEachVisiblePart(const GfxRect& rect, Draw draw) const
{
    for (const GfxRect& clip : getClipRects()) {
        const GfxRect part = rect.getIntersection(clip);
        if (!part.isEmpty()) {
            draw(part);
        }
    }
}

void GfxClipFilter::drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    // A negative length becomes an empty rectangle, which draws nothing. Cutting a run does not
    // shift its pattern, since that follows the surface coordinates.
    forEachVisiblePart(GfxRect(pt, std::max(n, 0), 1), [&](const GfxRect& part) {
        parent->drawHLine(part.getPosition(), part.w, color, pattern, alpha);
    });
}

void GfxClipFilter::drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    forEachVisiblePart(GfxRect(pt, 1, std::max(n, 0)), [&](const GfxRect& part) {
        parent->drawVLine(part.getPosition(), part.h, color, pattern, alpha);
    });
}

void GfxClipFilter::drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha)
{
    // Stops at the first match, so the pixel is passed on at most once.
    if (std::ranges::any_of(getClipRects(), [&](const GfxRect& clip) { return clip.contains(pt.x, pt.y); })) {
        parent->drawPixel(pt, color, alpha);
    }
}

void GfxClipFilter::drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha)
{
    forEachVisiblePart(rect, [&](const GfxRect& part) { parent->drawBar(part, color, bg, pattern, alpha); });
}

void GfxClipFilter::blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect)
{
    // Clipping happens in target coordinates, then the part is moved back into the source. With
    // pt.x = 10 and a clip starting at 15, the copied part starts at source x = 5; pt stays, as it
    // places the source's origin.
    forEachVisiblePart(src_rect.movedBy(pt), [&](const GfxRect& part) { parent->blit(pt, src, part.movedBy(-pt)); });
}

void GfxClipFilter::blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data,
                                uint32_t color, uint32_t bg, uint8_t alpha)
{
    // Here the rectangle is already in target coordinates. An unchanged pt keeps the bits aligned
    // when only a part is drawn.
    forEachVisiblePart(
        rect, [&](const GfxRect& part) { parent->blitPattern(part, pt, bytes_per_line, data, color, bg, alpha); });
}

GfxRect GfxClipRect::computeClipRect(GfxRect rect) const
{
    return parent->computeClipRect(rect.getIntersection(clip));
}

GfxRect GfxMultiClip::computeClipRect(GfxRect rect) const
{
    // Gives one box around all visible pieces, which may include gaps. Clips over x 0..9 and
    // 20..29 give 0..29, although 10..19 cannot be drawn on.
    GfxRect bounds;
    for (const GfxRect& clip : region) {
        bounds.include(clip.getIntersection(rect));
    }
    return bounds;
}
