/*
 * Assembles the 256 colours of the standard palette at compile time, from literal tables and from
 * ramps computed out of one list of levels. Each block is written at the index that its enumerator
 * in the header gives, so the length of a table and the distance to the next enumerator have to
 * agree.
 */
#include "gfx/palette.h"

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
constexpr GfxRgb INTERFACE_COLORS[] = {
    {0, 0, 0},       {97, 97, 97},  {194, 194, 194}, {97, 242, 97},
    {255, 0, 0},     {64, 129, 64}, {97, 97, 194},   {129, 129, 194},
    {97, 97, 129},   {255, 255, 0}, {121, 97, 121},  {129, 129, 129},
    {178, 178, 137}, {0, 0, 0},     {0, 0, 0},       {255, 255, 255},
};

// 32 entries fill 32 to 63; a longer table would run into the blue ramp.
constexpr GfxRgb FIRE_RAMP[] = {
    {0, 0, 0},       {24, 8, 0},      {48, 16, 0},     {72, 24, 0},
    {97, 32, 0},     {121, 40, 0},    {145, 48, 0},    {170, 56, 0},
    {194, 64, 0},    {218, 72, 0},    {242, 80, 0},    {255, 85, 0},
    {255, 97, 0},    {255, 109, 0},   {255, 121, 0},   {255, 133, 0},
    {255, 145, 0},   {255, 157, 0},   {255, 170, 0},   {255, 182, 0},
    {255, 194, 0},   {255, 206, 0},   {255, 218, 0},   {255, 230, 0},
    {255, 242, 0},   {255, 255, 0},   {255, 255, 32},  {255, 255, 72},
    {255, 255, 113}, {255, 255, 153}, {255, 255, 194}, {255, 255, 234},
};

constexpr GfxRgb BLUE_RAMP[] = {
    {0, 0, 0},       {0, 0, 28},      {0, 0, 56},      {0, 0, 85},
    {32, 32, 121},   {52, 52, 133},   {72, 72, 145},   {93, 93, 157},
    {113, 113, 170}, {133, 133, 182}, {153, 153, 194}, {174, 174, 206},
    {194, 194, 218}, {214, 214, 230}, {234, 234, 242}, {255, 255, 255},
};

// Single colours whose order is their index: the first is 96, the last 127.
constexpr GfxRgb ASSORTED_COLORS[] = {
    {149, 149, 202}, {0, 0, 170},   {85, 85, 255},  {0, 170, 0},
    {85, 255, 85},   {0, 170, 170}, {85, 255, 255}, {170, 0, 0},
    {255, 85, 85},   {170, 0, 170}, {255, 85, 255}, {170, 170, 0},
    {255, 255, 85},  {125, 97, 0},  {194, 97, 0},   {194, 97, 121},
    {230, 137, 137}, {255, 121, 0}, {255, 194, 0},  {129, 64, 97},
    {194, 97, 255},  {68, 141, 68}, {72, 157, 72},  {76, 170, 76},
    {80, 186, 80},   {85, 202, 85}, {89, 214, 89},  {93, 0, 93},
    {72, 72, 0},     {48, 48, 0},   {28, 28, 0},    {109, 72, 72},
};
// clang-format on

/// The steps of the other ramps.
constexpr uint8_t LEVELS[] = {12, 28, 44, 60, 76, 93, 109, 125, 141, 157, 174, 190, 206, 222, 238, 255};
constexpr int NUM_LEVELS = std::size(LEVELS);

// The blocks do not overlap, so the order in which they are written does not matter.
constexpr std::array<GfxRgb, PALETTE_SIZE> makeStandardPalette()
{
    // The braces make every entry black, and those that no block covers, from 152 on, stay so.
    std::array<GfxRgb, PALETTE_SIZE> palette{};
    std::ranges::copy(INTERFACE_COLORS, palette.begin());
    std::ranges::copy(FIRE_RAMP, palette.begin() + color_FireRamp);
    std::ranges::copy(BLUE_RAMP, palette.begin() + color_BlueRamp);
    std::ranges::copy(ASSORTED_COLORS, palette.begin() + color_Assorted);
    for (int step = 0; step < NUM_LEVELS; ++step) {
        const uint8_t level = LEVELS[step];
        palette[color_GrayRamp + step] = {level, level, level};
        // Red runs through the levels backwards while green runs forwards: step 0 is {255, 12, 0},
        // step 15 is {12, 255, 0}.
        palette[color_RedToGreen + step] = {LEVELS[NUM_LEVELS - 1 - step], level, 0};
        palette[color_GreenRamp + step] = {0, level, 0};
        // This ramp has just 8 entries, 144 to 151, and takes the darker half of the levels,
        // ending at {125, 125, 0}. All 16 steps would also colour 152 to 159.
        if (step < NUM_LEVELS / 2) {
            palette[color_OliveRamp + step] = {level, level, 0};
        }
    }
    return palette;
}

} // namespace

// `constinit` guarantees that the table is complete before any dynamic initialization runs, so
// static objects elsewhere can read it in their constructors.
constinit const std::array<GfxRgb, PALETTE_SIZE> standard_palette = makeStandardPalette();
constinit std::array<uint32_t, PALETTE_SIZE> standard_palette_pixels{};
