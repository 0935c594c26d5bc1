/*
 * Holds one table of palette indexes per window type, in the order of UISkinColor, and getColor()
 * turns a logical colour into a pixel value through it.
 */
#include "ui/skin.h"

#include "gfx/draw.h"

namespace {

constexpr UISkin::Colors BLACK_COLORS = {15, 3, 9, 4, 15, 15, 2, 7, 1, 15, 9, 0, 0, 76, 72, 70, 0};
constexpr UISkin::Colors DARK_COLORS = {2, 3, 9, 4, 15, 15, 9, 7, 20, 15, 9, 0, 20, 76, 72, 70, 0};
constexpr UISkin::Colors LIGHT_COLORS = {0, 134, 150, 4, 15, 0, 7, 8, 1, 0, 8, 15, 2, 68, 75, 72, 0};

const UISkin::Colors& getWindowColors(int skin_type)
{
    switch (skin_type) {
    case wsk_Black:
        return BLACK_COLORS;
    case wsk_Dark:
        return DARK_COLORS;
    default:
        return LIGHT_COLORS;
    }
}

} // namespace

uint32_t UISkin::getColor(uint32_t index) const
{
    // With 17 entries, index 16 is the last one looked up as it is; 17 gives the colour of
    // skin_Text.
    return standard_palette_pixels[colors[index < colors.size() ? index : skin_Text]];
}

void UISkin::drawBackground(GfxContext& ctx, GfxRect rect)
{
    drawSolidBar(ctx, rect, skin_Background);
}

UIWindowSkin::UIWindowSkin(int skin_type) : UISkin(getWindowColors(skin_type)) {}

UISkin& getDefaultSkin()
{
    // Made on the first call, so it is ready even for callers that run during static
    // initialization.
    static UISkin default_skin(LIGHT_COLORS);
    return default_skin;
}
