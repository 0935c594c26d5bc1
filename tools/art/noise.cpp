/*
 * Makes repeatable noise: scatter hashes grid corners, smoothNoise blends the eight around a
 * place, and clouds sums octaves of that.
 */
#include "art/noise.h"

namespace {

float smoothNoise(Vector place)
{
    // A plain cast would round -0.5 to 0 instead of -1 and spoil the cells below zero.
    const Vector corner = {std::floor(place.x), std::floor(place.y), std::floor(place.z)};
    const Vector within = place - corner;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const int z = static_cast<int>(corner.z);
    const float across = ramp(0, 1, within.x);
    const float down = ramp(0, 1, within.y);
    const auto layer = [=](int at) {
        return mix(mix(scatter(x, y, at), scatter(x + 1, y, at), across),
                   mix(scatter(x, y + 1, at), scatter(x + 1, y + 1, at), across), down);
    };
    return mix(layer(z), layer(z + 1), ramp(0, 1, within.z));
}

} // namespace

float scatter(int a, int b, int c)
{
    uint32_t hash = a * 0x9E3779B1U + b * 0x85EBCA77U + c * 0xC2B2AE3DU;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
    hash = (hash ^ (hash >> 13)) * 0x297A2D39U;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(hash >> 8) / (1 << 24);
}

float clouds(Vector place, int octaves)
{
    float sum = 0.5F;
    float weight = 0.55F;
    for (int i = 0; i < octaves; ++i) {
        // Subtracting the mean keeps the sum centred on 0.5. From three octaves on it can slightly
        // leave the range 0 to 1.
        sum += (smoothNoise(place) - 0.5F) * weight;
        weight *= 0.56F;

        // Turning each octave hides the grid.
        place = {1.6F * place.x - 1.2F * place.y + 7.3F, 1.2F * place.x + 1.6F * place.y + 3.1F, 2 * place.z};
    }
    return sum;
}
