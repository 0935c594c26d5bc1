/*
 * Lays out one row per option, with button, label and right-aligned value, and turns the letter
 * keys into option changes. The constructor fixes all positions from font metrics; drawing, key
 * handling and sizing then walk the same table of lines. A subclass supplies the value texts and
 * the changes, and tells the lines apart by their keys.
 */
#include "client/sim/option-tile.h"

#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/widgets/button.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr int PAD = 5;

int getKey(const WOptionTile::Line& line)
{
    return getLetterButtonKey(line.letter);
}

int getLabelWidth(std::span<const WOptionTile::Line> lines)
{
    int width = 0;
    for (const WOptionTile::Line& line : lines) {
        width = std::max(width, font_table[font_Normal]->getTextWidth(translate(line.label)));
    }
    return width;
}

} // namespace

// The members are set in their declared order, and each position builds on earlier ones. With a
// line height of 20, label_x is 25, and value_x is 25 plus the widest label plus value_width,
// which already includes the gap.
WOptionTile::WOptionTile(std::span<const Line> lines, const StringTable& values, int gap)
    : WTile(1, 1),
      lines(lines),
      line_height(font_line_height[font_Big]),
      label_x(line_height + PAD),
      value_width(gap + getMaxTextWidth(*font_table[font_Normal], values)),
      value_x(label_x + getLabelWidth(lines) + value_width)
{
    int y = 0;
    for (const Line& line : lines) {
        // The button is two pixels smaller than the line, so neighbours stay two pixels apart.
        addLetterButtonIn<UIButton>(GfxRect(0, y + 1, line_height - 2, line_height - 2), line.letter);
        y += line_height;
    }
}

void WOptionTile::drawTileContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ctx.setFont(*font_table[font_Normal]);
    ctx.transparent_bg = false;

    int y = line_height / 2;
    for (const Line& line : lines) {
        outText(ctx.setTextAlign(align_Left, align_Middle).setColor(skin_Text), label_x, y, translate(line.label));
        outTextFitted(ctx.setTextAlign(align_Right, align_Middle).setColor(skin_Green), value_x, y, value_width,
                      getValueText(getKey(line)));
        y += line_height;
    }
}

bool WOptionTile::handleEvent(const UIEvent& event, bool second_pass)
{
    if (std::ranges::none_of(lines, [&](const Line& line) { return event.isKey(getKey(line)); })) {
        return WTile::handleEvent(event, second_pass);
    }
    changeOption(event.key);
    requestRedraw();
    return true;
}

void WOptionTile::getLayoutInfo(UILayoutInfo& info) const
{
    info.setSize(value_x + PAD, static_cast<int>(lines.size()) * line_height);
}
