/*
 * Keeps glyphs in pages of 256 that grow on demand, and lays out UTF-8 text with them. Drawing and
 * measuring both go through layOutText, so they agree on widths and on skipped characters. Where a
 * glyph is missing, getBoxLayers puts a hexadecimal box together from other glyphs of the same
 * font.
 */
#include "gfx/bitmap-font.h"

#include "util/utf8.h"

#include <algorithm>
#include <array>

namespace {

constexpr int GLYPHS_PER_PAGE = 256;

// The cast drops the bits above U+FFFF, so there are never more than 256 pages. U+1F600 lands on
// page 0xF6, like U+F600.
size_t getPageIndex(uint32_t code)
{
    return static_cast<uint16_t>(code) / GLYPHS_PER_PAGE;
}

/// What utf8GetChar makes of the bytes 0x80..0xFF outside a valid sequence.
constexpr uint32_t FIRST_STRAY_BYTE = 0xE000;
constexpr uint32_t LAST_STRAY_BYTE = 0xE07F;

constexpr uint32_t FIRST_BOX_DIGIT = 0xE100;

/// The glyphs that are drawn over each other for one character; any may be null. The first gives the width.
using Layers = std::array<const GfxGlyph*, 4>;

// U+20AC gives the glyphs E102, E110, E12A and E13C. A stray byte has only two digits, at the
// outer places: 0xE069 stands for byte 0xE9 and gives E10E and E139, with the other layers null.
Layers getBoxLayers(const GfxBitmapFont& font, uint32_t code)
{
    const auto digit = [&](uint32_t place, uint32_t value) {
        return font.getGlyph(FIRST_BOX_DIGIT + 16 * place + value % 16);
    };
    if (code >= FIRST_STRAY_BYTE && code <= LAST_STRAY_BYTE) {
        const uint32_t byte = code - FIRST_STRAY_BYTE + 0x80;
        return {digit(0, byte >> 4), digit(3, byte)};
    }
    return {digit(0, code >> 12), digit(1, code >> 8), digit(2, code >> 4), digit(3, code)};
}

/// Calls `visit(layers, x)` for each character that can be shown, and returns the width of them all.
template <typename Visit>
int layOutText(const GfxBitmapFont& font, std::string_view text, Visit visit)
{
    int x = 0;
    while (!text.empty()) {
        const uint32_t code = utf8GetChar(text);
        const GfxGlyph* glyph = font.getGlyph(code);
        const Layers layers = glyph != nullptr ? Layers{glyph} : getBoxLayers(font, code);
        // Without a first layer there is no width, so the character is skipped and takes no space.
        if (layers.front() != nullptr) {
            visit(layers, x);
            x += layers.front()->getWidth();
        }
    }
    return x;
}

} // namespace

void GfxBitmapFont::addGlyph(uint32_t code, std::unique_ptr<GfxGlyph> glyph)
{
    if (glyph != nullptr) {
        height = std::max(height, glyph->getHeight());
    } else if (getGlyph(code) == nullptr) {
        return;
    }
    // The maximum keeps a lower code from shrinking the list and destroying later pages.
    pages.resize(std::max(pages.size(), getPageIndex(code) + 1));
    Page& page = pages[getPageIndex(code)];
    const size_t slot = code % GLYPHS_PER_PAGE;
    page.resize(std::max(page.size(), slot + 1));
    page[slot] = std::move(glyph);
}

const GfxGlyph* GfxBitmapFont::getGlyph(uint32_t code) const
{
    const size_t page = getPageIndex(code);
    const size_t slot = code % GLYPHS_PER_PAGE;
    return page < pages.size() && slot < pages[page].size() ? pages[page][slot].get() : nullptr;
}

int GfxBitmapFont::getCodeLimit() const
{
    // With U+0041 as the highest glyph this is 0 * 256 + 66 = 66. Removing a glyph keeps its slot,
    // so the limit does not go down again.
    return pages.empty() ? 0 : static_cast<int>((pages.size() - 1) * GLYPHS_PER_PAGE + pages.back().size());
}

void GfxBitmapFont::outText(const GfxContext& ctx, GfxPoint pt, const simple_string& text) const
{
    layOutText(*this, text, [&](const Layers& layers, int x) {
        for (const GfxGlyph* glyph : layers) {
            if (glyph != nullptr) {
                glyph->draw(ctx, pt.x + x, pt.y);
            }
        }
    });
}

int GfxBitmapFont::getTextWidth(const simple_string& text) const
{
    return layOutText(*this, text, [](const Layers&, int) {});
}
