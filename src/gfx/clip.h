#pragma once

#include "gfx/filter.h"
#include "gfx/rect-region.h"

#include <span>

/// Limits drawing to some disjoint rectangles. Updates and reads are not limited.
class GfxClipFilter : public GfxFilter {
public:
    void drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha) override;
    void drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha) override;
    void blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect) override;
    void blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                     uint32_t bg, uint8_t alpha) override;

protected:
    using GfxFilter::GfxFilter;

    virtual std::span<const GfxRect> getClipRects() const = 0;

private:
    template <typename Draw>
    void forEachVisiblePart(const GfxRect& rect, Draw draw) const;
};

/// Limits drawing to one rectangle.
class GfxClipRect : public GfxClipFilter {
public:
    GfxClipRect(const GfxRect& clip, GfxCanvas& parent) : GfxClipFilter(parent), clip(clip) {}

    GfxRect computeClipRect(GfxRect rect) const override;

private:
    std::span<const GfxRect> getClipRects() const override { return {&clip, 1}; }

    GfxRect clip;
};

/// The same under its other name.
class GfxClipRectFilter : public GfxClipRect {
public:
    using GfxClipRect::GfxClipRect;
};

/// Limits drawing to a region, which is empty at first. No call draws a pixel twice.
class GfxMultiClip : public GfxClipFilter {
public:
    explicit GfxMultiClip(GfxCanvas& parent) : GfxClipFilter(parent) {}

    void add(const GfxRect& rect) { region.add(rect); }
    void remove(const GfxRect& rect) { region.remove(rect); }
    void intersect(const GfxRect& rect) { region.intersect(rect); }
    const GfxRectRegion& getRegion() const { return region; }

    /// These, and with them isVisible(), answer for the region alone; the parent is not asked.
    GfxRect computeClipRect(GfxRect rect) const override;
    bool isClipped(GfxRect rect) const override { return region.isPartlyOutside(rect); }

private:
    std::span<const GfxRect> getClipRects() const override { return {region.begin(), region.end()}; }

    GfxRectRegion region;
};
