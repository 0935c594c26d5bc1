// make-fonts: renders the program's bitmap fonts from the DejaVu typeface.

#include "common/file-image.h"
#include "common/generator.h"
#include "fonts/symbols.h"
#include "fonts/typeface.h"

#include <stdexcept>

namespace {

const char SANS[] = "DejaVuSans.ttf";
const char BOLD[] = "DejaVuSans-Bold.ttf";
const char MONO[] = "DejaVuSansMono.ttf";

/// The screens have fixed layouts that are measured for these cells.
const struct Font {
    const char* file;
    const char* typeface;
    // Handed to FreeType as the nominal height; it does not follow from the cell, which may be
    // higher.
    int pixel_size;
    // {21, 0, 0} gives 21 - 21 / 4 = 16 rows above the baseline and 5 below it. {16, 0, 1} gives
    // 12 above and 3 below, and the last row stays empty.
    Cell cell;
} FONTS[] = {
    {"font1.fnt", SANS, 17, {21, 0, 0}}, // big
    {"font2.fnt", BOLD, 12, {16, 0, 1}}, // bold
    {"font3.fnt", SANS, 9, {10, 0, 0}},  // small
    {"font4.fnt", MONO, 13, {16, 8, 0}}, // fixed
    {"font5.fnt", SANS, 13, {16, 0, 1}}, // normal
    {"font6.fnt", BOLD, 17, {21, 0, 0}}, // big bold
    {"font7.fnt", SANS, 11, {14, 0, 0}}, // spare
};

/// What the game character sets can express, and the signs in the program's own texts.
const struct {
    // Both ends belong to the range. `last` must stay below 0xFFFF, or the 16-bit counter in
    // renderFont wraps to 0 and its loop never ends.
    char16_t first, last;
} CHARACTERS[] = {
    {0x0020, 0x007E}, {0x00A0, 0x017F}, {0x0192, 0x0192},                                     // Latin
    {0x02C6, 0x02C7}, {0x02D8, 0x02DD},                                                       // accents on their own
    {0x0391, 0x03A1}, {0x03A3, 0x03A9}, {0x03B1, 0x03C9},                                     // Greek
    {0x0400, 0x045F}, {0x0490, 0x0491},                                                       // Cyrillic
    {0x2010, 0x2022}, {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2039, 0x203A},                   // punctuation
    {0x207F, 0x207F}, {0x20A7, 0x20A7}, {0x20AC, 0x20AC}, {0x2116, 0x2116}, {0x2122, 0x2122}, // currencies and marks
    {0x2190, 0x2193},                                                                         // arrows
    {0x2219, 0x221A}, {0x221E, 0x221E}, {0x2229, 0x2229}, {0x2248, 0x2248}, {0x2259, 0x2259}, // mathematics
    {0x2261, 0x2261}, {0x2264, 0x2265}, {0x2310, 0x2310}, {0x2320, 0x2321},                   // more of it
    {0x2500, 0x254B}, {0x2580, 0x2593}, {0x25A0, 0x25A0},                                     // lines and blocks
};

GlyphSet renderFont(const Font& font, const std::string& folder)
{
    const Typeface own(folder + "/" + font.typeface, font.pixel_size);
    const Typeface fallback(folder + "/" + SANS, font.pixel_size);
    GlyphSet glyphs;
    for (const auto& range : CHARACTERS) {
        for (char16_t code = range.first; code <= range.last; ++code) {
            // The bold and fixed fonts borrow what they lack from the sans typeface at the same
            // pixel size. For the fonts that are sans already, the fallback is the same typeface
            // and adds nothing.
            const Typeface& typeface = own.has(code) ? own : fallback;
            if (!typeface.has(code)) {
                throw std::runtime_error("the typeface lacks character " + std::to_string(code));
            }
            glyphs.emplace(code, typeface.render(code, font.cell));
        }
    }
    // Symbols are added with emplace, which keeps an existing entry. Their codes must therefore
    // stay out of CHARACTERS, or the typeface's glyph would win.
    addSymbols(glyphs, font.cell);
    return glyphs;
}

// Rows follow each other from the top, each filled up to whole bytes, with the leftmost pixel in
// the highest bit. A glyph 10 pixels wide takes 2 bytes a row, and its pixel x = 9 is bit 0x40 of
// the second byte.
void packBitmap(FileImage& file, const Glyph& glyph)
{
    for (int y = 0; y < glyph.getHeight(); ++y) {
        for (int left = 0; left < glyph.getWidth(); left += 8) {
            uint8_t bits = 0;
            for (int x = left; x < left + 8 && x < glyph.getWidth(); ++x) {
                bits |= glyph.get(x, y) ? 0x80 >> x % 8 : 0;
            }
            file.byte(bits);
        }
    }
}

/// A font file that holds one font without hint pixels.
FileImage packFont(const GlyphSet& glyphs, int height)
{
    constexpr uint32_t HEADER_OFFSET = 12;
    constexpr uint32_t ENTRY_SIZE = 8;
    constexpr uint16_t PLAIN_TYPE = 0;
    const auto count = static_cast<uint16_t>(glyphs.size());

    FileImage file;
    // These fields take 2 + 2 + 4 + 4 = 12 bytes, which is the HEADER_OFFSET stored among them. A
    // field added here has to change that constant too.
    file.append("FN").word(1).dword(HEADER_OFFSET).dword(0);
    file.word(PLAIN_TYPE).word(height).word(count);

    // Taken while the file ends with the 18 bytes before the table, so two glyphs would put the
    // first bitmap at 18 + 2 * 8 = 34.
    const uint32_t bitmaps_offset = file.getSize() + count * ENTRY_SIZE;
    FileImage bitmaps;
    for (const auto& [code, glyph] : glyphs) {
        // The size of `bitmaps` is read before this glyph is packed, so the offset points at its
        // first byte. Each entry must fill ENTRY_SIZE, here 4 + 2 + 2 bytes. The map hands out the
        // glyphs by ascending code.
        file.dword(bitmaps_offset + bitmaps.getSize()).word(code).word(glyph.getWidth());
        packBitmap(bitmaps, glyph);
    }
    return file.append(bitmaps.getBytes());
}

void makeFonts(const std::string& source, const std::string& target)
{
    for (const Font& font : FONTS) {
        // A font is saved only when it is complete. If a character is missing, the fonts earlier
        // in the table have already been written.
        packFont(renderFont(font, source), font.cell.height).save(target + "/" + font.file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runGenerator(argc, argv, makeFonts);
}
