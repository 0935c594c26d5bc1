/*
 * Accepts every drawing call and does nothing with it, while queries return fixed answers, so
 * drawing code can run without a real target.
 */
#pragma once

#include "gfx/canvas.h"

/// A canvas on which everything is lost.
class GfxNullCanvas : public GfxCanvas {
public:
    void drawHLine(const GfxPoint&, int, uint32_t, uint8_t, uint8_t) override {}
    void drawVLine(const GfxPoint&, int, uint32_t, uint8_t, uint8_t) override {}
    void drawPixel(const GfxPoint&, uint32_t, uint8_t) override {}
    void drawBar(GfxRect, uint32_t, uint32_t, const GfxFillPattern&, uint8_t) override {}
    void blit(const GfxPoint&, const GfxCanvas&, GfxRect) override {}
    void blitPattern(GfxRect, const GfxPoint&, int, const uint8_t*, uint32_t, uint32_t, uint8_t) override {}
    // Reports success, so callers that draw only after a successful lock carry on as usual.
    bool lock() override { return true; }
    void unlock() override {}
    void update(GfxRect) override {}
    // An empty rectangle at the position asked for: no part of any area is visible here.
    GfxRect computeClipRect(GfxRect rect) const override { return {rect.x, rect.y, 0, 0}; }
    uint32_t getPixel(const GfxPoint&) const override { return 0; }
    GfxPoint getSize() const override { return {1, 1}; }
    int getBitsPerPixel() const override { return 1; }
};
