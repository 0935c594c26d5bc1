#pragma once

#include "gfx/canvas.h"
#include "gfx/palette.h"

#include <span>

struct SDL_PixelFormat;
struct SDL_Surface;

/// The canvas over an SDL surface of 1, 2, 3 or 4 bytes per pixel. Any other surface can only be blitted.
class GfxSurface : public GfxCanvas {
public:
    /// An owned surface is freed with the canvas.
    GfxSurface(SDL_Surface* sfc, bool owned) : surface(sfc), owned(owned) {}

    /// A new memory surface with all pixels 0. A palette is not copied. Throws GraphicsIOException.
    GfxSurface(int width, int height, const SDL_PixelFormat* format);

    GfxSurface(const GfxSurface&) = delete;
    GfxSurface& operator=(const GfxSurface&) = delete;
    ~GfxSurface() override;

    SDL_Surface* getSurface() const { return surface; }

    /// Replaces the surface. The canvas must not be locked.
    void setSurface(SDL_Surface* sfc, bool is_owned);

    /// Sets palette entries from `first` on. Does nothing to a surface without a palette.
    void setPalette(std::span<const GfxRgb> colors, int first = 0);

    /// The pixel memory of a row, which must exist. Lock a surface that needs it.
    uint8_t* getRow(int y);
    const uint8_t* getRow(int y) const;

    /// 0 for a surface that packs several pixels into a byte.
    int getBytesPerPixel() const;

    void drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha) override;
    void drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha) override;
    void drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha) override;

    /// Honours the colour key and alpha of a source surface. Any other source is copied pixel by pixel, with a note
    /// on standard error.
    void blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect) override;

    void blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                     uint32_t bg, uint8_t alpha) override;
    bool lock() override;
    void unlock() override;
    void update(GfxRect rect) override;
    GfxRect computeClipRect(GfxRect rect) const override;
    uint32_t getPixel(const GfxPoint& pt) const override;
    GfxPoint getSize() const override;
    int getBitsPerPixel() const override;

protected:
    /// A memory surface for the caller to own. Throws GraphicsIOException.
    static SDL_Surface* createSurface(int width, int height, int bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                                      uint32_t blue_mask, uint32_t alpha_mask);

private:
    void blitSurface(const GfxPoint& pt, const GfxSurface& src, GfxRect src_rect);
    void blitByPixel(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect);
    void freeSurface();

    SDL_Surface* surface;
    bool owned;
    int locked = 0; ///< Counts SDL's locks only; most surfaces need none.
};
