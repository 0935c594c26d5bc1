#pragma once

#include "gfx/font.h"
#include "tolvek/ptr.h"

#include <array>

/// Indexes into the font tables. Index n is the resource "font" with the number n + 1.
enum UIFont {
    font_Big = 0, ///< Titles, buttons, labels and messages.
    font_Bold = 1,
    font_Small = 2,
    font_Fixed = 3,
    font_Normal = 4, ///< Lists and running text.
    font_BigBold = 5,
    font_Spare = 6,
};

constexpr int MIN_FONTS = 7;
constexpr int MAX_FONTS = 10;

// After loadFonts() every UIFont is there.
extern std::array<Ptr<GfxFont>, MAX_FONTS> font_table;
extern std::array<int, MAX_FONTS> font_line_height;
extern std::array<int, MAX_FONTS> font_m_width;        ///< The width of "m".
extern std::array<GfxPoint, MAX_FONTS> font_cell_size; ///< The width of "m" and the line height.

/// The width of `count` letters "m" in font_Normal, the font of lists and tables, which measures their columns.
inline int em(int count)
{
    return count * font_m_width[font_Normal];
}

/// Stores resource font `number` (from 1) in the tables. False if it is missing, unreadable or without size, or if the
/// tables have no place for it. Why one could not be read goes to the console as an error.
bool loadFont(int number);

/// Loads the fonts up to the first missing or unusable one and logs how many there are. Throws GraphicsIOException
/// if too few are there; where the loading stopped at one that is there but cannot be opened, throws its
/// FileOpenException instead, which names it. Why a damaged one could not be read goes to the console as an error.
void loadFonts();

void releaseFonts();
