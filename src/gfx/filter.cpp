/*
 * Hands each drawing call to the parent with its arguments unchanged. Calls that the parent then
 * makes on itself do not come back through the filter, so a subclass that changes colours, for
 * example, must override every drawing function whose colours it wants to change.
 */
#include "gfx/filter.h"

void GfxFilter::drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    parent->drawHLine(pt, n, color, pattern, alpha);
}

void GfxFilter::drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    parent->drawVLine(pt, n, color, pattern, alpha);
}

void GfxFilter::drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha)
{
    parent->drawPixel(pt, color, alpha);
}

void GfxFilter::drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha)
{
    parent->drawBar(rect, color, bg, pattern, alpha);
}

void GfxFilter::blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect)
{
    parent->blit(pt, src, src_rect);
}

void GfxFilter::blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                            uint32_t bg, uint8_t alpha)
{
    parent->blitPattern(rect, pt, bytes_per_line, data, color, bg, alpha);
}
