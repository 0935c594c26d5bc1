/*
 * Draws and measures the framed button and the text-only one. For the framed button, bits of the
 * state word choose the font, the size and a row of the style table. Its lines are then peeled off
 * the rectangle from the outside in, the rest is filled, and the label goes on top, shifted to
 * suit the frame.
 */
#include "ui/widgets/button.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/skin.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// Entries of the standard palette; the lines from the outside in.
struct FrameStyle {
    // An initializer_list does not own its elements. Those in the table below last because the
    // table is a static object; a list copied out of a short-lived style would dangle.
    std::initializer_list<uint8_t> top_left;
    std::initializer_list<uint8_t> bottom_right;
    uint8_t fill;
};

/// By small, pressed, alternate and selected. Each row is one style and its selected form.
const FrameStyle FRAME_STYLES[] = {
    {{15, 26}, {0, 24}, 25},
    {{15, 27}, {0, 25}, 26}, // normal
    {{0, 22, 25}, {15, 29}, 28},
    {{0, 23, 26}, {15, 30}, 29}, // alternate
    {{0, 29, 27}, {19, 25}, 25},
    {{0, 30, 28}, {20, 26}, 26}, // pressed
    {{16, 21, 23}, {31}, 28},
    {{17, 22, 24}, {31}, 29}, // alternate, pressed
    {{15}, {0}, 25},
    {{15}, {0}, 26}, // small
    {{15}, {0}, 28},
    {{15}, {0}, 29}, // small, alternate
    {{0, 25}, {15}, 25},
    {{0, 25}, {15}, 26}, // small, pressed
    {{0, 28}, {15}, 28},
    {{0, 28}, {15}, 29}, // small, alternate, pressed
};

struct ButtonSize {
    UIFont font;
    int height;
    int padding; ///< Both sides of the label together.
};

constexpr ButtonSize NORMAL_BUTTON = {font_Big, 25, 15};
constexpr ButtonSize SMALL_BUTTON = {font_Small, 15, 8};

constexpr uint32_t LABEL_COLOR = color_BlueRamp + 5;
constexpr int LEFT_TEXT_INDENT = 8;
constexpr int MINIMAL_INDENT = 2;

const FrameStyle& getFrameStyle(uint32_t flags)
{
    // The weights 8, 4, 2 and 1 must match the order of the rows, and their sums cover exactly the
    // 16 entries. A pressed, selected button of normal size gets 4 + 1 = 5, the second "pressed"
    // row. A highlighted one shares the pressed rows.
    return FRAME_STYLES[(flags & bs_Small ? 8 : 0) + (flags & (bs_Pressed | bs_Highlighted) ? 4 : 0)
                        + (flags & bs_Alternate ? 2 : 0) + (flags & st_Selected ? 1 : 0)];
}

const ButtonSize& getButtonSize(uint32_t flags)
{
    return flags & bs_Small ? SMALL_BUTTON : NORMAL_BUTTON;
}

/// Draws the top row and the left column of a rectangle, or the bottom row and the right column, and takes them off.
void peelEdge(GfxCanvas& canvas, GfxRect& rect, bool top_left, uint8_t color)
{
    // A thick frame can use up a tiny button before its lines run out.
    if (rect.isEmpty()) {
        return;
    }
    const uint32_t pixel = standard_palette_pixels[color];
    // The row takes the corner, so the column is one pixel shorter and, at the top left, starts
    // one lower. Peeling the top left of a 10 x 10 rectangle at (0, 0) leaves 9 x 9 at (1, 1); the
    // bottom right leaves 9 x 9 at (0, 0).
    const int step = top_left ? 1 : 0;
    canvas.drawHLine({rect.x, top_left ? rect.y : rect.getBottom() - 1}, rect.w, pixel, SOLID_LINE, OPAQUE_ALPHA);
    canvas.drawVLine({top_left ? rect.x : rect.getRight() - 1, rect.y + step}, rect.h - 1, pixel, SOLID_LINE,
                     OPAQUE_ALPHA);
    rect = GfxRect(rect.x + step, rect.y + step, rect.w - 1, rect.h - 1);
}

void drawFace(GfxCanvas& canvas, GfxRect rect, const FrameStyle& style)
{
    // The sides take turns, which decides whose colour gets the shared corners; the longer list
    // finishes alone. Three lines at the top left and two at the bottom right reduce 25 x 25 to 20
    // x 20 at (3, 3).
    for (size_t i = 0; i < std::max(style.top_left.size(), style.bottom_right.size()); ++i) {
        if (i < style.top_left.size()) {
            peelEdge(canvas, rect, true, std::data(style.top_left)[i]);
        }
        if (i < style.bottom_right.size()) {
            peelEdge(canvas, rect, false, std::data(style.bottom_right)[i]);
        }
    }
    drawSolidBar(canvas, rect, standard_palette_pixels[style.fill]);
}

} // namespace

void drawButtonFrame(GfxCanvas& canvas, const GfxRect& rect, const simple_string& label, uint32_t flags)
{
    const FrameStyle& style = getFrameStyle(flags);
    drawFace(canvas, rect, style);

    // The label sinks with the face.
    const int offset = static_cast<int>(style.top_left.size()) - static_cast<int>(style.bottom_right.size());
    const bool left = (flags & bs_LeftText) != 0;
    GfxContext ctx(canvas, standard_color_scheme);
    ctx.setFont(*font_table[getButtonSize(flags).font])
        .setColor(flags & st_Disabled ? uint32_t{color_Black} : LABEL_COLOR)
        .setTextAlign(left ? align_Left : align_Center, align_Middle);
    // The offset is the surplus of top left lines: 0 for a normal button, 3 - 2 = 1 for a pressed
    // one, 3 - 1 = 2 for one both alternate and pressed.
    outText(ctx, (left ? rect.x + LEFT_TEXT_INDENT : rect.getCenter().x) + offset, rect.getCenter().y + offset, label);
}

void UIButton::drawContent(GfxCanvas& canvas)
{
    drawButtonFrame(canvas, extent, label, state);
    canvas.update(extent);
}

void UIButton::getLayoutInfo(UILayoutInfo& info) const
{
    const ButtonSize& size = getButtonSize(state);
    // A normal button with a text 40 pixels wide gets 40 + 15 = 55. The size counts bytes, so a
    // single character of several bytes is measured as text.
    info.setSize(label.size() == 1 ? size.height : font_table[size.font]->getTextWidth(label) + size.padding,
                 size.height);
}

void UIMinimalButton::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]).setColor(hasState(st_Selected) ? skin_White : skin_Text);
    // Nothing else here clears the old letters, so the text has to bring its own background.
    ctx.transparent_bg = false;
    outTextFitted(ctx, extent.x + MINIMAL_INDENT, extent.y, extent.w - MINIMAL_INDENT, label);
    canvas.update(extent);
}

void UIMinimalButton::getLayoutInfo(UILayoutInfo& info) const
{
    // The width has the indent on both sides, the height only once: a text 30 pixels wide gives
    // 34.
    info.setSize(font_table[font_Normal]->getTextWidth(label) + 2 * MINIMAL_INDENT,
                 font_line_height[font_Normal] + MINIMAL_INDENT, stretch ? li_GrowH : li_Ignore);
}
