/*
 * Translates standard colour numbers into pixel values of the screen and clears backgrounds. init
 * fills the table that getColor reads, so it must run before colours are looked up, and again if
 * the screen's format changes.
 */
#include "gfx/color-scheme.h"

#include "gfx/draw.h"
#include "gfx/surface.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>

GfxNullColorScheme null_color_scheme;
GfxStandardColorScheme standard_color_scheme;

void GfxNullColorScheme::drawBackground(GfxContext& ctx, GfxRect rect)
{
    // A transparent context keeps what is already drawn there.
    if (!ctx.transparent_bg) {
        drawSolidBar(ctx, rect, 0);
    }
}

void GfxStandardColorScheme::init(SDL_Surface* screen)
{
    // With one byte per pixel, a pixel is a palette index, so colour numbers map to themselves
    // once the palette is set. Other formats need each colour converted.
    if (screen->format->BytesPerPixel == 1) {
        GfxSurface(screen, false).setPalette(standard_palette);
        std::iota(standard_palette_pixels.begin(), standard_palette_pixels.end(), 0);
    } else {
        std::ranges::transform(standard_palette, standard_palette_pixels.begin(), [screen](const GfxRgb& color) {
            return SDL_MapRGB(screen->format, color.r, color.g, color.b);
        });
    }
}

uint32_t GfxStandardColorScheme::getColor(uint32_t index) const
{
    // An index beyond the table falls back to colour 0.
    return standard_palette_pixels[index < standard_palette_pixels.size() ? index : 0];
}

void GfxStandardColorScheme::drawBackground(GfxContext& ctx, GfxRect rect)
{
    null_color_scheme.drawBackground(ctx, rect);
}
