#pragma once

#include <array>
#include <cstdint>

/// A palette entry, laid out like SDL's.
struct GfxRgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t unused = 0;

    bool operator==(const GfxRgb&) const = default;
};

constexpr int PALETTE_SIZE = 256;

/// The entries from here on are black in the standard palette; picture files bring their own.
constexpr int FIRST_IMAGE_COLOR = 160;

/// Indexes into the standard palette.
enum GfxStandardColor : uint32_t {
    color_Black = 0,
    color_DarkGray = 1,
    color_LightGray = 2,
    color_Green = 3,
    color_Red = 4,
    color_DarkGreen = 5,
    color_Blue = 6,
    color_LightBlue = 7,
    color_BlueGray = 8,
    color_Yellow = 9,
    color_Mauve = 10,
    color_Gray = 11,
    color_Khaki = 12,
    color_White = 15,

    // The first entries of the ramps.
    color_GrayRamp = 16,   ///< 16 steps from near black to white.
    color_FireRamp = 32,   ///< 32 steps from black through orange and yellow to near white.
    color_BlueRamp = 64,   ///< 16 steps from black through blue to white.
    color_RedToGreen = 80, ///< 16 steps.
    color_Assorted = 96,   ///< 32 single colours.
    color_GreenRamp = 128, ///< 16 steps from near black to bright green.
    color_OliveRamp = 144, ///< 8 steps from near black to olive.
};

extern const std::array<GfxRgb, PALETTE_SIZE> standard_palette;

/// The standard palette as pixel values of the screen. All 0 before GfxStandardColorScheme::init().
extern std::array<uint32_t, PALETTE_SIZE> standard_palette_pixels;
