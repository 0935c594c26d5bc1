/*
 * Implements pictures in memory on top of SDL surfaces: creating, converting, copying, cropping,
 * flipping and drawing them. Cloning and trimming share one bytewise copy. Centred and tiled
 * drawing both go through `blitClipped`, which keeps them inside a given area. A blit takes the
 * canvas position of the picture's own origin, even when just a part is drawn, and the drawing
 * methods here rely on that.
 */
#include "gfx/pixmap.h"

#include "gfx/draw.h"
#include "gfx/rect-region.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Gives the new picture ownership of the surface. A null surface, as from a failed conversion,
// becomes a null pointer, so callers of the conversions must check for it.
Ptr<GfxPixmap> adoptSurface(SDL_Surface* sfc)
{
    return sfc != nullptr ? new GfxPixmap(sfc, true) : nullptr;
}

} // namespace

GfxPixmap::GfxPixmap(int width, int height, int bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                     uint32_t blue_mask, uint32_t alpha_mask)
    : GfxSurface(createSurface(width, height, bits_per_pixel, red_mask, green_mask, blue_mask, alpha_mask), true)
{}

GfxPixmap::GfxPixmap(int width, int height, const GfxPixmap& model)
    : GfxSurface(width, height, model.getSurface()->format)
{
    // A new surface does not share the colours of its model, so they are copied. Formats without a
    // palette have a null pointer here. The colour key and alpha are not taken over; `copyPart`
    // adds them itself.
    if (const SDL_Palette* palette = model.getSurface()->format->palette) {
        SDL_SetPalette(getSurface(), SDL_LOGPAL | SDL_PHYSPAL, palette->colors, 0, palette->ncolors);
    }
}

void GfxPixmap::recreate(int width, int height, int bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                         uint32_t blue_mask, uint32_t alpha_mask)
{
    setSurface(createSurface(width, height, bits_per_pixel, red_mask, green_mask, blue_mask, alpha_mask), true);
}

Ptr<GfxPixmap> GfxPixmap::convertToFormat(SDL_PixelFormat* format) const
{
    return adoptSurface(SDL_ConvertSurface(getSurface(), format, SDL_SWSURFACE));
}

Ptr<GfxPixmap> GfxPixmap::convertToDisplayFormat() const
{
    // SDL crashes if its video subsystem has not been started.
    return adoptSurface(SDL_GetVideoSurface() != nullptr ? SDL_DisplayFormat(getSurface()) : nullptr);
}

Ptr<GfxPixmap> GfxPixmap::clone() const
{
    return copyPart(GfxRect(*this));
}

Ptr<GfxPixmap> GfxPixmap::trim(uint32_t key) const
{
    const GfxRect content = getContentBounds(key);
    // Nothing but `key` in the picture leaves no content, and the result is null rather than a
    // picture of size 0.
    return content.isEmpty() ? Ptr<GfxPixmap>() : copyPart(content);
}

// Copies bytes, because a blit would apply the colour key and the alpha, and SDL refuses to convert to a palette that
// is all black.
Ptr<GfxPixmap> GfxPixmap::copyPart(const GfxRect& part) const
{
    const Ptr<GfxPixmap> copy = new GfxPixmap(part.w, part.h, *this);
    copy->copyKeyAndAlpha(*this);

    const int pixel_size = getBytesPerPixel();
    // Where a pixel has no whole bytes, the row is measured in bits and rounded up: 12 pixels of 1
    // bit take (12 + 7) / 8 = 2 bytes. The rows are copied one by one because the pitch of the
    // copy can differ.
    const int row_size = pixel_size != 0 ? part.w * pixel_size : (part.w * getBitsPerPixel() + 7) / 8;
    for (int y = 0; y < part.h; ++y) {
        std::copy_n(getRow(part.y + y) + part.x * pixel_size, row_size, copy->getRow(y));
    }
    return copy;
}

GfxRect GfxPixmap::getContentBounds(uint32_t key) const
{
    const GfxPoint size = getSize();
    GfxRect bounds;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // A pixel inside the box cannot enlarge it, so it is not even read. If every pixel
            // equals `key`, the box stays empty.
            if (!bounds.contains(x, y) && getPixel({x, y}) != key) {
                bounds.include(x, y);
            }
        }
    }
    return bounds;
}

void GfxPixmap::blitTo(GfxCanvas& canvas, int x, int y) const
{
    canvas.blit({x, y}, *this, GfxRect(*this));
}

void GfxPixmap::blitPartTo(GfxCanvas& canvas, int x, int y, const GfxRect& part) const
{
    // Subtracting the part's corner puts that corner at (x, y): for a part that starts at column
    // 10, drawn at x = 100, the origin is 90, and column 10 lands on 100. Clipping the part does
    // not move the rest.
    canvas.blit({x - part.x, y - part.y}, *this, computeClipRect(part));
}

void GfxPixmap::blitCentered(GfxCanvas& canvas, const GfxRect& area) const
{
    GfxRect picture(*this);
    picture.centerWithin(area);

    GfxRectRegion margins(area);
    // Just the border around the picture is filled, with pixel value 0. A picture that covers the
    // whole area leaves no margins, and its overhang is cut off by the clipped blit.
    margins.remove(picture);
    for (const GfxRect& margin : margins) {
        drawSolidBar(canvas, margin, 0);
    }
    blitClipped(canvas, picture.getPosition(), area);
}

void GfxPixmap::blitTiled(GfxCanvas& canvas, const GfxRect& area, int shift) const
{
    blitTiledFrom(canvas, area, area.x, area.y, shift);
}

void GfxPixmap::blitTiledFrom(GfxCanvas& canvas, const GfxRect& area, int x, int y, int shift) const
{
    const GfxRect tile(*this);
    // A tile without width or height would never advance the loops below.
    if (tile.isEmpty()) {
        return;
    }
    bool shifted = false;
    // Every second row starts `shift` further left. With a 10 by 10 tile, a width of 25 and a
    // shift of 5, the rows start at 0, 10, 20 and then at -5, 5, 15. The alternation counts from
    // `y`, not from the top of the area. To fill the area, `x` and `y` must not lie right of or
    // below its corner.
    for (int top = y; top < area.getBottom(); top += tile.h, shifted = !shifted) {
        for (int left = shifted ? x - shift : x; left < area.getRight(); left += tile.w) {
            blitClipped(canvas, {left, top}, area);
        }
    }
}

void GfxPixmap::blitClipped(GfxCanvas& canvas, const GfxPoint& pt, const GfxRect& clip) const
{
    // Moves the clip into the picture's coordinates and cuts it to the picture. A 10 pixel wide
    // tile at x = -5, clipped to 0..25, asks for columns 5..30 and draws 5..10.
    const GfxRect part = computeClipRect(clip.movedBy(-pt));
    if (!part.isEmpty()) {
        canvas.blit(pt, *this, part);
    }
}

void GfxPixmap::flipHorizontal()
{
    const GfxPoint size = getSize();
    const int pixel_size = getBytesPerPixel();
    for (int y = 0; y < size.y; ++y) {
        uint8_t* const row = getRow(y);
        for (int left = 0, right = size.x - 1; left < right; ++left, --right) {
            // Swaps whole pixels, so the bytes within each keep their order. With an odd width the
            // middle column stays in place.
            std::swap_ranges(row + left * pixel_size, row + (left + 1) * pixel_size, row + right * pixel_size);
        }
    }
}

void GfxPixmap::flipVertical()
{
    for (int top = 0, bottom = getSize().y - 1; top < bottom; ++top, --bottom) {
        // The range runs to the start of the next row and so includes any padding. Row top + 1
        // exists, as top is less than bottom.
        std::swap_ranges(getRow(top), getRow(top + 1), getRow(bottom));
    }
}

uint32_t GfxPixmap::getColorKey() const
{
    // The stored key means something only while the flag is set. TRANSPARENT_COLOR stands for
    // having no key, here and in `setColorKey`, so a value read from one picture can be passed to
    // another.
    return (getSurface()->flags & SDL_SRCCOLORKEY) != 0 ? getSurface()->format->colorkey : TRANSPARENT_COLOR;
}

void GfxPixmap::setColorKey(uint32_t key)
{
    if (key == TRANSPARENT_COLOR) {
        SDL_SetColorKey(getSurface(), 0, 0);
    } else {
        SDL_SetColorKey(getSurface(), SDL_SRCCOLORKEY, key);
    }
}

uint8_t GfxPixmap::getAlpha() const
{
    return (getSurface()->flags & SDL_SRCALPHA) != 0 ? getSurface()->format->alpha : OPAQUE_ALPHA;
}

void GfxPixmap::setAlpha(uint8_t alpha)
{
    // Opaque switches blending off altogether, and `getAlpha` then reports OPAQUE_ALPHA from the
    // missing flag.
    SDL_SetAlpha(getSurface(), alpha == OPAQUE_ALPHA ? 0 : SDL_SRCALPHA, alpha);
}

bool GfxPixmap::hasAlphaChannel() const
{
    return getSurface()->format->Amask != 0;
}

void GfxPixmap::copyKeyAndAlpha(const GfxPixmap& other)
{
    // The key is a raw pixel value, so both pictures need the same pixel format.
    setColorKey(other.getColorKey());
    // On a surface with an alpha channel, SDL uses the same flag to switch blending by that
    // channel, and setting an opaque alpha would turn it off.
    if (!hasAlphaChannel()) {
        setAlpha(other.getAlpha());
    }
}
