/*
 * Forwards each call to the parent canvas after moving its canvas coordinates by the offset. The
 * one result that holds coordinates, the clip rectangle, is moved back, so callers stay in their
 * own coordinate system throughout.
 */
#include "gfx/offset.h"

void GfxOffset::drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    parent->drawHLine(pt + offset, n, color, pattern, alpha);
}

void GfxOffset::drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    parent->drawVLine(pt + offset, n, color, pattern, alpha);
}

void GfxOffset::drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha)
{
    parent->drawPixel(pt + offset, color, alpha);
}

void GfxOffset::drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha)
{
    parent->drawBar(rect.movedBy(offset), color, bg, pattern, alpha);
}

void GfxOffset::blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect)
{
    // `src_rect` lies in the source picture, not on this canvas, so it is not moved.
    parent->blit(pt + offset, src, src_rect);
}

void GfxOffset::blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                            uint32_t bg, uint8_t alpha)
{
    // The area and the origin of the pattern move together; moving just one would shift the bitmap
    // within its area.
    parent->blitPattern(rect.movedBy(offset), pt + offset, bytes_per_line, data, color, bg, alpha);
}

void GfxOffset::update(GfxRect rect)
{
    parent->update(rect.movedBy(offset));
}

GfxRect GfxOffset::computeClipRect(GfxRect rect) const
{
    // With an offset of (10, 5), a rectangle at (0, 0) is clipped by the parent at (10, 5), and
    // the answer comes back relative to (0, 0).
    return parent->computeClipRect(rect.movedBy(offset)).movedBy(-offset);
}

uint32_t GfxOffset::getPixel(const GfxPoint& pt) const
{
    return parent->getPixel(pt + offset);
}
