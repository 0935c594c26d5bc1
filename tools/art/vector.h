#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// A point, a direction or a colour. Arithmetic works on each component.
struct Vector {
    float x = 0, y = 0, z = 0;
};

/// Red, green and blue from 0 to 1. Brighter values are cut off when a picture is saved.
using Color = Vector;

inline Vector operator+(Vector a, Vector b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector operator-(Vector a, Vector b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector operator*(Vector a, Vector b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vector operator*(Vector a, float factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}
inline float dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector cross(Vector a, Vector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The direction of `v`, or nothing for nothing.
inline Vector normalize(Vector v)
{
    const float length = std::sqrt(dot(v, v));
    return length > 0 ? v * (1 / length) : v;
}

/// `a` for a weight of 0, `b` for 1.
template <typename T>
T mix(T a, T b, float weight)
{
    return a + (b - a) * weight;
}

/// Rises smoothly from 0 to 1 as `value` goes from `from` to `to`, in either direction.
inline float ramp(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// The colour 0xRRGGBB.
constexpr Color rgb(uint32_t code)
{
    return {static_cast<float>(code >> 16) / 255, static_cast<float>((code >> 8) & 0xFF) / 255,
            static_cast<float>(code & 0xFF) / 255};
}

constexpr Color WHITE = rgb(0xFFFFFF);
