#pragma once

#include "gfx/geometry.h"
#include "tolvek/object.h"

class GfxFont;
struct GfxContext;

enum UICellFlags {
    cell_Opaque = 1,  ///< The cell's box is filled with the background first.
    cell_Growing = 2, ///< Left-aligned, and widens its column; every cell of a left column is.
};

/// Writes a table of one-line cells column by column, each from top to bottom:
///
///     UITableWriter table(ctx, area, font_Normal);
///     table.addLeftColumn(0);             // then the labels
///     table.addLeftColumnUntil(area.w);   // then the values
///     table.finish();
class UIAbstractTableWriter : public Object {
public:
    static constexpr int COLUMN_GAP = 6;

    /// A left column grows to its widest cell; a right one cuts its cells. A negative width is 0.
    void addLeftColumn(int width) { addColumn(width, cell_Growing); }
    void addRightColumn(int width) { addColumn(width, 0); }

    /// A left column that ends x pixels from the table's left edge.
    void addLeftColumnUntil(int x);

    /// `color` is an index into the context's colour scheme; `flags` are UICellFlags.
    void addCell(int color, const simple_string& text, int flags = 0);

    /// Widens a left column as if it held that text.
    void fitText(const simple_string& text);

    /// To be called after the last cell.
    virtual void finish() {}

    /// The top left corner of the next cell.
    virtual GfxPoint getEndPosition() const = 0;

protected:
    /// Gives the width that the cell has taken.
    virtual int writeCell(int color, const simple_string& text, int flags, int width) = 0;
    virtual int getTextWidth(const simple_string& text) const = 0;

    int column_flags = 0;
    int column_width = 0;
    int row = 0;
    int column_x = -COLUMN_GAP; ///< From the table's left edge.

private:
    void addColumn(int width, int flags);
};

/// Draws the table into a rectangle. It changes the context's font, colour, alignment and transparency.
class UITableWriter : public UIAbstractTableWriter {
public:
    /// `font` is an index into font_table. The context must outlive the writer.
    UITableWriter(GfxContext& ctx, const GfxRect& area, int font);

    /// Draws the background right of and below the last column, so all columns should be equally long.
    void finish() override;
    GfxPoint getEndPosition() const override;

private:
    int writeCell(int color, const simple_string& text, int flags, int width) override;
    int getTextWidth(const simple_string& text) const override;

    GfxContext& ctx;
    int font;
    GfxRect area;
};

/// Only measures the table, which has its corner at (0, 0).
class UITableSizer : public UIAbstractTableWriter {
public:
    explicit UITableSizer(int font);
    explicit UITableSizer(const GfxFont& font) : font(font) {}

    GfxPoint getEndPosition() const override;

    /// The height of the longest column.
    int getHeight() const;

private:
    int writeCell(int color, const simple_string& text, int flags, int width) override;
    int getTextWidth(const simple_string& text) const override;

    const GfxFont& font;
    int rows = 0;
};
