#pragma once

#include "gfx/surface.h"
#include "tolvek/ptr.h"

/// A picture in memory, shared through Ptr. A new one has all pixels 0, and a black palette if it has 8 bits.
/// Whatever makes a surface throws GraphicsIOException when SDL cannot, unless it is said to return null.
class GfxPixmap : public GfxSurface {
public:
    GfxPixmap(int width, int height, int bits_per_pixel, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
              uint32_t alpha_mask);

    /// Wraps a surface, which should be one that needs no locking.
    GfxPixmap(SDL_Surface* sfc, bool owned) : GfxSurface(sfc, owned) {}

    /// With the model's pixel format and palette, but not its colour key or alpha.
    GfxPixmap(int width, int height, const GfxPixmap& model);

    /// Starts again with a new surface. On failure the old one stays.
    void recreate(int width, int height, int bits_per_pixel, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask,
                  uint32_t alpha_mask);

    /// Null when SDL cannot convert, or has no display.
    Ptr<GfxPixmap> convertToFormat(SDL_PixelFormat* format) const;
    Ptr<GfxPixmap> convertToDisplayFormat() const;

    /// A copy with the same pixels, palette, colour key and alpha.
    Ptr<GfxPixmap> clone() const;

    /// The bounding box of the pixels that differ from `key`; (0, 0, 0, 0) if there are none.
    GfxRect getContentBounds(uint32_t key) const;

    /// Like clone(), but only of the content bounds. Null if those are empty.
    Ptr<GfxPixmap> trim(uint32_t key) const;

    /// Puts the top left corner of the picture, or of that part of it, at (x, y).
    void blitTo(GfxCanvas& canvas, int x, int y) const;
    void blitPartTo(GfxCanvas& canvas, int x, int y, const GfxRect& part) const;

    /// Shows the middle of a picture that is too large for `area`, and pixel value 0 around one that is too small.
    void blitCentered(GfxCanvas& canvas, const GfxRect& area) const;

    /// Fills `area` with copies like a brick wall: every second row starts `shift` pixels further left. The first
    /// tile lies at the area's corner, or at (x, y).
    void blitTiled(GfxCanvas& canvas, const GfxRect& area, int shift) const;
    void blitTiledFrom(GfxCanvas& canvas, const GfxRect& area, int x, int y, int shift) const;

    void flipHorizontal();
    void flipVertical();

    /// The pixel value that blits leave out, or TRANSPARENT_COLOR for none.
    uint32_t getColorKey() const;
    void setColorKey(uint32_t key);

    /// The opacity of the whole picture in blits.
    uint8_t getAlpha() const;
    void setAlpha(uint8_t alpha);

    bool hasAlphaChannel() const;

    /// A picture with an alpha channel takes only the key.
    void copyKeyAndAlpha(const GfxPixmap& other);

private:
    Ptr<GfxPixmap> copyPart(const GfxRect& part) const;
    void blitClipped(GfxCanvas& canvas, const GfxPoint& pt, const GfxRect& clip) const;
};
