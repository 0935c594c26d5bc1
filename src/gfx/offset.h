/*
 * Lets code draw in its own coordinates on some other part of a canvas. The class overrides the
 * calls that take a position; locking, size and depth come from GfxFilter unchanged.
 */
#pragma once

#include "gfx/filter.h"

/// Adds (dx, dy) to all coordinates. It does not clip, and reports the size of its parent.
class GfxOffset : public GfxFilter {
public:
    GfxOffset(int dx, int dy, GfxCanvas& parent) : GfxFilter(parent), offset(dx, dy) {}

    void drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha) override;
    void drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha) override;
    void blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect) override;
    void blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                     uint32_t bg, uint8_t alpha) override;
    void update(GfxRect rect) override;
    GfxRect computeClipRect(GfxRect rect) const override;
    uint32_t getPixel(const GfxPoint& pt) const override;

private:
    // Set once by the constructor. It is added to coordinates on the way to the parent and
    // subtracted from those that come back.
    GfxPoint offset;
};
