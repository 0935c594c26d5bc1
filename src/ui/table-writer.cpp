/*
 * Lays out a table by tracking the current column and row, while the subclasses either draw the
 * cells or only measure them. addCell() hands the cell to writeCell(), widens a growing column by
 * the result and moves down a row.
 */
#include "ui/table-writer.h"

#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"

#include <algorithm>

void UIAbstractTableWriter::addLeftColumnUntil(int x)
{
    // Subtracts the place where the new column will start. After a column at 0 that is 40 wide, x
    // = 200 gives 200 - 46 = 154.
    addLeftColumn(x - (column_x + column_width + COLUMN_GAP));
}

void UIAbstractTableWriter::addCell(int color, const simple_string& text, int flags)
{
    flags |= column_flags;
    const int used = writeCell(color, text, flags, column_width);
    if (flags & cell_Growing) {
        column_width = std::max(column_width, used);
    }
    ++row;
}

void UIAbstractTableWriter::fitText(const simple_string& text)
{
    if (column_flags & cell_Growing) {
        column_width = std::max(column_width, getTextWidth(text));
    }
}

void UIAbstractTableWriter::addColumn(int width, int flags)
{
    // The first column starts at -6 + 0 + 6 = 0.
    column_x += column_width + COLUMN_GAP;
    column_width = std::max(width, 0);
    column_flags = flags;
    row = 0;
}

UITableWriter::UITableWriter(GfxContext& ctx, const GfxRect& area, int font) : ctx(ctx), font(font), area(area)
{
    ctx.setFont(*font_table[font]);
}

void UITableWriter::finish()
{
    const GfxPoint end = getEndPosition();
    const int right = end.x + column_width;
    if (right < area.getRight()) {
        drawBackground(ctx, GfxRect(right, area.y, area.getRight() - right, area.h));
    }
    if (end.y < area.getBottom()) {
        drawBackground(ctx, GfxRect(area.x, end.y, area.w, area.getBottom() - end.y));
    }
}

GfxPoint UITableWriter::getEndPosition() const
{
    return area.getPosition() + GfxPoint(column_x, row * font_line_height[font]);
}

int UITableWriter::writeCell(int color, const simple_string& text, int flags, int width)
{
    const GfxPoint pt = getEndPosition();
    const bool opaque = (flags & cell_Opaque) != 0;
    ctx.transparent_bg = !opaque;
    ctx.setColor(color);
    if (!(flags & cell_Growing)) {
        // A right column keeps its width, and the text is aligned to its right edge.
        outTextFitted(ctx.setTextAlign(align_Right, align_Top), pt.x + width, pt.y, width, text);
        return width;
    }

    const int room = std::max(area.w - column_x, 0);
    // Never beyond the area: with 40 pixels left, a text of 55 in a column of 20 takes 40.
    const int used = std::min(std::max(getTextWidth(text), width), room);
    outTextFitted(ctx.setTextAlign(align_Left, align_Top), pt.x, pt.y, used, text);
    // If the column grows from 30 to 50, the strip of 20 above this cell is filled. Later cells
    // get the new width from addCell().
    if (used > width && row != 0 && opaque) {
        // The cells above were drawn for a narrower column.
        drawBackground(ctx, GfxRect(pt.x + width, area.y, used - width, pt.y - area.y));
    }
    return used;
}

int UITableWriter::getTextWidth(const simple_string& text) const
{
    return font_table[font]->getTextWidth(text);
}

UITableSizer::UITableSizer(int font) : UITableSizer(*font_table[font]) {}

GfxPoint UITableSizer::getEndPosition() const
{
    return {column_x, row * font.getTextHeight("")};
}

int UITableSizer::getHeight() const
{
    return rows * font.getTextHeight("");
}

int UITableSizer::writeCell(int, const simple_string& text, int flags, int width)
{
    // row starts again at 0 in each column, so the maximum is kept: columns of 3 and 5 cells give
    // 5.
    rows = std::max(rows, row + 1);
    return flags & cell_Growing ? getTextWidth(text) : width;
}

int UITableSizer::getTextWidth(const simple_string& text) const
{
    return font.getTextWidth(text);
}
