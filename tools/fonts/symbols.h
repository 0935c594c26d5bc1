#pragma once

#include "fonts/glyph.h"

/// Adds the glyphs that we draw ourselves: play controls, ornaments and the layers of the hexadecimal box.
void addSymbols(GlyphSet& glyphs, const Cell& cell);
