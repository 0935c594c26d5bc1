#pragma once

#include "gfx/canvas.h"
#include "gfx/color-scheme.h"

class GfxFont;

/// Where and how the drawing functions draw. It owns nothing, and usually is a local of the code that draws.
struct GfxContext {
    uint32_t color = 0; ///< A pixel value.
    int line_thickness = 1;
    uint8_t line_pattern = SOLID_LINE;
    bool transparent_bg = true;
    GfxFillPattern fill_pattern = GfxFillPattern::SOLID;
    uint8_t alpha = OPAQUE_ALPHA;
    GfxPoint cursor;     ///< Moved by lineTo(), lineRel() and outTextFitted().
    GfxPoint text_align; ///< A GfxAlignment for each axis.
    const GfxFont* font = nullptr;
    GfxCanvas* canvas = nullptr;
    GfxColorScheme* color_scheme = &null_color_scheme;

    GfxContext() = default;
    explicit GfxContext(GfxCanvas& canvas, GfxColorScheme& color_scheme = null_color_scheme)
        : canvas(&canvas), color_scheme(&color_scheme)
    {}

    /// Looks the index up in the colour scheme that is set now.
    GfxContext& setColor(uint32_t index);

    GfxContext& setFillPattern(const GfxFillPattern& pattern);
    GfxContext& setFont(const GfxFont& new_font);
    GfxContext& setTextAlign(int horizontal, int vertical);
};
