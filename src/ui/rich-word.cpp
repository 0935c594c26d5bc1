/*
 * Turns a RichText into words with font, colour and width for the layout, and draws such words.
 * The splitter walks through the text as a visitor and keeps track of the runs that are open; each
 * piece of text between two boundaries becomes one word, blanks included, with the state of that
 * moment. A link also leaves a marker ahead of its words, which holds the target. Drawing needs
 * only what is stored in the word.
 */
#include "ui/rich-word.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/rich-text.h"
#include "ui/skin.h"

namespace {

/// What a key caption is wider than its text, and where its frame and its text begin.
constexpr int KEY_EXTRA_WIDTH = 7;
constexpr int KEY_FRAME_INSET = 1;
constexpr int KEY_TEXT_INSET = 3;

constexpr uint8_t HALF_ALPHA = 128;
constexpr uint8_t DOTTED_LINE = 0x55;

class RichTextSplitter : public RichTextVisitor {
public:
    explicit RichTextSplitter(std::vector<RichDocumentWord>& words) : words(words) {}

    bool visitText(const simple_string& piece) override
    {
        RichDocumentWord& word = words.emplace_back();
        word.flags = link > 0 ? word_Link : word_Plain;
        word.font = getFont();
        // The innermost colour wins, as it was pushed last.
        word.color = colors.empty() ? int{skin_Text} : colors.back();
        word.underline = underline > 0;
        word.key = key > 0;
        word.text = piece;
        // The frame counts as part of the width, so the layout keeps room for it: a caption of 20
        // pixels makes a word of 27.
        word.width = word.measure(piece) + (word.key ? KEY_EXTRA_WIDTH : 0);
        return true;
    }

    bool visitAttributeStart(const RichTextAttribute& attribute) override { return count(attribute, +1); }
    bool visitAttributeEnd(const RichTextAttribute& attribute) override { return count(attribute, -1); }

private:
    UIFont getFont() const
    {
        // There is one fixed font only, so this test comes first and the other styles are ignored.
        if (fixed > 0) {
            return font_Fixed;
        }
        if (big > 0) {
            return bold > 0 ? font_BigBold : font_Big;
        }
        return bold > 0 ? font_Bold : font_Normal;
    }

    bool count(const RichTextAttribute& attribute, int change)
    {
        if (const auto* style_run = dynamic_cast<const RichTextStyleAttribute*>(&attribute)) {
            countStyle(style_run->style, change);
        } else if (const auto* link_run = dynamic_cast<const RichTextLinkAttribute*>(&attribute)) {
            if (change > 0) {
                // The start of a run is reported before its text, so the marker lands directly in
                // front of the link's words. RichDocument depends on that order.
                words.push_back({.flags = word_LinkMarker, .text = link_run->target});
            }
            link += change;
        } else if (const auto* color_run = dynamic_cast<const RichTextColorAttribute*>(&attribute)) {
            if (change > 0) {
                colors.push_back(color_run->color);
            } else {
                // Runs end innermost first, so the last colour is the one that ends here.
                colors.pop_back();
            }
        }
        // The walk is never cut short; an attribute of another kind is passed over.
        return true;
    }

    void countStyle(int style, int change)
    {
        // Counting, unlike a flag, keeps a style on when an inner run of the same style ends
        // within an outer one.
        bold += style == sty_Bold ? change : 0;
        underline += style == sty_Underline ? change : 0;
        big += style == sty_Big ? change : 0;
        fixed += style == sty_Fixed ? change : 0;
        key += style == sty_Key ? change : 0;
    }

    std::vector<RichDocumentWord>& words;

    // How many runs of each kind are open.
    int bold = 0;
    int underline = 0;
    int big = 0;
    int fixed = 0;
    int key = 0;
    int link = 0;
    std::vector<int> colors;
};

/// A faint box with round corners, and a solid shadow below and to the right of it.
void drawKeyFrame(const GfxContext& ctx, int x, int y, int height, int width)
{
    // Both are the last pixels inside the box. With a height of 16, `bottom` is y + 13, which
    // leaves room for the shadow below it.
    const int right = x + width - 1;
    const int bottom = y + height - height / 8 - 1;

    // A copy, so that the shadow further down still has the full colour of the text.
    GfxContext faint = ctx;
    // With 8 bits per pixel or fewer, a fixed dark grey takes the place of blending.
    if (ctx.canvas->getBitsPerPixel() > 8) {
        faint.alpha = HALF_ALPHA;
    } else {
        faint.color = standard_palette_pixels[color_DarkGray];
    }
    // The sides stop 2 pixels short of each corner, and a single pixel set inwards joins them,
    // which makes the corner round.
    drawHLine(faint, x + 2, y, right - 2);
    drawHLine(faint, x + 2, bottom, right - 2);
    drawVLine(faint, x, y + 2, bottom - 2);
    drawVLine(faint, right, y + 2, bottom - 2);
    for (const int corner_x : {x + 1, right - 1}) {
        drawPixel(faint, {corner_x, y + 1});
        drawPixel(faint, {corner_x, bottom - 1});
    }

    drawHLine(ctx, x + 3, bottom + 1, right - 1);
    drawVLine(ctx, right + 1, y + 3, bottom - 1);
    // These pixels fill the gap that the round corner leaves beside the shadow, so they must come
    // after the faint box.
    drawPixel(ctx, {right - 1, bottom});
    drawPixel(ctx, {right, bottom});
    drawPixel(ctx, {right, bottom - 1});
}

void drawUnderline(const GfxContext& ctx, const GfxRect& box)
{
    // A line break can leave an empty word, whose line would be drawn backwards.
    if (box.w > 0) {
        // The line lies at 17/20 of the height, such as 13 pixels down for a height of 16. The end
        // is the last pixel of the box, not the one after it.
        drawHLine(ctx, box.x, box.y + box.h * 17 / 20, box.getRight() - 1);
    }
}

void drawLinkDecoration(GfxContext ctx, const GfxRect& box, RichWordFlags state)
{
    // `ctx` is passed by value, so the colour and pattern set here do not reach the text that is
    // drawn next. The bar comes first, or it would cover the underline.
    if (state != word_Link) {
        drawSolidBar(ctx, GfxRect(box.getPosition(), box.w, box.h - 1),
                     state == word_SelectedLink ? skin_LinkFocus : skin_LinkShade);
    }
    ctx.setColor(skin_Link);
    // At an odd x the pattern 0x55 becomes 0xAA, which swaps dots and gaps.
    ctx.line_pattern = static_cast<uint8_t>(DOTTED_LINE << (box.x & 1));
    drawUnderline(ctx, box);
}

} // namespace

int RichDocumentWord::getHeight() const
{
    return font_line_height[font];
}

int RichDocumentWord::measure(const simple_string& other_text) const
{
    // This is the bare text; the extra width of a key caption is added only in the splitter.
    return font_table[font]->getTextWidth(other_text);
}

void RichDocumentWord::draw(GfxContext& ctx, GfxPoint pt) const
{
    const GfxRect box(pt, width, getHeight());
    // A link takes the link colour only if its text has the plain one; a colour of its own stays.
    ctx.setFont(*font_table[font]).setColor(isPartOfLink() && color == skin_Text ? int{skin_Link} : color);
    // A word gets one decoration at most: being a link goes before the key frame, and that before
    // the underline.
    if (isPartOfLink()) {
        drawLinkDecoration(ctx, box, flags);
    } else if (key) {
        drawKeyFrame(ctx, pt.x + KEY_FRAME_INSET, pt.y, box.h, width - KEY_TEXT_INSET);
        // Moves the text inside the frame; `box` keeps the old position.
        pt.x += KEY_TEXT_INSET;
    } else if (underline) {
        drawUnderline(ctx, box);
    }
    outText(ctx, pt.x, pt.y, text);
}

void splitIntoWords(const RichText& text, std::vector<RichDocumentWord>& words)
{
    // New words go behind those already in `words`, so text still pending there is kept.
    RichTextSplitter splitter(words);
    text.visit(splitter);
}
