#pragma once

#include "gfx/color-scheme.h"

#include <array>

/// The logical colours that widgets draw with: `GfxContext(canvas, *skin).setColor(skin_Text)`.
enum UISkinColor : uint32_t {
    skin_Text = 0,
    skin_Green = 1,
    skin_Yellow = 2,
    skin_Red = 3,
    skin_White = 4,
    skin_Contrast = 5, ///< Black or white, whichever stands out.
    skin_Input = 6,
    skin_Blue = 7,
    skin_Faded = 8,
    skin_Heading = 9,
    skin_Selection = 10,
    skin_Inverse = 11, ///< The opposite of skin_Contrast.
    skin_Background = 12,
    skin_Link = 13,
    skin_LinkShade = 14,
    skin_LinkFocus = 15,
    skin_Black = 16,
};

constexpr size_t NUM_SKIN_COLORS = 17;

/// Maps the logical colours to the standard palette. One beyond the table is skin_Text.
class UISkin : public GfxColorScheme {
public:
    using Colors = std::array<uint8_t, NUM_SKIN_COLORS>;

    constexpr explicit UISkin(const Colors& colors) : colors(colors) {}

    uint32_t getColor(uint32_t index) const override;

    /// A bar in skin_Background of the context's scheme.
    void drawBackground(GfxContext& ctx, GfxRect rect) override;

private:
    Colors colors;
};

enum UISkinType {
    wsk_Black = 0, ///< White on black.
    wsk_Dark = 1,  ///< Light grey on dark grey.
    wsk_Light = 2, ///< Black on light grey, for dialogs.
};

class UIWindowSkin : public UISkin {
public:
    /// Any number that is no UISkinType means wsk_Light.
    explicit UIWindowSkin(int skin_type);
};

/// The skin of the root, with the colours of wsk_Light.
UISkin& getDefaultSkin();
