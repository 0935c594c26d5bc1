#pragma once

#include "gfx/geometry.h"

#include <vector>

struct GfxContext;

/// The picture of a character: a one-bit bitmap, and hint pixels that are drawn at half the opacity to smooth it.
/// Pixels outside the glyph are clear and stay so.
class GfxGlyph {
public:
    GfxGlyph() = default;

    /// A blank glyph.
    GfxGlyph(uint16_t width, uint16_t height);

    /// Copies bytesFor(width, height) bytes: rows from the top, each of whole bytes, the highest bit leftmost.
    GfxGlyph(uint16_t width, uint16_t height, const uint8_t* bytes);

    static int bytesFor(uint16_t width, uint16_t height);

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    bool getBit(int x, int y) const;
    void setBit(int x, int y, bool value);

    /// Makes a pixel a hint, and clears it in the bitmap.
    void addHint(int x, int y);

    /// (x, y) is the top left corner.
    void draw(const GfxContext& ctx, int x, int y) const;

    /// Draws bitmap and hints opaque, each in its own pixel value.
    void drawColored(GfxCanvas& canvas, int x, int y, uint32_t color, uint32_t hint_color) const;

private:
    struct Ink {
        uint32_t color;
        uint8_t alpha;
    };

    bool contains(int x, int y) const;
    int getByteIndex(int x, int y) const;
    void paint(GfxCanvas& canvas, const GfxPoint& pt, Ink ink, Ink hint_ink) const;

    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> bits;
    std::vector<GfxPoint> hints;
};
