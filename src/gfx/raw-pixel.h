#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the first bytes of a value must be its low ones");

/// Access to pixels of one size. A loop over pixels is written once over this, and compiled for each size.
template <int BYTES>
struct GfxRawPixel {
    static constexpr int SIZE = BYTES;

    static uint32_t load(const uint8_t* pixel)
    {
        uint32_t value = 0;
        std::memcpy(&value, pixel, SIZE);
        return value;
    }

    static void store(uint8_t* pixel, uint32_t value) { std::memcpy(pixel, &value, SIZE); }
};

/// Calls `body` with the GfxRawPixel of that size, or not at all if there is none.
template <typename Body>
void withPixelSize(int bytes_per_pixel, Body body)
{
    switch (bytes_per_pixel) {
    case 1:
        return body(GfxRawPixel<1>());
    case 2:
        return body(GfxRawPixel<2>());
    case 3:
        return body(GfxRawPixel<3>());
    case 4:
        return body(GfxRawPixel<4>());
    default:
        return;
    }
}
