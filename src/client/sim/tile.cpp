/*
 * Lays out and draws a tile made of an optional title line, an area that subclasses draw, and a
 * block of child widgets. The title mode determines the title height, on which the layout size,
 * the drawing and the position of the block all depend. Subclasses draw with the origin at the
 * left edge just below the title.
 */
#include "client/sim/tile.h"

#include "gfx/offset.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/table-writer.h"
#include "util/string-utils.h"
#include "util/translate.h"

WTile::WTile(int content_width, int content_height, int id)
    : UIBaseComplexWidget(id), content_width(content_width), content_height(content_height), content(null_layout)
{
    add(content);
    setState(st_Disabled, true);
}

WTile& WTile::setTitle(const simple_string& text)
{
    title = text;
    requestRedraw();
    return *this;
}

void WTile::setTitleMode(WTitleMode mode)
{
    if (mode != title_mode) {
        title_mode = mode;
        updateTitleHeight();
        // The extent is unchanged, but the block may have to move with the new title height, which
        // must therefore be updated first.
        onExtentChange(extent, true);
        requestRedraw();
    }
}

void WTile::updateTitleHeight()
{
    title_height = title_mode == tm_ContentOnly ? 0 : font_line_height[font_Big];
}

void WTile::setContentPlacement(bool new_align_right, int new_margin, bool new_below_title)
{
    // Only stores the values; onExtentChange() applies them.
    align_right = new_align_right;
    margin = new_margin;
    below_title = new_below_title;
}

void WTile::addContent(const GfxRect& area, UIBaseWidget& widget)
{
    // `area` is relative to the block, which may already have been moved.
    widget.setExtent(area.movedBy(content.getExtent().getPosition()));
    content.add(widget);
}

GfxRect WTile::getContentArea(int left, int right) const
{
    return {left, 0, extent.w - left - right, extent.h - title_height};
}

void WTile::drawContent(GfxCanvas& canvas)
{
    if (title_mode != tm_ContentOnly) {
        GfxContext ctx(canvas, *skin);
        ctx.setFont(*font_table[font_Big]).setColor(skin_Heading);
        ctx.transparent_bg = false;
        outTextFitted(ctx, extent.x, extent.y, extent.w, title);
    }
    if (title_mode != tm_TitleOnly) {
        GfxOffset content_canvas(extent.x, extent.y + title_height, canvas);
        drawTileContent(content_canvas);
    }
    canvas.update(extent);
}

void WTile::getLayoutInfo(UILayoutInfo& info) const
{
    // The title height is 0 for a tile without a title, so adding it is right in every mode.
    info.setSize(content_width, (title_mode == tm_TitleOnly ? 0 : content_height) + title_height);
}

void WTile::onExtentChange(const GfxRect&, bool)
{
    // Starts as a single pixel and grows to enclose all children; without any it stays that size.
    GfxRect block(content.getExtent().getPosition(), 1, 1);
    for (const UIBaseWidget* child = content.getFirstChild(); child; child = child->getNext()) {
        block.include(child->getExtent());
    }
    // With the right edge at 300, a margin of 5 and a block 60 wide, the block starts at 235.
    block.moveTo(align_right ? extent.getRight() - block.w - margin : extent.x + margin,
                 extent.y + (below_title ? title_height : 0));
    content.setExtent(block, true);
}

GfxPoint getTileSize(int columns, int lines)
{
    return {em(columns), lines * font_line_height[font_Normal]};
}

int getButtonColumnsWidth(int columns)
{
    return columns * font_line_height[font_Normal];
}

int getLetterButtonKey(char letter)
{
    // The button labelled 'N' types 'n'; digits stay the same.
    return toAsciiLower(letter);
}

GfxRect getLetterButtonArea(int column, int line)
{
    const int pitch = font_line_height[font_Normal];
    return {column * pitch, line * pitch, pitch - 1, pitch - 1};
}

void addLabelCells(UIAbstractTableWriter& table, std::initializer_list<const char*> labels)
{
    for (const char* label : labels) {
        // An empty label is not translated, but still takes up its row.
        table.addCell(skin_Text, *label ? translate(label) : label);
    }
}

void addValueCell(UIAbstractTableWriter& table, const simple_string& text, UISkinColor color)
{
    table.addCell(color, text, cell_Opaque);
}
