#pragma once

#include "gfx/context.h"

// Shapes, in the context's colour and alpha. Lines take its thickness and line pattern, include both ends, and may be
// given in either direction. Filled shapes take its fill pattern.

void drawPixel(const GfxContext& ctx, const GfxPoint& pt);
void drawHLine(const GfxContext& ctx, int x1, int y, int x2);
void drawVLine(const GfxContext& ctx, int x, int y1, int y2);
void drawLine(const GfxContext& ctx, int x1, int y1, int x2, int y2);

/// Draw a line from the cursor and leave the cursor at its end.
void lineTo(GfxContext& ctx, int x, int y);
void lineRel(GfxContext& ctx, int dx, int dy);

/// The head is two strokes at `to`, which reach `head_size` pixels back and to either side.
void drawArrow(const GfxContext& ctx, const GfxPoint& from, const GfxPoint& to, int head_size);

/// Always thin and solid. It encloses the filled circle of the same radius without touching its pixels.
void drawCircle(const GfxContext& ctx, int cx, int cy, int r);

/// The pixels that are less than `r` from the centre.
void drawFilledCircle(const GfxContext& ctx, int cx, int cy, int r);

/// An outline along the rectangle's outermost pixels.
void drawRectangle(const GfxContext& ctx, const GfxRect& rect);

void drawBar(const GfxContext& ctx, const GfxRect& rect);

/// The bar between two corners, both included.
void drawHSpan(const GfxContext& ctx, int x1, int y1, int x2, int y2);

/// An opaque fill with a pixel value.
void drawSolidBar(GfxCanvas& canvas, const GfxRect& rect, uint32_t pixel);

/// A fill with a colour of the context's scheme, in the context's alpha.
void drawSolidBar(const GfxContext& ctx, const GfxRect& rect, uint32_t color_index);

/// Lets the context's colour scheme draw its background.
void drawBackground(GfxContext& ctx, const GfxRect& rect);
