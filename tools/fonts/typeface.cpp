#include "fonts/typeface.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr int UNITS_PER_PIXEL = 64;

void check(FT_Error error, const std::string& what)
{
    if (error != 0) {
        throw std::runtime_error(what + ": FreeType error " + std::to_string(error));
    }
}

FT_Library openLibrary()
{
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library), "start");
    return library;
}

FT_Face openFace(FT_Library library, const std::string& path)
{
    FT_Face face = nullptr;
    check(FT_New_Face(library, path.c_str(), 0, &face), path);
    return face;
}

Glyph unpack(const FT_Bitmap& bitmap)
{
    Glyph ink(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < ink.getHeight(); ++y) {
        for (int x = 0; x < ink.getWidth(); ++x) {
            if (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> x % 8)) {
                ink.set(x, y);
            }
        }
    }
    return ink;
}

/// Fits ink with `ascent` rows above the baseline into the cell's height, and returns the row where it begins.
int fitRows(Glyph& ink, int ascent, const Cell& cell)
{
    // A mark that floats above or below the letters can move instead of shrinking.
    if (ascent > ink.getHeight() || ascent < 0) {
        return std::clamp(cell.getAscent() - ascent, 0, cell.height - cell.blank_rows - ink.getHeight());
    }
    for (; ascent > cell.getAscent(); --ascent) {
        ink.mergeRows(0, ascent);
    }
    while (ink.getHeight() - ascent > cell.getDescent()) {
        ink.mergeRows(ascent, ink.getHeight());
    }
    return cell.getAscent() - ascent;
}

} // namespace

Typeface::Typeface(const std::string& path, int pixel_size)
    : library(openLibrary(), FT_Done_FreeType), face(openFace(library.get(), path), FT_Done_Face)
{
    check(FT_Set_Pixel_Sizes(face.get(), 0, pixel_size), path);
}

bool Typeface::has(char16_t code) const
{
    return FT_Get_Char_Index(face.get(), code) != 0;
}

Glyph Typeface::render(char16_t code, const Cell& cell) const
{
    check(FT_Load_Char(face.get(), code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), "character " + std::to_string(code));
    const FT_GlyphSlotRec& slot = *face->glyph;
    Glyph ink = unpack(slot.bitmap);
    const int top = fitRows(ink, slot.bitmap_top, cell);

    // A glyph cannot reach into its neighbours, so one that overhangs gets a wider cell, or is squeezed into a fixed
    // one.
    int width = cell.fixed_width;
    if (width == 0) {
        const int advance = static_cast<int>(slot.advance.x / UNITS_PER_PIXEL);
        width = std::max(advance, slot.bitmap_left + ink.getWidth()) - std::min(slot.bitmap_left, 0);
    }
    while (ink.getWidth() > width) {
        ink.mergeColumns();
    }

    Glyph glyph(width, cell.height);
    glyph.draw(ink, std::clamp(slot.bitmap_left, 0, width - ink.getWidth()), top);
    return glyph;
}
