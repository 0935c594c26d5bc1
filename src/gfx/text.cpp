/*
 * Places text around an alignment point and breaks it into lines that fit a width. The fitted
 * functions measure first, then paint the background, then draw, since the background would cover
 * text drawn earlier. The wrapped functions get their lines from wrapText() and hand them one at a
 * time to outText() or outTextFitted(), moving y down by each line's own height. All measuring is
 * left to the font, and only the fitted functions change the context, by moving its cursor.
 */
#include "gfx/text.h"

#include "gfx/draw.h"
#include "tolvek/assert.h"
#include "util/string-table.h"
#include "util/utf8.h"

#include <algorithm>

namespace {

/// Where something of that size starts when it is aligned at `position`.
int getAlignedStart(int position, int size, int alignment)
{
    // Multiplies before halving, so that alignment 2 steps back by the whole of an odd size: 2 * 5
    // / 2 is 5, while 2 * (5 / 2) would be 4.
    return position - alignment * size / 2;
}

// The text must not be empty, or size() - 1 wraps around. Bytes of the form 10xxxxxx continue a
// UTF-8 character, so the walk back stops at its first byte: 61 C3 A9 is cut at index 1 and leaves
// 61. At least one byte goes each time, which ends the loop in outTextFitted().
void dropLastCharacter(simple_string& text)
{
    size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80) {
        --start;
    }
    text.erase(start);
}

void drawTextBackground(GfxContext& ctx, int x, int top, int width, int height)
{
    // `x` is still the alignment point here, but `top` must already be aligned.
    if (!ctx.transparent_bg && width >= 0) {
        drawBackground(ctx, {getAlignedStart(x, width, ctx.text_align.x), top, width, height});
    }
}

int getCursorAfterText(int x, int text_width, int alignment)
{
    if (alignment < align_Left || alignment > align_Right) {
        ASSERT(0);
    }
    // At x = 100 with a width of 30, left-aligned text gives 130, right-aligned 70 and centred
    // 100.
    return x + (align_Center - alignment) * text_width;
}

std::vector<simple_string> getWrappedLines(const GfxFont& font, int width, const simple_string& text)
{
    std::vector<simple_string> lines;
    wrapText(font, width, text, lines);
    return lines;
}

} // namespace

void outText(const GfxContext& ctx, int x, int y, const simple_string& text)
{
    if (ctx.text_align.x != align_Left) {
        x = getAlignedStart(x, ctx.font->getTextWidth(text), ctx.text_align.x);
    }
    if (ctx.text_align.y != align_Top) {
        y = getAlignedStart(y, ctx.font->getTextHeight(text), ctx.text_align.y);
    }
    ctx.font->outText(ctx, {x, y}, text);
}

void outTextFitted(GfxContext& ctx, int x, int y, int width, const simple_string& text)
{
    simple_string shown = text;
    int shown_width = ctx.font->getTextWidth(shown);
    // The test for empty text ends the loop when `width` is negative.
    while (shown_width > width && !shown.empty()) {
        dropLastCharacter(shown);
        shown_width = ctx.font->getTextWidth(shown);
    }

    const int height = ctx.font->getTextHeight(shown);
    const int top = getAlignedStart(y, height, ctx.text_align.y);
    // Covers the full `width`, not just the text, so that a longer text drawn there before leaves
    // no remains.
    drawTextBackground(ctx, x, top, width, height);
    ctx.font->outText(ctx, {getAlignedStart(x, shown_width, ctx.text_align.x), top}, shown);
    ctx.cursor = {getCursorAfterText(x, shown_width, ctx.text_align.x), y};
}

void wrapText(const GfxFont& font, int width, const simple_string& text, std::vector<simple_string>& lines)
{
    simple_string line;
    size_t after_space = 0;
    // Moves the first `length` bytes to a finished line and keeps the rest as the start of the
    // next. `after_space` is an offset into the old line, so it has to be reset.
    const auto breakAt = [&](size_t length) {
        lines.emplace_back(line, 0, length);
        line.erase(0, length);
        after_space = 0;
    };

    for (std::string_view rest = text; !rest.empty();) {
        const uint32_t character = utf8GetChar(rest);
        const size_t before = line.size();
        if (character == '\n') {
            // The newline itself is never stored. Two in a row give an empty line, but one at the
            // very end adds none.
            breakAt(before);
            continue;
        }
        utf8AppendChar(line, character);
        const int line_width = font.getTextWidth(line);
        if (character == ' ') {
            after_space = line.size();
            // A space that reaches the edge ends the line and is dropped, so the next line does
            // not begin with it.
            if (line_width >= width) {
                breakAt(before);
                line.clear();
            }
        } else if (line_width > width) {
            // Without a space the word is cut, but every line takes at least one character.
            const size_t cut = before != 0 ? before : line.size();
            // With characters 10 wide and a width of 50, "abc defg" overflows at "e": "abc " is
            // finished and "de" carries on.
            breakAt(after_space != 0 ? after_space : cut);
        }
    }
    // Empty text gives one empty line, unless the caller's list already has entries.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
}

int countWrappedLines(const GfxFont& font, int width, const simple_string& text)
{
    return static_cast<int>(getWrappedLines(font, width, text).size());
}

// Spaces kept at the ends of lines count. The result can exceed `width` when a single character
// does.
int getWrappedTextWidth(const GfxFont& font, int width, const simple_string& text)
{
    int widest = 0;
    for (const simple_string& line : getWrappedLines(font, width, text)) {
        widest = std::max(widest, font.getTextWidth(line));
    }
    return widest;
}

void outWrappedText(const GfxContext& ctx, int x, int y, int width, const simple_string& text)
{
    // Vertical alignment acts on each line by itself, not on the block.
    for (const simple_string& line : getWrappedLines(*ctx.font, width, text)) {
        outText(ctx, x, y, line);
        y += ctx.font->getTextHeight(line);
    }
}

void outWrappedTextFitted(GfxContext& ctx, int x, int y, int width, int max_lines, const simple_string& text)
{
    const std::vector<simple_string> lines = getWrappedLines(*ctx.font, width, text);
    const int num_shown = std::min(static_cast<int>(lines.size()), max_lines);
    for (int i = 0; i < num_shown; ++i) {
        outTextFitted(ctx, x, y, width, lines[i]);
        y += ctx.font->getTextHeight(lines[i]);
    }
    // Missing lines have no text to measure, so "Tp" supplies their height.
    if (num_shown < max_lines) {
        drawTextBackground(ctx, x, y, width, (max_lines - num_shown) * ctx.font->getTextHeight("Tp"));
    }
}

int getMaxTextWidth(const GfxFont& font, const StringTable& table)
{
    int widest = 0;
    for (int i = table.getFirstIndex(); i < table.size(); i = table.getNextIndex(i)) {
        widest = std::max(widest, font.getTextWidth(table.get(i)));
    }
    return widest;
}
