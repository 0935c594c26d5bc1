/*
 * Stores a character as rows of bits and paints it with one pattern blit, followed by single
 * pixels for the hints. Both ways of drawing end in `paint` and differ just in the inks they pass.
 * Access to single bits is bounds-checked, so coordinates off the glyph read as clear and are
 * ignored on writing.
 */
#include "gfx/glyph.h"

#include "gfx/context.h"

namespace {

// Rounds up to whole bytes: a width of 9 gives (9 + 7) / 8 = 2.
int getBytesPerLine(int width)
{
    return (width + 7) / 8;
}

} // namespace

GfxGlyph::GfxGlyph(uint16_t width, uint16_t height) : width(width), height(height), bits(bytesFor(width, height)) {}

GfxGlyph::GfxGlyph(uint16_t width, uint16_t height, const uint8_t* bytes)
    : width(width), height(height), bits(bytes, bytes + bytesFor(width, height))
{}

int GfxGlyph::bytesFor(uint16_t width, uint16_t height)
{
    return height * getBytesPerLine(width);
}

bool GfxGlyph::contains(int x, int y) const
{
    return GfxRect(0, 0, width, height).contains(x, y);
}

int GfxGlyph::getByteIndex(int x, int y) const
{
    // Does not check the range itself, so callers test `contains` first.
    return y * getBytesPerLine(width) + x / 8;
}

bool GfxGlyph::getBit(int x, int y) const
{
    return contains(x, y) && (bits[getByteIndex(x, y)] & getPatternBit(x)) != 0;
}

void GfxGlyph::setBit(int x, int y, bool value)
{
    if (contains(x, y) && getBit(x, y) != value) {
        // The bit is known to differ from `value` here, so one toggle serves for both setting and
        // clearing.
        bits[getByteIndex(x, y)] ^= getPatternBit(x);
    }
}

void GfxGlyph::addHint(int x, int y)
{
    if (contains(x, y)) {
        hints.emplace_back(x, y);
        // Otherwise the pixel would be painted twice, in full ink and then in hint ink.
        setBit(x, y, false);
    }
}

void GfxGlyph::draw(const GfxContext& ctx, int x, int y) const
{
    // The sum is an int, so an alpha of 255 gives 256 / 2 = 128 instead of wrapping to 0.
    paint(*ctx.canvas, {x, y}, {ctx.color, ctx.alpha}, {ctx.color, static_cast<uint8_t>((ctx.alpha + 1) / 2)});
}

void GfxGlyph::drawColored(GfxCanvas& canvas, int x, int y, uint32_t color, uint32_t hint_color) const
{
    paint(canvas, {x, y}, {color, OPAQUE_ALPHA}, {hint_color, OPAQUE_ALPHA});
}

void GfxGlyph::paint(GfxCanvas& canvas, const GfxPoint& pt, Ink ink, Ink hint_ink) const
{
    // Far along an overlong line the rectangle wraps back onto the screen, away from its bitmap.
    const GfxRect rect(pt, width, height);
    if (rect.isEmpty() || rect.getPosition() != pt) {
        return;
    }
    canvas.blitPattern(rect, pt, getBytesPerLine(width), bits.data(), ink.color, TRANSPARENT_COLOR, ink.alpha);
    for (const GfxPoint& hint : hints) {
        canvas.drawPixel(pt + hint, hint_ink.color, hint_ink.alpha);
    }
}
