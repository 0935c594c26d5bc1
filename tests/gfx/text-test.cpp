/*
 * Tests the layout of text and the loading and drawing of bitmap fonts. The first half uses a font
 * of 2 x 2 blocks that records each text with its position, so that alignment, fitting and
 * wrapping can be worked out by hand and read back from a 10 x 6 canvas. The second half builds
 * font files in memory, loads them and compares the rendered glyphs. It also feeds damaged files
 * to the loader and checks the error that each one gives.
 */
#include "gfx/bitmap-font.h"
#include "gfx/text.h"
#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "support/gfx/canvases.h"
#include "support/gfx/fonts.h"
#include "util/string-table.h"

namespace {

using Texts = BlockFont::Texts;

/// Characters of 2 x 2 pixels in colour 2, on a canvas of colour 1.
class Text : public testing::Test {
protected:
    Text() { ctx.setFont(font).setColor(2); }

    BlockFont font{2, 2};
    const Ptr<GfxPixmap> canvas = makePixmap(PixelRows(6, "1111111111"));
    GfxContext ctx{*canvas};
};

const FontFileFont PLAIN_FONT = {1, 2, {{'a', 9, {0x80, 0x80, 0x7F, 0x00}}, {0x20AC, 2, {0x40, 0x80}}}};
// The entry for 'a' has no width. Of the hints of 'b', which is 3 x 2 pixels, only (1, 0) lies
// inside; (3, 0) and (0, 2) are one step past an edge.
const FontFileFont HINTED_FONT = {3, 2, {{'a', 0}, {'b', 3, {0xE0, 0xE0}, {{1, 0}, {3, 0}, {0, 2}, {65535, 65535}}}}};

void loadFont(GfxBitmapFont& font, const simple_string& file, int index)
{
    MemoryStream stream(file);
    font.load(stream, index);
}

/// In colour 8, so that hints show as 4.
PixelRows render(const GfxFont& font, const simple_string& text, int extra_width = 0)
{
    const Ptr<GfxPixmap> canvas = makeCanvas(font.getTextWidth(text) + extra_width, font.getTextHeight(text));
    font.outText(GfxContext(*canvas).setColor(8), {0, 0}, text);
    return readPixels(*canvas);
}

} // namespace

TEST_F(Text, AlignmentMovesTheText)
{
    outText(ctx, 20, 10, "abc");
    outText(ctx.setTextAlign(align_Center, align_Bottom), 20, 10, "abc");
    outText(ctx.setTextAlign(align_Right, align_Middle), 20, 10, "abc");
    // Each text is 6 x 2 pixels, so centring takes 3 from x 20 and right alignment 6, while bottom
    // and middle take 2 and 1 from y 10.
    EXPECT_EQ(font.takeTexts(), (Texts{{{20, 10}, "abc"}, {{17, 8}, "abc"}, {{14, 9}, "abc"}}));
    EXPECT_EQ(ctx.cursor, GfxPoint());
}

TEST_F(Text, FittedTextIsCutByCharactersAndFillsItsBox)
{
    ctx.transparent_bg = false;
    // Two characters of 2 pixels fit into 5, so the third goes, and ä counts as one although it
    // takes two bytes. Left-aligned text leaves the cursor at its end, 1 + 4 = 5.
    outTextFitted(ctx.setTextAlign(align_Left, align_Top), 1, 0, 5, "aä€");
    EXPECT_EQ(ctx.cursor, GfxPoint(5, 0));
    outTextFitted(ctx.setTextAlign(align_Center, align_Middle), 5, 3, 7, "a");
    EXPECT_EQ(ctx.cursor, GfxPoint(5, 3));
    outTextFitted(ctx.setTextAlign(align_Right, align_Bottom), 9, 6, 5, "ab");
    EXPECT_EQ(ctx.cursor, GfxPoint(5, 6));
    outTextFitted(ctx.setTextAlign(align_Left, align_Top), 0, 0, -1, "no room");

    EXPECT_EQ(font.takeTexts(), (Texts{{{1, 0}, "aä"}, {{4, 2}, "a"}, {{5, 4}, "ab"}, {{0, 0}, ""}}));
    EXPECT_EQ(readPixels(*canvas),
              (PixelRows{"12222.1111", "12222.1111", "11..22...1", "11..22...1", "1111.22221", "1111.22221"}));
    EXPECT_DEATH(outTextFitted(ctx.setTextAlign(3, 0), 0, 0, 9, "a"), "INTERNAL ERROR: 0");
}

TEST_F(Text, Wrapping)
{
    // Widths 8 and 9 show the rule for the space at a break: "abc " is 8 pixels wide and keeps its
    // space only where the width is larger than that. A final line break adds no empty line, and a
    // width below one character still takes one character a line.
    const struct {
        int width;
        const char* text;
        std::vector<simple_string> lines;
    } cases[] = {
        {10, "", {""}},
        {10, "\n", {""}},
        {10, "a\n\nb\n", {"a", "", "b"}},
        {9, "abc def", {"abc ", "def"}},
        {8, "abc def", {"abc", "def"}},
        {10, "a b cdefghi", {"a b ", "cdefg", "hi"}},
        {10, "a b\ncdefgh", {"a b", "cdefg", "h"}},
        {4, "äöü", {"äö", "ü"}},
        {1, "€aä", {"€", "a", "ä"}},
    };
    for (const auto& c : cases) {
        std::vector<simple_string> lines;
        wrapText(font, c.width, c.text, lines);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    EXPECT_EQ(countWrappedLines(font, 11, "a bcdef g"), 3);
    EXPECT_EQ(getWrappedTextWidth(font, 11, "a bcdef g"), 10);

    // "ab " would fill all 6 pixels, so its space goes and "ab" starts at 9 - 4 = 5.
    outWrappedText(ctx.setTextAlign(align_Right, align_Top), 9, 1, 6, "ab c");
    EXPECT_EQ(font.takeTexts(), (Texts{{{5, 1}, "ab"}, {{7, 3}, "c"}}));
}

TEST_F(Text, WrappedBoxDropsFurtherLinesAndClearsMissingOnes)
{
    outWrappedTextFitted(ctx, 0, 0, 2, 2, "abc");
    outWrappedTextFitted(ctx, 2, 0, 2, 3, "d");
    // Until here the lines missing below "d" have kept the canvas as it was. With an opaque
    // background the two lines missing below "e" are cleared over the full 3 pixels.
    ctx.transparent_bg = false;
    outWrappedTextFitted(ctx.setTextAlign(align_Right, align_Top), 9, 0, 3, 3, "e");
    EXPECT_EQ(readPixels(*canvas),
              (PixelRows{"222211.221", "222211.221", "221111...1", "221111...1", "111111...1", "111111...1"}));
}

TEST_F(Text, WidestEntryOfATable)
{
    const char* const texts[] = {"a", "three", "to"};
    EXPECT_EQ(getMaxTextWidth(font, StaticStringTable(texts, 3)), 10);
    EXPECT_EQ(getMaxTextWidth(font, StringList()), 0);
}

TEST(GfxBitmapFont, LoadsFromTheMiddleOfAStream)
{
    MemoryStream stream(simple_string("junk" + makeFontFile({HINTED_FONT, PLAIN_FONT})));
    // The font file starts after 4 other bytes, so loading must count from the stream's position
    // and not from its beginning.
    stream.setPos(4);
    GfxBitmapFont font;
    font.load(stream, 1);
    EXPECT_EQ(render(font, "a?€"), (PixelRows{"8.......8.8", ".8888888.8."}));
    EXPECT_EQ(font.getCodeLimit(), 0x20AD);
    EXPECT_EQ(font.getGlyph(0x10000 + 'a'), font.getGlyph('a'));
}

TEST(GfxBitmapFont, HintsAreHalfOpaqueAndStayInsideTheGlyph)
{
    const simple_string file = makeFontFile({PLAIN_FONT, HINTED_FONT});
    GfxBitmapFont font;
    loadFont(font, file, 0);
    loadFont(font, file, 1);
    EXPECT_EQ(font.getGlyph('a'), nullptr) << "an entry without a width removes the glyph";
    EXPECT_EQ(render(font, "b", 1), (PixelRows{"848.", "888."}));

    const Ptr<GfxPixmap> canvas = makeCanvas(4, 3);
    font.getGlyph('b')->drawColored(*canvas, 0, 0, 1, 2);
    EXPECT_EQ(readPixels(*canvas), (PixelRows{"121.", "111.", "...."}));
}

TEST(GfxBitmapFont, MissingCharactersShowTheirCode)
{
    // Digit d at place k is the pixel (d, k).
    GfxBitmapFont font;
    for (int digit = 0; digit < 64; ++digit) {
        auto glyph = std::make_unique<GfxGlyph>(16, 4);
        glyph->setBit(digit % 16, digit / 16, true);
        font.addGlyph(0xE100 + digit, std::move(glyph));
    }
    // U+20AC gives the digits 2, 0, 10 and 12 at places 0 to 3, drawn over each other. The stray
    // byte 0xC3 gives only two: 12 at place 0 and 3 at place 3.
    EXPECT_EQ(render(font, "€"),
              (PixelRows{"..8.............", "8...............", "..........8.....", "............8..."}));
    EXPECT_EQ(render(font, "\xC3"),
              (PixelRows{"............8...", "................", "................", "...8............"}));
    // Without the digit 2 the code is not shown in part: the text has no width at all, and the 16
    // extra columns stay empty.
    font.addGlyph(0xE102, nullptr);
    EXPECT_EQ(render(font, "€", 16), PixelRows(4, std::string(16, '.')));
}

TEST(GfxBitmapFont, TextFarOutsideDoesNotWrapOntoTheCanvas)
{
    GfxBitmapFont font;
    loadFont(font, makeFontFile({PLAIN_FONT}), 0);
    const Ptr<GfxPixmap> canvas = makeCanvas(9, 2);
    // 65536 cut to 16 bits is 0, so losing the high bits would put the text at the canvas's
    // origin.
    for (const GfxPoint& pt : {GfxPoint(65536, 0), {-65536, 0}, {0, 65536}, {0, -65536}}) {
        font.outText(GfxContext(*canvas).setColor(1), pt, "a");
    }
    EXPECT_TRUE(canvas->getContentBounds(0).isEmpty());
}

TEST(GfxBitmapFont, DamagedFilesAreRefused)
{
    const auto getError = [](const simple_string& file, int index) -> std::string {
        try {
            GfxBitmapFont font;
            loadFont(font, file, index);
            return "none";
        } catch (const FileFormatException& error) {
            return error.what();
        }
    };
    const simple_string file = makeFontFile({PLAIN_FONT, HINTED_FONT});
    EXPECT_EQ(getError("XN" + file.substr(2), 0), "Invalid font file");
    EXPECT_EQ(getError(file, 2), "Not enough fonts");
    EXPECT_EQ(getError(file, -1), "Not enough fonts");
    EXPECT_EQ(getError(makeFontFile({}), 0), "Not enough fonts");
    EXPECT_EQ(getError(makeFontFile({{1, 65535, {{'a', 65535}}}}), 0), "File is too short");
    EXPECT_EQ(getError(file.substr(0, 4) + "\xFF\xFF\xFF\xFF" + file.substr(8), 0), "File is too short");

    // In a file of two fonts the first one ends 8 bytes later than in a file of its own. Shorter
    // cuts must fail for it, and longer ones must load it although the second font is incomplete.
    const size_t end_of_first_font = makeFontFile({PLAIN_FONT}).size() + 8;
    for (size_t length = 0; length < file.size(); ++length) {
        const simple_string cut = file.substr(0, length);
        EXPECT_EQ(getError(cut, 1), "File is too short") << length;
        if (length < end_of_first_font) {
            EXPECT_EQ(getError(cut, 0), "File is too short") << length;
        } else {
            GfxBitmapFont font;
            loadFont(font, cut, 0);
            EXPECT_EQ(render(font, "€"), (PixelRows{".8", "8."})) << length;
        }
    }
}
