#pragma once

#include <map>
#include <vector>

/// A picture of one-bit pixels.
class Glyph {
public:
    Glyph(int width, int height);

    int getWidth() const { return width; }
    int getHeight() const { return static_cast<int>(rows.size()); }
    bool get(int x, int y) const { return rows.at(y).at(x) != 0; }
    void set(int x, int y) { rows.at(y).at(x) = 1; }
    void fill(int x, int y, int w, int h);

    /// Sets the pixels of `other`, which must fit, with its corner at (x, y).
    void draw(const Glyph& other, int x, int y);

    /// Gets one row lower by merging the two most similar neighbours among the rows from `first` to before `end`.
    void mergeRows(int first, int end);

    /// Gets one column narrower in the same way.
    void mergeColumns();

    Glyph mirrored() const;

private:
    Glyph transposed() const;

    int width;
    std::vector<std::vector<char>> rows;
};

using GlyphSet = std::map<char16_t, Glyph>;

/// The box that every glyph of a font fills.
struct Cell {
    int height;
    int fixed_width; ///< 0 in a proportional font.
    int blank_rows;  ///< Rows at the bottom that stay empty, because lists and buttons cut them off.

    /// The number of rows above the baseline. The program derives it from the height in the same way.
    int getAscent() const { return height - height / 4; }
    int getDescent() const { return height - getAscent() - blank_rows; }
};
