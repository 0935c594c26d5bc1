#pragma once

#include <cstdint>
#include <span>

struct GfxContext;

// Small symbols for diagrams. They are lists of pixels, so that they look the same at every position.

struct GfxMarkerPixel {
    int8_t dx;
    int8_t dy;
};

using GfxMarkerShape = std::span<const GfxMarkerPixel>;

enum GfxUserMarker {
    marker_Plus,
    marker_Exclamation,
    marker_Cross,
    marker_Diamond,
    marker_Flag,
    marker_Hourglass,
    marker_Bowtie,
    marker_Cactus,
    NUM_USER_MARKERS
};

/// Draws the shape around (x, y) in the context's colour and alpha.
void drawMarkerShape(const GfxContext& ctx, GfxMarkerShape shape, int x, int y);

/// `id` is a GfxUserMarker.
GfxMarkerShape getUserMarkerShape(int id, bool large);

/// A dotted circle. A radius outside 1..7 draws nothing.
void drawCircleMarker(const GfxContext& ctx, int x, int y, int radius);

/// A flat cross that grows with a / b. When a > b it is made of lines, and leaves the context's lines thin and solid.
void drawRatioCross(GfxContext& ctx, int x, int y, int a, int b);

/// A triangle that points up or down.
void drawDirectionMarker(const GfxContext& ctx, bool down, bool large, int x, int y);
