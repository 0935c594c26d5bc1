#pragma once

#include "gfx/fill-pattern.h"
#include "gfx/geometry.h"
#include "tolvek/object.h"

/// As a background: leave those pixels alone. As a colour key: none.
constexpr uint32_t TRANSPARENT_COLOR = static_cast<uint32_t>(-2);
constexpr uint8_t OPAQUE_ALPHA = 255;
constexpr uint8_t SOLID_LINE = 0xFF;

/// Anything that can be drawn on: the screen, a picture, or a filter in front of one.
///
/// Colours are raw pixel values of the canvas's format; `alpha` is the weight of the new colour. Drawing outside the
/// canvas is dropped. A drawing pass locks, draws, unlocks, and updates the area that it changed.
class GfxCanvas : public Object {
public:
    /// Draw `n` pixels rightwards or downwards, or nothing if `n` is not positive. The pattern follows the
    /// coordinates of the surface, not the start of the run.
    virtual void drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) = 0;
    virtual void drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) = 0;

    virtual void drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha) = 0;
    virtual void drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha) = 0;

    /// Copies a part of `src`. `pt` is where the origin of `src` lands, not the corner of `src_rect`.
    virtual void blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect) = 0;

    /// Draws the part `rect` of a one-bit bitmap whose corner is at `pt`. `rect` must lie inside the bitmap.
    virtual void blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                             uint32_t bg, uint8_t alpha) = 0;

    /// Locks nest. After a failure (false) the canvas must not be drawn on.
    virtual bool lock() = 0;
    virtual void unlock() = 0;

    /// Shows the rectangle on the display.
    virtual void update(GfxRect rect) = 0;

    /// The part of `rect` that drawing can reach.
    virtual GfxRect computeClipRect(GfxRect rect) const = 0;

    /// 0 where nothing can be read.
    virtual uint32_t getPixel(const GfxPoint& pt) const = 0;

    virtual GfxPoint getSize() const = 0;
    virtual int getBitsPerPixel() const = 0;

    virtual bool isVisible(GfxRect rect) const;
    virtual bool isClipped(GfxRect rect) const;
};

/// Keeps a canvas locked for as long as it lives.
class GfxLock {
public:
    explicit GfxLock(GfxCanvas& canvas) : canvas(canvas), held(canvas.lock()) {}
    GfxLock(const GfxLock&) = delete;
    GfxLock& operator=(const GfxLock&) = delete;
    ~GfxLock();

    /// False when the canvas could not be locked.
    explicit operator bool() const { return held; }

private:
    GfxCanvas& canvas;
    const bool held;
};
