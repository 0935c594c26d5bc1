/*
 * Makes an SDL surface usable as a canvas. It creates or takes over the surface, frees it if it is
 * owned, and finds pixels by row for the drawing code. Blits from another surface go to SDL, and
 * those from other canvases are done pixel by pixel. On surfaces that need locking, lock() must
 * come before direct access to pixels, while blits give up the locks for a moment.
 */
#include "gfx/surface.h"

#include "gfx/raw-pixel.h"
#include "io/exceptions.h"
#include "tolvek/assert.h"

#include <SDL.h>

#include <iostream>
#include <utility>
#include <vector>

GfxSurface::GfxSurface(int width, int height, const SDL_PixelFormat* format)
    : GfxSurface(
        createSurface(width, height, format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask, format->Amask),
        true)
{}

GfxSurface::~GfxSurface()
{
    freeSurface();
}

SDL_Surface* GfxSurface::createSurface(int width, int height, int bits_per_pixel, uint32_t red_mask,
                                       uint32_t green_mask, uint32_t blue_mask, uint32_t alpha_mask)
{
    SDL_Surface* created =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, bits_per_pixel, red_mask, green_mask, blue_mask, alpha_mask);
    if (created == nullptr) {
        throw GraphicsIOException(SDL_GetError());
    }
    // Under sdl12-compat a new palette is white.
    if (bits_per_pixel == 8 && (red_mask | green_mask | blue_mask) == 0) {
        GfxSurface(created, false).setPalette(std::array<GfxRgb, PALETTE_SIZE>());
    }
    return created;
}

void GfxSurface::freeSurface()
{
    if (owned && surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

void GfxSurface::setSurface(SDL_Surface* sfc, bool is_owned)
{
    // The count belongs to the old surface, and unlock() would apply it to the new one.
    ASSERT(!locked);
    // Frees before it assigns, so `sfc` must not be the surface that is already owned here.
    freeSurface();
    surface = sfc;
    owned = is_owned;
}

void GfxSurface::setPalette(std::span<const GfxRgb> colors, int first)
{
    std::vector<SDL_Color> entries;
    for (const GfxRgb& color : colors) {
        entries.push_back({color.r, color.g, color.b, 0});
    }
    SDL_SetPalette(surface, SDL_LOGPAL | SDL_PHYSPAL, entries.data(), first, static_cast<int>(entries.size()));
}

uint8_t* GfxSurface::getRow(int y)
{
    return const_cast<uint8_t*>(std::as_const(*this).getRow(y));
}

const uint8_t* GfxSurface::getRow(int y) const
{
    // The pitch is the number of bytes from row to row, padding included. `y` is not checked; the
    // callers clip first.
    return static_cast<const uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
}

int GfxSurface::getBytesPerPixel() const
{
    // SDL gives 1 byte even for 1-bit pixels, which cannot be addressed singly. Returning 0 makes
    // the pixel code skip such surfaces.
    return getBitsPerPixel() < 8 ? 0 : surface->format->BytesPerPixel;
}

void GfxSurface::blit(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect)
{
    if (const auto* src_surface = dynamic_cast<const GfxSurface*>(&src)) {
        blitSurface(pt, *src_surface, src_rect);
    } else {
        blitByPixel(pt, src, src_rect);
    }
}

void GfxSurface::blitSurface(const GfxPoint& pt, const GfxSurface& src, GfxRect src_rect)
{
    // SDL refuses to blit onto a locked surface.
    const int num_locks = locked;
    for (int i = 0; i < num_locks; ++i) {
        unlock();
    }

    // `pt` is where the origin of the source goes, not the corner of the part. With `pt` (100,
    // 50), a part that starts at (8, 0) lands at (108, 50). blitByPixel() places pixels the same
    // way.
    const GfxRect target = src_rect.movedBy(pt);
    SDL_Rect from{src_rect.x, src_rect.y, src_rect.w, src_rect.h};
    SDL_Rect to{target.x, target.y, 0, 0};
    SDL_UpperBlit(src.surface, &from, surface, &to);

    for (int i = 0; i < num_locks; ++i) {
        lock();
    }
}

void GfxSurface::blitByPixel(const GfxPoint& pt, const GfxCanvas& src, GfxRect src_rect)
{
    std::cerr << "NOTE: attempt to blit a non-surface '" << src.toString() << "' at " << pt << '\n';
    for (int y = src_rect.y; y < src_rect.getBottom(); ++y) {
        for (int x = src_rect.x; x < src_rect.getRight(); ++x) {
            const GfxPoint from(x, y);
            // The pixel value is passed on without conversion, so it fits only if both sides use
            // the same pixel format. drawPixel() drops what falls outside.
            drawPixel(pt + from, src.getPixel(from), OPAQUE_ALPHA);
        }
    }
}

bool GfxSurface::lock()
{
    // A surface that needs no locking reports success without being counted, and unlock() then
    // finds nothing to undo. Locks may be nested.
    if (SDL_MUSTLOCK(surface)) {
        if (SDL_LockSurface(surface) != 0) {
            return false;
        }
        ++locked;
    }
    return true;
}

void GfxSurface::unlock()
{
    if (locked > 0) {
        SDL_UnlockSurface(surface);
        --locked;
    }
}

void GfxSurface::update(GfxRect rect)
{
    // SDL takes an empty rectangle for the whole screen, and crashes on any update while it has no display.
    rect = computeClipRect(rect);
    // Surfaces other than the display's have nothing to update.
    if (!rect.isEmpty() && surface == SDL_GetVideoSurface()) {
        SDL_UpdateRect(surface, rect.x, rect.y, rect.w, rect.h);
    }
}

GfxRect GfxSurface::computeClipRect(GfxRect rect) const
{
    rect.clipToSize(surface->w, surface->h);
    return rect;
}

uint32_t GfxSurface::getPixel(const GfxPoint& pt) const
{
    uint32_t value = 0;
    // Pixels outside the surface read as 0, and so do those of formats below 8 bits, for which the
    // lambda is not called.
    if (GfxRect(*this).contains(pt.x, pt.y)) {
        withPixelSize(getBytesPerPixel(), [&](auto raw) { value = raw.load(getRow(pt.y) + pt.x * raw.SIZE); });
    }
    return value;
}

GfxPoint GfxSurface::getSize() const
{
    return {surface->w, surface->h};
}

int GfxSurface::getBitsPerPixel() const
{
    return surface->format->BitsPerPixel;
}
