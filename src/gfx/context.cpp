/*
 * Setters that each change one part of a context and return it for chaining; setColor stores the
 * looked-up pixel value, so replacing color_scheme later leaves it unchanged.
 */
#include "gfx/context.h"

GfxContext& GfxContext::setColor(uint32_t index)
{
    color = color_scheme->getColor(index);
    return *this;
}

GfxContext& GfxContext::setFillPattern(const GfxFillPattern& pattern)
{
    fill_pattern = pattern;
    return *this;
}

GfxContext& GfxContext::setFont(const GfxFont& new_font)
{
    // Only the address is kept, so the font must outlive its use through this context.
    font = &new_font;
    return *this;
}

GfxContext& GfxContext::setTextAlign(int horizontal, int vertical)
{
    text_align = {horizontal, vertical};
    return *this;
}
