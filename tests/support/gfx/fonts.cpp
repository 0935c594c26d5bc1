/*
 * Provides a font whose output is easy to predict, and builds font files byte by byte. BlockFont
 * draws bars for characters and records each text until takeTexts collects it. makeFontFile writes
 * a directory followed by the fonts, and packFont writes each font as a glyph table followed by
 * its bitmaps. Offsets count from the start of the file, so each part must know its position
 * before it is packed.
 */
#include "support/gfx/fonts.h"

#include "gfx/context.h"
#include "support/gfx/picture-files.h"
#include "util/utf8.h"

#include <ostream>
#include <utility>

namespace {

// Each value is cut to its low 16 bits. A 32-bit offset is therefore passed as two words, `offset`
// and `offset >> 16`, low half first.
void appendWords(simple_string& out, std::initializer_list<size_t> words)
{
    for (const size_t word : words) {
        out += le16(word);
    }
}

simple_string packFont(const FontFileFont& font, size_t position)
{
    simple_string table;
    simple_string bitmaps;
    appendWords(table, {font.type, font.height, font.glyphs.size()});
    // A glyph's table entry is four words, or 8 bytes. In a file with one font of one glyph, the
    // font starts at 4 + 8 = 12, and its bitmaps at 12 + 6 + 8 = 26.
    const size_t bitmaps_position = position + table.size() + 8 * font.glyphs.size();
    for (const FontFileGlyph& glyph : font.glyphs) {
        const size_t offset = bitmaps_position + bitmaps.size();
        appendWords(table, {offset, offset >> 16, glyph.code, glyph.width});
        bitmaps += std::string(glyph.bitmap.begin(), glyph.bitmap.end());
        // The hints follow the glyph's own bitmap, with their count first. A glyph of width 0 gets
        // not even the count.
        if (font.type == 3 && glyph.width != 0) {
            appendWords(bitmaps, {glyph.hints.size()});
            for (const GfxPoint& hint : glyph.hints) {
                appendWords(bitmaps, {static_cast<size_t>(hint.x), static_cast<size_t>(hint.y)});
            }
        }
    }
    return table + bitmaps;
}

} // namespace

BlockFont::Texts BlockFont::takeTexts()
{
    return std::exchange(texts, {});
}

void BlockFont::outText(const GfxContext& ctx, GfxPoint pt, const simple_string& text) const
{
    // Noted before the loop, which moves `pt` on by one cell for each character.
    texts.push_back({pt, std::string(text.view())});
    for (std::string_view rest = text; !rest.empty(); pt.x += cell.x) {
        // utf8GetChar takes the character off the front of `rest`, which is what ends the loop. A
        // space draws nothing but still takes up a cell.
        if (utf8GetChar(rest) != ' ') {
            ctx.canvas->drawBar({pt, cell}, ctx.color, TRANSPARENT_COLOR, GfxFillPattern::SOLID, ctx.alpha);
        }
    }
}

int BlockFont::getTextWidth(const simple_string& text) const
{
    return cell.x * static_cast<int>(utf8Length(text));
}

std::ostream& operator<<(std::ostream& out, const BlockFont::Text& text)
{
    return out << '"' << text.text << "\" at " << text.position;
}

simple_string makeFontFile(const std::vector<FontFileFont>& fonts)
{
    simple_string directory = "FN";
    simple_string content;
    appendWords(directory, {fonts.size()});
    const size_t content_position = directory.size() + 8 * fonts.size();
    for (const FontFileFont& font : fonts) {
        const size_t offset = content_position + content.size();
        appendWords(directory, {offset, offset >> 16, 0, 0});
        content += packFont(font, offset);
    }
    return directory + content;
}
