#pragma once

#include "gfx/font.h"

#include <string>
#include <vector>

/// A font in which every character is a block of one size and a space is blank. It notes what it draws.
class BlockFont : public GfxFont {
public:
    struct Text {
        GfxPoint position;
        std::string text;

        bool operator==(const Text&) const = default;
    };
    using Texts = std::vector<Text>;

    explicit BlockFont(int width = 8, int height = 16) : cell(width, height) {}

    /// What has been drawn since the last call.
    Texts takeTexts();

    void outText(const GfxContext& ctx, GfxPoint pt, const simple_string& text) const override;
    int getTextWidth(const simple_string& text) const override;
    int getTextHeight(const simple_string&) const override { return cell.y; }
    bool testEqual(int a, int b) const override { return a == b; }
    GfxPoint getUnitPair() const override { return {1, 1}; }
    int getFixedNumber() const override { return 0; }

private:
    GfxPoint cell;
    mutable Texts texts;
};

std::ostream& operator<<(std::ostream& out, const BlockFont::Text& text);

struct FontFileGlyph {
    uint16_t code;
    uint16_t width;
    std::vector<uint8_t> bitmap = {};
    std::vector<GfxPoint> hints = {}; ///< Stored only in a font of type 3.
};

struct FontFileFont {
    uint16_t type;
    uint16_t height;
    std::vector<FontFileGlyph> glyphs;
};

/// The bytes of an FN file. It ends with the last glyph of the last font.
simple_string makeFontFile(const std::vector<FontFileFont>& fonts);
