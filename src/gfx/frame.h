#pragma once

#include "gfx/geometry.h"
#include "tolvek/ptr.h"

class GfxPixmap;

// Frames run along the rectangle's outermost pixels. A rectangle of zero or (wrapped) negative size has none.

/// White at the top and left, black at the bottom and right.
void drawRaisedFrame(GfxCanvas& canvas, const GfxRect& rect);

/// Black at the top and left, white at the bottom and right.
void drawLoweredFrame(GfxCanvas& canvas, const GfxRect& rect);

/// Dashes of four pixels in two pixel values. Counting `phase` up makes them run round the frame.
void drawDashedFrame(GfxCanvas& canvas, const GfxRect& rect, int phase, uint32_t color_a, uint32_t color_b);

/// Tiles the rectangle (see GfxPixmap::blitTiled), or fills it with `pixel` if `tile` is null.
void drawTiledArea(GfxCanvas& canvas, const GfxRect& rect, const Ptr<GfxPixmap>& tile, uint32_t pixel, int shift);
