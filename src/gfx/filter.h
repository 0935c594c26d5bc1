/*
 * Base for canvases that alter some calls on their way to another canvas. Drawing, locking and
 * queries all go to the same parent, which can itself be a filter, so filters can be chained.
 */
#pragma once

#include "gfx/canvas.h"

/// A canvas in front of another. It passes everything on; subclasses override what they change.
/// It does not own its parent, which must outlive it.
class GfxFilter : public GfxCanvas {
public:
    void drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha) override;
    void drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha) override;
    void blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect) override;
    void blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                     uint32_t bg, uint8_t alpha) override;
    // Locking reaches the parent's surface. A subclass that overrides one of lock() and unlock()
    // has to keep the pair balanced for the parent.
    bool lock() override { return parent->lock(); }
    void unlock() override { parent->unlock(); }
    void update(GfxRect rect) override { parent->update(rect); }
    // The answers are in the parent's coordinates. A subclass that moves or scales what is drawn
    // must adapt these queries too, or callers will clip and measure for the wrong area.
    GfxRect computeClipRect(GfxRect rect) const override { return parent->computeClipRect(rect); }
    uint32_t getPixel(const GfxPoint& pt) const override { return parent->getPixel(pt); }
    GfxPoint getSize() const override { return parent->getSize(); }
    int getBitsPerPixel() const override { return parent->getBitsPerPixel(); }

protected:
    // Protected, so only subclasses can construct a filter.
    explicit GfxFilter(GfxCanvas& parent) : parent(&parent) {}

    // The pointer is const: a filter keeps the same parent for life and cannot be assigned to.
    GfxCanvas* const parent;
};
