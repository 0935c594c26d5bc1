#pragma once

#include "gfx/font.h"
#include "gfx/glyph.h"

#include <memory>
#include <vector>

class Stream;

/// A font of one-bit glyphs for the code points up to U+FFFF; higher bits of a code point are ignored.
///
/// A character without a glyph is shown as a box with its code in hexadecimal. The box is an overlay of the glyphs
/// U+E1kd, each of which has digit d at place k (0..3). A font without those skips the character.
class GfxBitmapFont : public GfxFont {
public:
    /// Adds font number `index` of the FN file that starts at the stream's position. Throws FileFormatException;
    /// the glyphs read until then stay.
    void load(Stream& stream, int index);

    /// Replaces a glyph; null removes it.
    void addGlyph(uint32_t code, std::unique_ptr<GfxGlyph> glyph);

    /// Null if there is none.
    const GfxGlyph* getGlyph(uint32_t code) const;

    /// No code point from this one on has a glyph.
    int getCodeLimit() const;

    void outText(const GfxContext& ctx, GfxPoint pt, const simple_string& text) const override;
    int getTextWidth(const simple_string& text) const override;

    /// The height of the tallest glyph ever added, whatever the text.
    int getTextHeight(const simple_string&) const override { return height; }

    bool testEqual(int a, int b) const override { return a == b; }
    GfxPoint getUnitPair() const override { return {1, 1}; }
    int getFixedNumber() const override { return 5; }

private:
    using Page = std::vector<std::unique_ptr<GfxGlyph>>;

    std::vector<Page> pages;
    int height = 0;
};
