/*
 * Keeps a picture as rows of pixels, and draws, mirrors and squeezes it. Drawing only sets pixels,
 * so shapes add up, and a pixel outside the picture throws std::out_of_range. Squeezing is written
 * for rows alone; columns are turned into rows for it and back again.
 */
#include "fonts/glyph.h"

#include <algorithm>
#include <functional>
#include <numeric>

Glyph::Glyph(int width, int height) : width(width), rows(height, std::vector<char>(width)) {}

void Glyph::fill(int x, int y, int w, int h)
{
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            set(column, row);
        }
    }
}

void Glyph::draw(const Glyph& other, int x, int y)
{
    for (int row = 0; row < other.getHeight(); ++row) {
        for (int column = 0; column < other.width; ++column) {
            if (other.get(column, row)) {
                set(x + column, y + row);
            }
        }
    }
}

// The range must hold at least two rows, because a pair is merged in any case. If the neighbours
// among four rows differ in 2, 1 and 1 pixels, the last two are merged.
void Glyph::mergeRows(int first, int end)
{
    const auto differenceToNext = [this](int y) {
        return std::inner_product(rows.at(y).begin(), rows.at(y).end(), rows.at(y + 1).begin(), 0, std::plus(),
                                  std::not_equal_to());
    };

    // Among equals the lowest wins, which spares the accent and shortens the letter below it.
    int best = first;
    for (int y = first + 1; y + 1 < end; ++y) {
        if (differenceToNext(y) <= differenceToNext(best)) {
            best = y;
        }
    }
    // The merged row keeps the ink of both, so thin strokes survive.
    std::ranges::transform(rows.at(best), rows.at(best + 1), rows.at(best).begin(), std::bit_or<char>());
    rows.erase(rows.begin() + best + 1);
}

void Glyph::mergeColumns()
{
    // Assigning the turned result also brings `width` up to date, which mergeRows leaves alone.
    Glyph turned = transposed();
    turned.mergeRows(0, width);
    *this = turned.transposed();
}

Glyph Glyph::mirrored() const
{
    Glyph result = *this;
    for (auto& row : result.rows) {
        std::ranges::reverse(row);
    }
    return result;
}

Glyph Glyph::transposed() const
{
    Glyph result(getHeight(), width);
    for (int y = 0; y < getHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            result.rows[x][y] = rows[y][x];
        }
    }
    return result;
}
