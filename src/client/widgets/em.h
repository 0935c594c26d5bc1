#pragma once

#include "ui/fonts.h"

/// The width of `count` letters "m" in font_Normal, the font of lists and tables, which measures their columns.
inline int em(int count)
{
    return count * font_m_width[font_Normal];
}
