/*
 * Gives tests pictures in memory in place of a display, and ways to compare and print what was
 * drawn there. makeCanvas chooses the pixel format for a depth, and both MemoryScreen and
 * makePixmap build on it. MemoryScreen swaps the global screen and the global standard colours and
 * puts both back at its end. The reading functions work on raw pixel values, except readRgb, which
 * goes through the surface's format and so can compare colours across depths.
 */
#include "support/gfx/canvases.h"

#include "gfx/color-scheme.h"
#include "gfx/screen.h"

#include <SDL.h>

namespace {

// A letter's index is its pixel value, for reading and for writing: 'a' is at index 10.
constexpr std::string_view PIXEL_LETTERS = ".123456789abcdef";

} // namespace

Ptr<GfxPixmap> makeCanvas(int width, int height, int depth)
{
    if (depth == 8) {
        // Pixels of 8 bits are palette indexes, so the colour masks are 0 and the palette has to
        // be set separately.
        const Ptr<GfxPixmap> canvas = new GfxPixmap(width, height, depth, 0, 0, 0, 0);
        canvas->setPalette(standard_palette);
        return canvas;
    }
    if (depth == 16) {
        return new GfxPixmap(width, height, depth, 0xF800, 0x07E0, 0x001F, 0);
    }
    return new GfxPixmap(width, height, depth, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}

// The old screen and colours are saved in the initialiser list, before the body replaces them.
// Nested screens must end in reverse order, or an outer one's globals come back too late.
MemoryScreen::MemoryScreen(int width, int height, int depth)
    : canvas(makeCanvas(width, height, depth)), old_screen(screen_canvas), old_pixels(standard_palette_pixels)
{
    screen_canvas = canvas;
    GfxStandardColorScheme::init(canvas->getSurface());
}

MemoryScreen::~MemoryScreen()
{
    screen_canvas = old_screen;
    standard_palette_pixels = old_pixels;
}

PixelRows readPixels(const GfxCanvas& canvas)
{
    return readPixels(canvas, GfxRect(canvas));
}

PixelRows readPixels(const GfxCanvas& canvas, const GfxRect& area)
{
    PixelRows rows(area.h);
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            const uint32_t pixel = canvas.getPixel({area.x + x, area.y + y});
            // The rows are counted from the area's corner: for an area at (5, 7), the first letter
            // of row 0 is the pixel at (5, 7).
            rows[y] += pixel < PIXEL_LETTERS.size() ? PIXEL_LETTERS[pixel] : '#';
        }
    }
    return rows;
}

Ptr<GfxPixmap> makePixmap(const PixelRows& rows, int depth)
{
    // The first row sets the width. With no rows, or with a later row that is shorter, at()
    // throws; what a longer row has beyond the width is ignored.
    const GfxPoint size(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    const Ptr<GfxPixmap> pixmap = makeCanvas(size.x, size.y, depth);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // For '#' find gives npos, whose low byte is 255, so readPixels shows that pixel as
            // '#' again. Any other unknown letter ends up the same.
            pixmap->drawPixel({x, y}, static_cast<uint8_t>(PIXEL_LETTERS.find(rows[y].at(x))), OPAQUE_ALPHA);
        }
    }
    return pixmap;
}

uint32_t readRgb(const GfxSurface& surface, int x, int y)
{
    GfxRgb color;
    SDL_GetRGB(surface.getPixel({x, y}), surface.getSurface()->format, &color.r, &color.g, &color.b);
    return color.r << 16 | color.g << 8 | color.b;
}

int countPixels(const GfxCanvas& canvas, const GfxRect& area, uint32_t pixel)
{
    int count = 0;
    for (int y = area.y; y < area.getBottom(); ++y) {
        for (int x = area.x; x < area.getRight(); ++x) {
            count += canvas.getPixel({x, y}) == pixel;
        }
    }
    return count;
}

testing::AssertionResult haveSamePixels(const GfxCanvas& a, const GfxCanvas& b)
{
    const GfxPoint size = a.getSize();
    if (size != b.getSize()) {
        return testing::AssertionFailure() << "the sizes are " << size << " and " << b.getSize();
    }
    for (GfxPoint pt; pt.y < size.y; ++pt.y) {
        for (pt.x = 0; pt.x < size.x; ++pt.x) {
            if (a.getPixel(pt) != b.getPixel(pt)) {
                return testing::AssertionFailure()
                       << "the pixels at " << pt << " are " << a.getPixel(pt) << " and " << b.getPixel(pt);
            }
        }
    }
    return testing::AssertionSuccess();
}

bool savePicture(const GfxSurface& surface, const std::string& host_name)
{
    // SDL returns 0 on success.
    return SDL_SaveBMP(surface.getSurface(), host_name.c_str()) == 0;
}
