#pragma once

#include <cstdint>
#include <limits>

/// The nearest integer, halves away from zero. Values beyond the range of int give its ends, not-a-number gives 0.
int roundToInt(double x);

/// The direction of (dx, dy), from 0 to 2 pi.
double getAngle(double dy, double dx);

/// The value as an integer of at most 32 bits; one beyond the range of T gives its ends.
template <class T>
constexpr T saturate(int64_t value)
{
    static_assert(sizeof(T) < sizeof(int64_t));
    using Limits = std::numeric_limits<T>;
    return value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : static_cast<T>(value);
}
