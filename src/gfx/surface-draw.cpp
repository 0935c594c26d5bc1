// The operations of GfxSurface that write pixels.

#include "gfx/surface.h"

#include "gfx/raw-pixel.h"

#include <SDL.h>

#include <algorithm>

namespace {

/// Dividing by 256 instead of 255 is a shift, and rounds down.
int64_t mixChannel(int64_t old_value, int64_t new_value, uint8_t alpha)
{
    // From 100 to 200 at alpha 128 this adds 100 * 128 >> 8 = 50 and gives 150. At alpha 255 it
    // would give 199 and miss the new value, so paintArea() stores opaque pixels without mixing.
    // 64 bits are needed because mixPixel() passes channels in their place, where a high one times
    // alpha exceeds 32 bits, and because the difference may be negative.
    return old_value + ((new_value - old_value) * alpha >> 8);
}

/// Bits that belong to no colour channel come out as 0.
uint32_t mixPixel(const SDL_PixelFormat& format, uint32_t old_pixel, uint32_t new_pixel, uint8_t alpha)
{
    // The channel is mixed where it lies, without shifting it down, and the last mask cuts off the
    // fraction that spills into the bits below. With mask 0xF800, going from 0 to 0xF800 at alpha
    // 128 gives 0x7C00, which is cut to 0x7800.
    const auto mix = [=](uint32_t mask) {
        return static_cast<uint32_t>(mixChannel(old_pixel & mask, new_pixel & mask, alpha)) & mask;
    };
    return mix(format.Rmask) | mix(format.Gmask) | mix(format.Bmask);
}

// Palette indices say nothing about how close two colours are, so the colours behind them are
// mixed. SDL_MapRGB then finds the entry nearest to the result, which may be the old one if the
// palette has nothing between.
uint32_t mixPaletteEntries(const SDL_PixelFormat& format, uint8_t old_index, uint8_t new_index, uint8_t alpha)
{
    const SDL_Color& old_color = format.palette->colors[old_index];
    const SDL_Color& new_color = format.palette->colors[new_index];
    const auto mix = [&](Uint8 SDL_Color::*channel) {
        return static_cast<Uint8>(mixChannel(old_color.*channel, new_color.*channel, alpha));
    };
    return SDL_MapRGB(&format, mix(&SDL_Color::r), mix(&SDL_Color::g), mix(&SDL_Color::b));
}

// What to put on set and unset pixels. A background of TRANSPARENT_COLOR leaves unset pixels as
// they are; otherwise alpha applies to both colours.
struct Paint {
    uint32_t color;
    uint32_t bg;
    uint8_t alpha;
};

/// The one pixel loop. `is_set(x, y)` chooses between colour and background; `put(pixel, color)` applies the choice.
template <int PIXEL_SIZE, typename IsSet, typename Put>
void walkPixels(GfxSurface& target, GfxRect area, Paint paint, IsSet is_set, Put put)
{
    for (int y = area.y; y < area.getBottom(); ++y) {
        // Each row is located anew, because the distance between rows may be larger than the width
        // of the pixels in it.
        uint8_t* pixel = target.getRow(y) + area.x * PIXEL_SIZE;
        for (int x = area.x; x < area.getRight(); ++x, pixel += PIXEL_SIZE) {
            // The test gets surface coordinates, not offsets into the area, so clipping the area
            // does not shift a pattern.
            if (is_set(x, y)) {
                put(pixel, paint.color);
            } else if (paint.bg != TRANSPARENT_COLOR) {
                put(pixel, paint.bg);
            }
        }
    }
}

/// `area` must lie on the surface.
template <typename IsSet>
void paintArea(GfxSurface& target, const GfxRect& area, Paint paint, IsSet is_set)
{
    if (area.isEmpty()) {
        return;
    }
    const SDL_PixelFormat& format = *target.getSurface()->format;
    // Formats below 8 bits report 0 bytes per pixel, for which withPixelSize() does nothing, so
    // nothing is drawn on them.
    withPixelSize(target.getBytesPerPixel(), [&]<typename Raw>(Raw) {
        const auto store = [](uint8_t* pixel, uint32_t color) { Raw::store(pixel, color); };
        const auto blend = [&format, alpha = paint.alpha](uint8_t* pixel, uint32_t color) {
            Raw::store(pixel, Raw::SIZE == 1 ? mixPaletteEntries(format, *pixel, static_cast<uint8_t>(color), alpha)
                                             : mixPixel(format, Raw::load(pixel), color, alpha));
        };
        // Chosen once outside the loop, so that no pixel pays for the test.
        if (paint.alpha == OPAQUE_ALPHA) {
            walkPixels<Raw::SIZE>(target, area, paint, is_set, store);
        } else {
            walkPixels<Raw::SIZE>(target, area, paint, is_set, blend);
        }
    });
}

/// The part of a run that lies on the surface. Unlike a rectangle, a run has coordinates that do not wrap.
GfxRect clipRun(const GfxSurface& target, const GfxPoint& start, int width, int height)
{
    // Both ends are clamped separately and the size is taken from what remains. On a surface 320
    // wide, a run of 10 from -5 becomes 0 to 5, and one from 400 becomes 320 to 320, which is
    // empty. A negative length also ends up as 0.
    const GfxPoint size = target.getSize();
    const auto clip = [](int64_t value, int limit) { return static_cast<int>(std::clamp<int64_t>(value, 0, limit)); };
    const int left = clip(start.x, size.x);
    const int top = clip(start.y, size.y);
    const int right = clip(int64_t{start.x} + width, size.x);
    const int bottom = clip(int64_t{start.y} + height, size.y);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

// The pattern goes by the x on the surface, so a dashed line drawn in several pieces joins without
// a break.
void GfxSurface::drawHLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    if (alpha != 0) {
        paintArea(*this, clipRun(*this, pt, n, 1), {color, TRANSPARENT_COLOR, alpha},
                  [pattern](int x, int) { return (pattern & getPatternBit(x)) != 0; });
    }
}

void GfxSurface::drawVLine(const GfxPoint& pt, int n, uint32_t color, uint8_t pattern, uint8_t alpha)
{
    if (alpha != 0) {
        paintArea(*this, clipRun(*this, pt, 1, n), {color, TRANSPARENT_COLOR, alpha},
                  [pattern](int, int y) { return (pattern & getPatternBit(y)) != 0; });
    }
}

void GfxSurface::drawPixel(const GfxPoint& pt, uint32_t color, uint8_t alpha)
{
    paintArea(*this, clipRun(*this, pt, 1, 1), {color, TRANSPARENT_COLOR, alpha}, [](int, int) { return true; });
}

void GfxSurface::drawBar(GfxRect rect, uint32_t color, uint32_t bg, const GfxFillPattern& pattern, uint8_t alpha)
{
    rect = computeClipRect(rect);
    // The size test is needed for the SDL_FillRect branch, which does not pass through
    // withPixelSize().
    if (rect.isEmpty() || alpha == 0 || getBytesPerPixel() == 0) {
        return;
    }
    // A solid pattern has no unset pixels, so the background does not matter and SDL can fill the
    // area by itself.
    if (alpha == OPAQUE_ALPHA && pattern.isSolid()) {
        SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
        SDL_FillRect(surface, &area, color);
    } else {
        paintArea(*this, rect, {color, bg, alpha},
                  [pattern](int x, int y) { return (pattern.getRow(y) & getPatternBit(x)) != 0; });
    }
}

void GfxSurface::blitPattern(GfxRect rect, const GfxPoint& pt, int bytes_per_line, const uint8_t* data, uint32_t color,
                             uint32_t bg, uint8_t alpha)
{
    // A rectangle whose position has wrapped in a filter no longer lies on its bitmap.
    if (rect.x < pt.x || rect.y < pt.y) {
        return;
    }
    // Only the rectangle is clipped, while `pt` remains the origin of the bitmap. With both at x =
    // -3, drawing starts at x = 0 with column 3, so the visible part shows the right bits.
    paintArea(*this, computeClipRect(rect), {color, bg, alpha}, [=](int x, int y) {
        const int column = x - pt.x;
        return (data[(y - pt.y) * bytes_per_line + column / 8] & getPatternBit(column)) != 0;
    });
}
