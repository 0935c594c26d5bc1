/*
 * Draws the symbols that are computed from the cell instead of being taken from a typeface, and
 * adds them to a font's glyphs. getReach and getMiddle give the shapes a common size and centre
 * line, and makeBlank settles the width, where a fixed cell overrules the shape's own wish. Shapes
 * that face the other way are mirrored copies. The box is split into layers, one for each place
 * and digit, which share one geometry so that four of them laid over each other form the whole.
 */
#include "fonts/symbols.h"

#include <cstdlib>

namespace {

constexpr char16_t PLAY_RIGHT = 0x25B6;
constexpr char16_t PLAY_LEFT = 0x25C0;
constexpr char16_t FIRST_BOX_LAYER = 0xE100;
constexpr char16_t DROP_DOWN = 0xE140;
constexpr char16_t LEFT_ORNAMENT = 0xE142;
constexpr char16_t RIGHT_ORNAMENT = 0xE143;
constexpr char16_t STOP_BAR = 0xE144;

constexpr int BOX_PLACES = 4;
constexpr int DIGIT_WIDTH = 3;
constexpr int DIGIT_HEIGHT = 5;

/// One octal digit for each row of pixels, top row first.
constexpr int HEX_DIGITS[16] = {075557, 026227, 071747, 071317, 055711, 074717, 074757, 071222,
                                075757, 075717, 025755, 065656, 034443, 065556, 074647, 074644};

/// Symbols have an odd height, and sit in the middle of the capitals.
int getReach(const Cell& cell)
{
    // A symbol covers this many rows on either side of its middle: 16 / 4 = 4 makes 9 rows.
    return cell.height / 4;
}

int getMiddle(const Cell& cell)
{
    // With a height of 16 this is 12 - 4 - 1 - 0 = 7, so a symbol covers rows 3 to 11 and stands
    // on the baseline. The last term lifts it by one row in cells from 20 rows up.
    return cell.getAscent() - getReach(cell) - 1 - cell.height / 20;
}

Glyph makeBlank(const Cell& cell, int proportional_width)
{
    return Glyph(cell.fixed_width != 0 ? cell.fixed_width : proportional_width, cell.height);
}

Glyph drawPlay(const Cell& cell)
{
    const int reach = getReach(cell);
    Glyph glyph = makeBlank(cell, reach + 3);
    for (int x = 0; x <= reach; ++x) {
        // The columns shrink towards a tip on the right; a reach of 4 gives heights of 9, 7, 5, 3
        // and 1. Column 0 stays blank as a gap.
        glyph.fill(x + 1, getMiddle(cell) - (reach - x), 1, 2 * (reach - x) + 1);
    }
    return glyph;
}

Glyph drawStopBar(const Cell& cell)
{
    const int reach = getReach(cell);
    const int thickness = reach / 2;
    Glyph glyph = makeBlank(cell, thickness + 2);
    glyph.fill((glyph.getWidth() - thickness) / 2, getMiddle(cell) - reach, thickness, 2 * reach + 1);
    return glyph;
}

Glyph drawDropDown(const Cell& cell)
{
    Glyph glyph = makeBlank(cell, 2 * getReach(cell) + 3);
    // Worked out again from the real width, because a fixed cell may be narrower than asked for.
    // In one 8 wide and 16 high it is 3 and the top row has 7 pixels; getReach's 4 would need 9
    // and run over the edge.
    const int reach = (glyph.getWidth() - 2) / 2;
    for (int y = 0; y <= reach; ++y) {
        glyph.fill(1 + y, getMiddle(cell) - reach / 2 + y, 2 * (reach - y) + 1, 1);
    }
    return glyph;
}

/// A rule that ends in a diamond on the right.
Glyph drawOrnament(const Cell& cell)
{
    Glyph glyph = makeBlank(cell, cell.height * 3 / 2);
    const int reach = getReach(cell) / 2;
    const int x = glyph.getWidth() - reach - 2;
    const int y = getMiddle(cell) + 1;
    // The rule starts in column 0 without a gap, so it can join on to a glyph at its left.
    glyph.fill(0, y, x, 1);
    for (int dy = -reach; dy <= reach; ++dy) {
        const int half = reach - std::abs(dy);
        glyph.fill(x - half, y + dy, 2 * half + 1, 1);
    }
    return glyph;
}

/// One digit of the box that stands for a missing character. The first place brings the frame.
Glyph drawBoxLayer(const Cell& cell, int place, int digit)
{
    // Cells from 16 rows up have room for two rows of two digits; lower ones get all four side by
    // side.
    const int columns = cell.height >= 16 ? 2 : BOX_PLACES;
    // A fixed cell has no room for the sides of the frame: two digits and their gap already take 7
    // columns.
    const int margin = cell.fixed_width != 0 ? 0 : 2;
    const int width = columns * (DIGIT_WIDTH + 1) - 1 + 2 * margin;
    const int height = BOX_PLACES / columns * (DIGIT_HEIGHT + 1) + 3;
    const int top = (cell.height - cell.blank_rows - height) / 2;

    Glyph glyph = makeBlank(cell, width + 1);
    if (place == 0) {
        glyph.fill(0, top, width, 1);
        glyph.fill(0, top + height - 1, width, 1);
        if (margin != 0) {
            glyph.fill(0, top, 1, height);
            glyph.fill(width - 1, top, 1, height);
        }
    }

    const int x = margin + place % columns * (DIGIT_WIDTH + 1);
    const int y = top + 2 + place / columns * (DIGIT_HEIGHT + 1);
    constexpr int PIXELS = DIGIT_WIDTH * DIGIT_HEIGHT;
    for (int i = 0; i < PIXELS; ++i) {
        // The highest of the 15 bits is the top left pixel. For i = 4 bit 10 is tested, which is
        // column 1 of row 1.
        if ((HEX_DIGITS[digit] >> (PIXELS - 1 - i)) & 1) {
            glyph.set(x + i % DIGIT_WIDTH, y + i / DIGIT_WIDTH);
        }
    }
    return glyph;
}

} // namespace

void addSymbols(GlyphSet& glyphs, const Cell& cell)
{
    glyphs.emplace(PLAY_RIGHT, drawPlay(cell));
    glyphs.emplace(PLAY_LEFT, drawPlay(cell).mirrored());
    glyphs.emplace(STOP_BAR, drawStopBar(cell));
    glyphs.emplace(DROP_DOWN, drawDropDown(cell));
    glyphs.emplace(LEFT_ORNAMENT, drawOrnament(cell));
    glyphs.emplace(RIGHT_ORNAMENT, drawOrnament(cell).mirrored());
    for (int place = 0; place < BOX_PLACES; ++place) {
        for (int digit = 0; digit < 16; ++digit) {
            // The layers take up 0xE100 to 0xE13F, right below DROP_DOWN. Place 2 with digit 10 is
            // 0xE100 + 32 + 10 = 0xE12A.
            glyphs.emplace(FIRST_BOX_LAYER + 16 * place + digit, drawBoxLayer(cell, place, digit));
        }
    }
}
